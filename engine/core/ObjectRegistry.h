#pragma once
// Live objects by instance id, so that copies and saved references can find the object they point at.
#include <cstdint>
#include <unordered_map>

namespace engine {

class Object;

class ObjectRegistry {
public:
    void Register(Object* object);
    void Unregister(Object* object);
    Object* Find(int64_t id) const;

private:
    std::unordered_map<int64_t, Object*> mObjects;
};

}  // namespace engine
