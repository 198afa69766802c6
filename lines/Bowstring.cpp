/*
 * The first trigger contact with a Line object stores its body, sets the isLaunched latch and
 * applies the force; later contacts are ignored. OnEndDraw applies the same force again to the
 * stored body.
 */
#include "lines/Bowstring.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "lines/LinesEnums.h"

using namespace engine;

ENGINE_REGISTER_TYPE(Bowstring) {
    t.Field("addForceDir", &Bowstring::addForceDir);
    t.Field("power", &Bowstring::power);
}

void Bowstring::OnTriggerEnter2D(Collider2D* other) {
    if (isLaunched || !other || other->tag() != EnumName(TagType::Line)) return;
    launchedBody = other->GetComponent<Rigidbody2D>();
    isLaunched = true;
    other->gameObject()->SetTag(EnumName(TagType::Player));
    // A direction of (0, 1) with power 300 adds a force of (0, 300).
    if (Rigidbody2D* b = launchedBody.get()) b->AddForce({addForceDir.x * power, addForceDir.y * power});
}

void Bowstring::OnEndDraw(const std::any&) {
    if (Rigidbody2D* b = launchedBody.get()) b->AddForce({addForceDir.x * power, addForceDir.y * power});
}
