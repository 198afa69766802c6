#pragma once
// A catapult: the first line that touches it is retagged Player and launched along addForceDir x power.
#include <any>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics2d/Contact2DListener.h"
#include "engine/physics2d/Rigidbody2D.h"

class Bowstring : public engine::Behaviour, public engine::Contact2DListener {
    ENGINE_TYPE(Bowstring, engine::Behaviour)
public:
    engine::Vector2 addForceDir;
    float power = 1;
    bool IsLaunched() const { return isLaunched; }
    void OnEndDraw(const std::any& arg);
    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    engine::Ref<engine::Rigidbody2D> launchedBody;
    bool isLaunched = false;
};
