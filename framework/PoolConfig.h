#pragma once
// One entry of the object pool's designer list: which pool, the template it copies and how many copies
// it makes in advance (also the number of idle copies it keeps).
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Serialize.h"
#include "framework/PoolName.h"

struct PoolConfig {
    PoolName Name = PoolName::BasicBullet;
    engine::Ref<engine::GameObject> Template;
    int32_t PoolCapacity = 0;

    static void Reflect(engine::RecordBuilder<PoolConfig>& r) {
        r.Field("Name", &PoolConfig::Name);
        r.Field("Template", &PoolConfig::Template);
        r.Field("PoolCapacity", &PoolConfig::PoolCapacity);
    }
};
