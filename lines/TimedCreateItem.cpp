/*
 * Runs timer down and elapsed up by the same frame time, and makes at most one copy per frame when
 * elapsed reaches interval. CopiesParent picks the copy's place in the hierarchy, and Update then
 * positions, activates and pushes it.
 */
#include "lines/TimedCreateItem.h"

#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "lines/BasicLevelLogic.h"

using namespace engine;

ENGINE_REGISTER_TYPE(TimedCreateItem) {
    t.Field("TemplateItem", &TimedCreateItem::TemplateItem);
    t.Field("timer", &TimedCreateItem::timer);
    t.Field("interval", &TimedCreateItem::interval);
    t.Field("AddForceValue", &TimedCreateItem::AddForceValue);
    t.Field("multiplier", &TimedCreateItem::multiplier);
}

Transform* TimedCreateItem::CopiesParent() const {
    GameObject* parent = gameObject()->parent();
    GameObject* grand = parent ? parent->parent() : nullptr;
    // The copies belong to the level the spawner is part of and go with it: never above the level's copy.
    BasicLevelLogic* driver = BasicLevelLogic::Instance();
    GameObject* level = driver ? driver->levelInstance.get() : nullptr;
    // A spawner directly under the level has the level's parent as its grandparent, which lies
    // outside the level, so the level itself is used instead.
    if (level && transform()->IsChildOf(level->transform()) &&
        !(grand && grand->transform()->IsChildOf(level->transform())))
        grand = level;
    return grand ? grand->transform() : nullptr;
}

void TimedCreateItem::Update() {
    if (timer <= 0) return;
    const float dt = Time::deltaTime();
    timer -= dt;
    elapsed += dt;
    if (elapsed < interval) return;
    // Starts again from zero without carrying the excess over: with an interval of 1 and frames of
    // 0.3 seconds, copies come at 1.2 and 2.4. A missing template uses up the interval too.
    elapsed = 0;
    GameObject* original = TemplateItem.get();
    if (!original) return;
    GameObject* copy = Instantiate(original, CopiesParent(), false);
    if (!copy) return;
    copy->transform()->SetPosition(transform()->position());
    copy->SetActive(true);
    ++spawned;
    if (Rigidbody2D* body = copy->GetComponent<Rigidbody2D>())
        body->AddForce({AddForceValue.x * multiplier, AddForceValue.y * multiplier});
}
