// Component lookups by type: a registered type, a registered subclass, a subclass that has no
// registration of its own, an interface the component implements, and after a component is removed.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class LookupBase : public Behaviour {
    ENGINE_TYPE(LookupBase, Behaviour)
};
class LookupDerived : public LookupBase, public IPointerClickHandler {
    ENGINE_TYPE(LookupDerived, LookupBase)
public:
    void OnPointerClick(PointerEventData&) override {}
};
// Reports LookupBase's type information: only a dynamic check tells it apart from a plain LookupBase.
class LookupUnregistered : public LookupBase {};
class LookupOther : public Behaviour {
    ENGINE_TYPE(LookupOther, Behaviour)
};

}  // namespace

ENGINE_REGISTER_TYPE(LookupBase) {}
ENGINE_REGISTER_TYPE(LookupDerived) {}
ENGINE_REGISTER_TYPE(LookupOther) {}

namespace {

class ComponentLookup : public EngineTest {};

TEST_F(ComponentLookup, FindsEachComponentByItsOwnTypeItsBasesAndItsInterfacesOnly) {
    GameObject* go = GameObject::Create("Holder");
    auto* base = go->AddComponent<LookupBase>();
    auto* unregistered = go->AddComponent<LookupUnregistered>();
    auto* derived = go->AddComponent<LookupDerived>();

    EXPECT_EQ(go->GetComponent<LookupBase>(), base);
    EXPECT_EQ(go->GetComponent<LookupUnregistered>(), unregistered) << "a plain base is no unregistered subclass";
    EXPECT_EQ(go->GetComponent<LookupDerived>(), derived);
    EXPECT_EQ(go->GetComponent<IPointerClickHandler>(), static_cast<IPointerClickHandler*>(derived));
    EXPECT_EQ(go->GetComponent<LookupOther>(), nullptr);
    EXPECT_EQ(go->GetComponent<Behaviour>(), base);
    EXPECT_EQ(go->GetComponents<LookupBase>(), (std::vector<LookupBase*>{base, unregistered, derived}));
    EXPECT_EQ(go->GetComponents<LookupDerived>(), (std::vector<LookupDerived*>{derived}));

    GameObject* child = GameObject::Create("Child", go);
    auto* other = child->AddComponent<LookupOther>();
    EXPECT_EQ(go->GetComponentInChildren<LookupOther>(), other);
    EXPECT_EQ(child->GetComponentInParent<LookupDerived>(), derived);
    EXPECT_EQ(go->GetComponentsInChildren<LookupDerived>(), (std::vector<LookupDerived*>{derived}));

    Object::DestroyImmediate(base);
    EXPECT_EQ(go->GetComponent<LookupBase>(), unregistered);
}

}  // namespace
