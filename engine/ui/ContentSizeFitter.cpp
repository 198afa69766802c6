/*
 * Resizes its rectangle on each constrained axis to the minimum or preferred size that
 * LayoutUtility reports. It is registered with LayoutRebuilder while enabled, and the layout
 * callbacks lead to Fit, with axis 0 for horizontal and 1 for vertical.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/ComponentCast.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_TYPE(ContentSizeFitter) {
    t.Field("horizontalFit", &ContentSizeFitter::mHorizontalFit);
    t.Field("verticalFit", &ContentSizeFitter::mVerticalFit);
}

// Unregisters here too, so that destruction without a prior OnDisable leaves no dangling pointer
// in the rebuilder.
ContentSizeFitter::~ContentSizeFitter() { LayoutRebuilder::Unregister(this); }
void ContentSizeFitter::OnEnable() { LayoutRebuilder::Register(this); }
void ContentSizeFitter::OnDisable() { LayoutRebuilder::Unregister(this); }

void ContentSizeFitter::Fit(int axis) {
    auto* rt = ComponentCast<RectTransform>(transform());
    const FitMode mode = axis == 0 ? mHorizontalFit : mVerticalFit;
    // An unconstrained axis keeps its current size.
    if (!rt || mode == FitMode::Unconstrained) return;
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                                : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

}  // namespace engine
