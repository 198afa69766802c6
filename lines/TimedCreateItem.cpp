#include "lines/TimedCreateItem.h"

#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Rigidbody2D.h"

using namespace engine;

ENGINE_REGISTER_TYPE(TimedCreateItem) {
    t.Field("TemplateItem", &TimedCreateItem::TemplateItem);
    t.Field("timer", &TimedCreateItem::timer);
    t.Field("interval", &TimedCreateItem::interval);
    t.Field("AddForceValue", &TimedCreateItem::AddForceValue);
    t.Field("multiplier", &TimedCreateItem::multiplier);
}

void TimedCreateItem::Update() {
    if (timer <= 0) return;
    const float dt = Time::deltaTime();
    timer -= dt;
    elapsed += dt;
    if (elapsed < interval) return;
    elapsed = 0;
    GameObject* original = TemplateItem.get();
    if (!original) return;
    GameObject* parent = gameObject()->parent();
    GameObject* grand = parent ? parent->parent() : nullptr;
    GameObject* copy = Instantiate(original, grand ? grand->transform() : nullptr, false);
    if (!copy) return;
    copy->transform()->SetPosition(transform()->position());
    copy->SetActive(true);
    ++spawned;
    if (Rigidbody2D* body = copy->GetComponent<Rigidbody2D>())
        body->AddForce({AddForceValue.x * multiplier, AddForceValue.y * multiplier});
}
