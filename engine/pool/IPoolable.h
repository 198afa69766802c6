#pragma once
// Optional interface of components on pooled objects: told when their object is handed out by a pool
// (after it is placed and activated) and when it is taken back (before it is deactivated). Components
// that implement it hear both when their object is active in the hierarchy at that moment.
//   class Bullet : public Behaviour, public IPoolable { void OnSpawned(SpawnPool* pool) override; };

namespace engine {

class SpawnPool;

class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void OnSpawned(SpawnPool* /*pool*/) {}
    virtual void OnDespawned(SpawnPool* /*pool*/) {}
};

}  // namespace engine
