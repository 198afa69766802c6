#pragma once
// A projectile: flies straight at initialSpeed (or waits, kinematic) with a passable collider, and is
// released on the first line, a solid hit or a trigger of its release tag: dynamic, solid, pushed with
// initialSpeed x endDrawForce.
#include <any>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Contact2DListener.h"
#include "engine/physics2d/Rigidbody2D.h"

class Bullet : public engine::Behaviour, public engine::Contact2DListener {
    ENGINE_TYPE(Bullet, engine::Behaviour)
public:
    static constexpr std::string_view ReleaseTag = "Trap";
    bool isAwait = false;
    engine::Vector2 initialSpeed;
    float endDrawForce = 1;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnEndDraw(const std::any& arg);
    void IsTrigger();
    bool IsReleased() const { return isReleased; }
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    engine::Ref<engine::Rigidbody2D> body;
    engine::Ref<engine::Collider2D> bodyCollider;
    bool isReleased = false;
};
