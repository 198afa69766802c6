/*
 * Keeps raw, unowned pointers by instance id; registering an id again replaces its entry, and an
 * unknown id is found as null.
 */
#include "engine/core/ObjectRegistry.h"

#include "engine/core/Object.h"

namespace engine {

void ObjectRegistry::Register(Object* object) { mObjects[object->GetInstanceID()] = object; }
void ObjectRegistry::Unregister(Object* object) { mObjects.erase(object->GetInstanceID()); }

Object* ObjectRegistry::Find(int64_t id) const {
    auto it = mObjects.find(id);
    return it == mObjects.end() ? nullptr : it->second;
}

}  // namespace engine
