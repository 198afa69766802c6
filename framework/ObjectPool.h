#pragma once
// The game's named object pools over the engine's pool package: built at start-up from the designer list
// PoolConfigs (one child object per pool under this component's object, which is kept across scene
// loads), then copies are taken and handed back by pool name.
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/pool/SpawnPool.h"
#include "framework/PoolConfig.h"

class ObjectPool : public engine::Behaviour {
    ENGINE_TYPE(ObjectPool, engine::Behaviour)
public:
    // Settings of every pool made here: copies spread over this many frames, the hard limit on copies
    // (without taking back the oldest in use), and the removal of idle copies above the capacity.
    static constexpr int PreloadFrames = 6;
    static constexpr int LimitAmount = 500;
    static constexpr float CullDelay = 3.0f;
    static constexpr int CullMaxPerPass = 20;

    // Error texts ({0}: the pool name).
    static constexpr std::string_view DuplicateConfigText =
        "ObjectPool: pool {0} is listed twice; the first stays";
    static constexpr std::string_view DuplicatePoolText = "ObjectPool: a pool of this name already exists: ";
    static constexpr std::string_view NoTemplateText = "ObjectPool: pool has no template: ";

    // Designer list of pools.
    std::vector<PoolConfig> PoolConfigs;

    // Builds a pool for every entry of PoolConfigs, in list order.
    void Init();
    // Builds one pool named `poolName` whose root lies under `parent`; an existing pool of that name is
    // returned unchanged (logged).
    engine::SpawnPool* CreateObjectPool(std::string_view poolName, engine::GameObject* objTemplate,
                                        engine::Transform* parent, int PoolCapacity);

    // A copy from the pool (under its root) as its component T (or the GameObject / Transform itself);
    // nullptr when there is no such pool or nothing can be given.
    template <typename T>
    T* CreateObjectByType(std::string_view poolName) {
        engine::Transform* copy = Spawn(poolName);
        if (!copy) return nullptr;
        if constexpr (std::is_same_v<T, engine::Transform>)
            return copy;
        else if constexpr (std::is_same_v<T, engine::GameObject>)
            return copy->gameObject();
        else
            return copy->gameObject()->template GetComponent<T>();
    }

    // Hands `obj` back when it is a copy in use of that pool; otherwise nothing.
    void Recycle(std::string_view poolName, engine::GameObject* obj);
    void RecycleAll(std::string_view poolName);
    void RecycleAll();
    engine::SpawnPool* GetObjectPool(std::string_view poolName) const;

    // Pool name -> spawn pool, and pool name -> template registered for it.
    std::map<std::string, engine::Ref<engine::SpawnPool>, std::less<>> poolsByName;
    std::map<std::string, engine::Ref<engine::GameObject>, std::less<>> templatesByName;

private:
    engine::Transform* Spawn(std::string_view poolName);
};
