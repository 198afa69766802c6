/*
 * Supplies what concrete layout groups share: collecting the children to place, storing the totals
 * the size getters report, and turning alignment and padding into positions.
 * CalculateLayoutInputHorizontal has to run before rectChildren is read in a pass, since it alone
 * refills that list. Being enabled puts the group in LayoutRebuilder's registry.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ComponentCast.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_TYPE(LayoutGroup) {
    t.Field("padding", &LayoutGroup::mPadding);
    t.Field("childAlignment", &LayoutGroup::mChildAlignment);
}

// The registry holds plain pointers, so destruction unregisters too; after OnDisable has done it,
// the second call finds nothing to erase.
LayoutGroup::~LayoutGroup() { LayoutRebuilder::Unregister(this); }
void LayoutGroup::OnEnable() { LayoutRebuilder::Register(this); }
void LayoutGroup::OnDisable() { LayoutRebuilder::Unregister(this); }

RectTransform* LayoutGroup::rectTransform() const { return ComponentCast<RectTransform>(transform()); }

void LayoutGroup::CalculateLayoutInputHorizontal() {
    mRectChildren.clear();
    GameObject* go = gameObject();
    if (!go) return;
    for (size_t i = 0; i < go->childCount(); ++i) {
        GameObject* child = go->GetChild(i);
        if (!child->activeInHierarchy() || child->IsDestroying()) continue;
        auto* rect = ComponentCast<RectTransform>(child->transform());
        if (!rect) continue;
        bool ignored = false;
        const auto& components = child->components();
        for (size_t k = 1; k < components.size(); ++k) {  // [0] is the transform
            Component* c = components[k].get();
            auto* ignorer = dynamic_cast<ILayoutIgnorer*>(c);
            // A disabled ignorer has no say, and one enabled ignorer is enough to leave the child
            // out.
            if (ignorer && c->isActiveAndEnabled() && ignorer->ignoreLayout()) ignored = true;
        }
        if (!ignored) mRectChildren.push_back(rect);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    mTotalMin[axis] = min;
    mTotalPreferred[axis] = preferred;
    mTotalFlexible[axis] = flexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    // The anchor's value is read as a cell of a 3 by 3 grid, row by row: 5 gives column 2 (1.0,
    // right) and row 1 (0.5, middle).
    const int a = static_cast<int>(mChildAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    RectTransform* rt = rectTransform();
    const float available = rt ? rt->rect().size()[axis] : 0.0f;
    // With 200 available, 100 required, padding of 10 on both sides and alignment 0.5, the surplus
    // is 80 and the start 10 + 40 = 50. When children need more than there is, the surplus is
    // negative and a centred or far-aligned start moves back past the padding.
    const float surplus = available - (requiredSpaceWithoutPadding + paddingAlong(axis));
    return (axis == 0 ? mPadding.left : mPadding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    if (!child) return;
    child->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top,
                                         pos, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
    if (!child) return;
    SetChildAlongAxis(child, axis, pos, child->sizeDelta()[axis]);
}

}  // namespace engine
