#pragma once
// Getter/setter pairs over a member of an object held by Ref: reading a destroyed object gives a default
// value and writing to it does nothing. The helpers of Tweens.h and TweenTargets.h build on them.
#include <concepts>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace engine::detail {

// Logs that a helper was given no target; the helper then returns an empty handle.
void LogMissingTarget(const char* helper);

template <typename V>
struct Access {
    std::function<V()> get;
    std::function<void(V)> set;
};

// `get(T&) -> V` and `set(T&, V)` bound to `target` through a Ref.
template <typename V, typename T, typename Get, typename Set>
requires std::derived_from<T, Object> Access<V> AccessOf(T* target, Get get, Set set) {
    Ref<T> ref(target);
    return {[ref, get]() -> V {
                T* t = ref.get();
                return t ? static_cast<V>(get(*t)) : V{};
            },
            [ref, set](V v) {
                if (T* t = ref.get()) set(*t, v);
            }};
}

// A value tween of one member of `target`, with `target` as the tween's target.
template <TweenValue V, typename T, typename Get, typename Set>
requires std::derived_from<T, Object> Tween MemberTween(const char* helper, T* target, Get get, Set set,
                                                        V end, float duration) {
    if (!target) {
        LogMissingTarget(helper);
        return {};
    }
    Access<V> a = AccessOf<V>(target, get, set);
    return Tween::Make(std::make_unique<ValueDriver<V>>(std::move(a.get), std::move(a.set), end), duration,
                       target);
}

}  // namespace engine::detail
