/*
 * Gives an object its id and weak handle and ties its lifetime to World. Construction registers
 * it; destruction or Retire unregisters it and empties the shared handle, so that Refs to it read
 * as null. Destroy and DestroyImmediate ignore null and leave the work to World.
 */
#include "engine/core/Object.h"

#include <atomic>

#include "engine/core/Reflection.h"
#include "engine/core/World.h"

namespace engine {

namespace {
std::atomic<int64_t> gNextInstanceId{1};
}

Object::Object() : mInstanceId(gNextInstanceId++), mHandle(std::make_shared<ObjectHandle>()) {
    mHandle->object = this;
    World::Get().RegisterObject(this);
}

Object::~Object() {
    // A null handle means Retire has already unregistered the object, so this isn't done twice.
    if (mHandle->object) World::Get().UnregisterObject(this);
    mHandle->object = nullptr;
}

void Object::Retire() {
    mDestroying = true;
    mHandle->object = nullptr;
    World::Get().UnregisterObject(this);
}

void Object::Destroy(Object* object, float delay) {
    if (object) World::Get().QueueDestroy(object, delay);
}

void Object::DestroyImmediate(Object* object) {
    if (object) World::Get().DestroyImmediate(object);
}

void Object::DestroyNow() {
    // Assets belong to the resource cache (or to whoever made them) and outlive Destroy.
    Log::Format(LogLevel::Warning, "not destroyed: ", name(), " is an asset");
}

const TypeInfo* Object::GetTypeInfo() const { return &StaticType(); }

// Built by hand because ENGINE_REGISTER_TYPE needs a Super; the null base ends walks up the type
// chain.
const TypeInfo& Object::StaticType() {
    static const TypeInfo info = [] {
        TypeInfo t;
        t.name = "Object";
        return t;
    }();
    return info;
}

}  // namespace engine
