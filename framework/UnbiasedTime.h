#pragma once
// A clock corrected by an offset: the device's time minus `timeOffset` seconds, and that time in UTC+8.
// One instance, on an object of its own kept across scene loads, made on first use of Ins().
#include <chrono>
#include <cstdint>

#include "engine/core/Component.h"

class UnbiasedTime : public engine::Behaviour {
    ENGINE_TYPE(UnbiasedTime, engine::Behaviour)
public:
    // Seconds the device clock runs ahead; set on the object.
    int64_t timeOffset = 0;

    // The instance; made (and kept across scene loads) when there is none.
    static UnbiasedTime* Ins();

    // The device's local wall-clock time minus the offset, as a time point whose calendar reading is
    // that wall-clock time.
    std::chrono::system_clock::time_point getNow() const;
    // getNow() turned into universal time, plus 8 hours (read the same way).
    std::chrono::system_clock::time_point Now() const;

    void Awake() override;
    void OnDestroy() override;

    // The device's offset of local time from universal time at `utc`.
    static std::chrono::seconds LocalUtcOffset(std::chrono::system_clock::time_point utc);
};
