#pragma once
// One of twin portals: TP hands a body to the twin, whose PushOut stops it, places it at its exit point
// with no rotation, gives it a random torque from -90 to 89 and pushes it with AddForce. PlayInAnim plays
// the default clip of mAnimation (a scene event calls it).
#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Contact2DListener.h"
#include "engine/physics2d/Rigidbody2D.h"

class Portal : public engine::Behaviour, public engine::Contact2DListener {
    ENGINE_TYPE(Portal, engine::Behaviour)
public:
    engine::Ref<Portal> gemelPortal;
    engine::Vector3 AddForce;
    engine::Ref<engine::Transform> TpPoint;
    // Whether a body entering the portal's trigger goes through at once: the level's wiring of TP, since
    // scene events carry no object arguments.
    bool tpOnEnter = false;
    // The legacy animation player whose default clip PlayInAnim plays.
    engine::Ref<engine::Animation> mAnimation;

    void TP(engine::Rigidbody2D* body);
    void PushOut(engine::Rigidbody2D* body);
    static float RandomTorque();
    void PlayInAnim();
    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    engine::Ref<engine::Rigidbody2D> mLastBody;
    float mLastTime = 0;
};
