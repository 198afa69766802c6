#pragma once
// A value of any named enum, kept with its enum type: the key of the state machine and of the event bus.
// Two keys are equal only when both the enum type and the value are, so SceneState::Main (1) and
// GameEventID::StartDrag (1) are different keys.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Enum.h"

class EnumKey {
public:
    // The empty key (no enum type).
    EnumKey() = default;
    template <engine::NamedEnum E>
    EnumKey(E value)  // NOLINT(google-explicit-constructor): any enum value is a key
        : mTable(&engine::EnumTableFor<E>()), mValue(static_cast<long long>(value)) {}

    bool IsEmpty() const { return mTable == nullptr; }
    long long Value() const { return mValue; }

    template <engine::NamedEnum E>
    bool Is() const {
        return mTable == &engine::EnumTableFor<E>();
    }
    // The value as an `E`, or nothing when the key holds another enum type.
    template <engine::NamedEnum E>
    std::optional<E> As() const {
        if (!Is<E>()) return std::nullopt;
        return static_cast<E>(mValue);
    }

    // The value's name, or its number when the value has no name; "None" for the empty key.
    std::string Name() const {
        if (!mTable) return "None";
        const std::string* name = mTable->NameOf(mValue);
        return name ? *name : std::to_string(mValue);
    }

    bool operator==(const EnumKey& o) const { return mTable == o.mTable && mValue == o.mValue; }
    bool operator!=(const EnumKey& o) const { return !(*this == o); }
    bool operator<(const EnumKey& o) const {
        auto a = reinterpret_cast<std::uintptr_t>(mTable), b = reinterpret_cast<std::uintptr_t>(o.mTable);
        return a != b ? a < b : mValue < o.mValue;
    }

    size_t Hash() const { return std::hash<const void*>()(mTable) * 31u + std::hash<long long>()(mValue); }

private:
    const engine::EnumTable* mTable = nullptr;
    long long mValue = 0;
};

template <>
struct std::hash<EnumKey> {
    size_t operator()(const EnumKey& k) const { return k.Hash(); }
};
