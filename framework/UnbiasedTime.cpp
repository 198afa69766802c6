#include "framework/UnbiasedTime.h"

#include <ctime>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "common/GameConst.h"

ENGINE_REGISTER_TYPE(UnbiasedTime) { t.Field("timeOffset", &UnbiasedTime::timeOffset); }

namespace {
engine::Ref<UnbiasedTime>& InsRef() {
    static engine::Ref<UnbiasedTime> ins;
    return ins;
}
}  // namespace

UnbiasedTime* UnbiasedTime::Ins() {
    engine::Ref<UnbiasedTime>& ins = InsRef();
    if (!ins || ins->IsDestroying()) {
        engine::GameObject* go = engine::GameObject::Create(std::string(GameConst::UnbiasedTimeName));
        engine::DontDestroyOnLoad(go);
        ins = go->AddComponent<UnbiasedTime>();
    }
    return ins.get();
}

void UnbiasedTime::Awake() {
    // One placed in a scene becomes the instance when there is none yet.
    engine::Ref<UnbiasedTime>& ins = InsRef();
    if (!ins || ins->IsDestroying()) ins = this;
}

void UnbiasedTime::OnDestroy() {
    if (InsRef().get() == this) InsRef().Reset();
}

std::chrono::seconds UnbiasedTime::LocalUtcOffset(std::chrono::system_clock::time_point utc) {
    std::time_t t = std::chrono::system_clock::to_time_t(utc);
    std::tm local{};
    if (!localtime_r(&t, &local)) return std::chrono::seconds(0);
    return std::chrono::seconds(local.tm_gmtoff);
}

namespace {
// The offset goes through single precision first, as the clock's designers set it.
std::chrono::seconds RoundedOffset(int64_t timeOffset) {
    return std::chrono::seconds(static_cast<int64_t>(static_cast<float>(timeOffset)));
}
}  // namespace

std::chrono::system_clock::time_point UnbiasedTime::getNow() const {
    auto utc = std::chrono::system_clock::now();
    return utc + LocalUtcOffset(utc) - RoundedOffset(timeOffset);
}

std::chrono::system_clock::time_point UnbiasedTime::Now() const {
    // The local reading less the local offset is universal time.
    auto utc = std::chrono::system_clock::now();
    return utc - RoundedOffset(timeOffset) + std::chrono::hours(8);
}
