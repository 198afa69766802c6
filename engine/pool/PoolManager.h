#pragma once
// The registry of spawn pools by name. Pools register themselves when they wake (or when made here) and
// leave when destroyed; Engine::Reset forgets them all.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SpawnPool;
class Transform;

class PoolManager {
public:
    // Makes a pool named `name` on a new object "<name>Pool" under `rootParent` (a scene root when
    // null) at local position zero, no rotation and unit scale; under a UI parent the object is a UI
    // object. A name already taken is logged and gives the existing pool; an empty name gives nullptr.
    static SpawnPool* Create(std::string_view name, Transform* rootParent = nullptr);
    static SpawnPool* Get(std::string_view name);
    static bool Contains(std::string_view name) { return Get(name) != nullptr; }
    // Live pools in name order.
    static std::vector<SpawnPool*> Pools();
    // Forgets the pool at once and destroys its object (and every copy) at the end of the frame.
    static bool Destroy(std::string_view name);
    static void DestroyAll();

private:
    friend class SpawnPool;
    // False (logged) when another live pool has the name.
    static bool Register(SpawnPool* pool);
    static void Unregister(const SpawnPool* pool);
};

}  // namespace engine
