/*
 * Turns mouse input into lines that can collide. The press, the held frames and the release are
 * handled by separate branches of Update, which share strokeLine for the stroke in progress and
 * lastPoint for the end of its latest segment. Without a main camera nothing happens, since the
 * pointer cannot be converted to world space.
 */
#include "lines/StrokeBrush.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

using namespace engine;

ENGINE_REGISTER_TYPE(StrokeBrush) {
    t.Field("width", &StrokeBrush::width);
    t.Field("color", &StrokeBrush::color);
}

void StrokeBrush::Update() {
    Camera* cam = Camera::main();
    if (!cam) return;
    const Vector3 m = Input::mousePosition();
    const Vector3 w = cam->ScreenToWorldPoint({m.x, m.y, 0});
    const Vector2 pointer{w.x, w.y};
    if (Input::GetMouseButtonDown(0)) {
        GameObject* stroke = GameObject::Create(std::string(StrokeName));
        auto* line = stroke->AddComponent<LineRenderer>();
        Material* material = Material::Create(Shader::Find(ShaderName));
        if (material) {
            material->SetColorMain(color);
            line->SetSharedMaterial(material);
        }
        line->SetWidthMultiplier(width);
        // Points are local to the stroke object, so the line moves with it once the body does.
        line->SetUseWorldSpace(false);
        line->SetPositionCount(1);
        line->SetPosition(0, {pointer.x, pointer.y, 0});
        strokeLine = line;
        lastPoint = pointer;
        return;
    }
    LineRenderer* line = strokeLine.get();
    if (!line) return;
    if (Input::GetMouseButton(0)) {
        const Vector2 d = pointer - lastPoint;
        // Skips moves shorter than about 0.00001 units, which would add a repeated point and a box
        // of almost no length. lastPoint stays put, so slow movement still adds up.
        if (d.sqrMagnitude() < 9.9999994e-11f) return;
        line->SetPositionCount(line->positionCount() + 1);
        line->SetPosition(line->positionCount() - 1, {pointer.x, pointer.y, 0});
        GameObject* segment = GameObject::Create(std::string(SegmentName), line->gameObject());
        // The box is centred between the two points and turned along them: from (0, 0) to (3, 4)
        // it lies at (1.5, 2), is 5 long and is turned by about 53 degrees.
        const Vector2 mid = (lastPoint + pointer) * 0.5f;
        segment->transform()->SetPosition({mid.x, mid.y, 0});
        segment->transform()->SetEulerAngles({0, 0, std::atan2(d.y, d.x) * Mathf::Rad2Deg});
        segment->AddComponent<BoxCollider2D>()->SetSize({d.magnitude(), width});
        lastPoint = pointer;
    } else if (Input::GetMouseButtonUp(0)) {
        // A click without movement has no child box and so gets no body. strokeLine stays set
        // until the next press replaces it.
        if (line->gameObject()->childCount() >= 1) line->gameObject()->AddComponent<Rigidbody2D>();
    }
}
