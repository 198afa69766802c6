#pragma once
// Implemented by components that want the 3D contact and trigger callbacks of their object. The physics
// world calls them after each fixed step, so a handler may destroy objects, switch body types or add
// joints; the changes take effect at the next step.
namespace engine {

class Collider;
struct Collision;

class ICollisionListener {
public:
    virtual ~ICollisionListener() = default;
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerStay(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
};

}  // namespace engine
