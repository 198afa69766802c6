#pragma once
// Callbacks bound to an engine object that do nothing once the object is destroyed: the form for a
// deferred call (a tween's end, a request's answer, a pop-up's close) into an object that may be gone by
// then.
//
//     button->onClick.AddListener(engine::BindAlive(this, &Form::Close));
//     request.Send(engine::BindAlive(this, [](Form& form, const std::string& answer) { form.Show(answer); }));
//
// The callable takes whatever arguments the bound method or lambda takes after the object and returns
// nothing; it holds a weak Ref, never the object itself, so it may outlive the object safely.
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"

namespace engine {

// `fn` is a member function of T (or of a base of T) or a callable whose first parameter is T&. The
// result runs std::invoke(fn, object, args...) while the object lives.
template <typename T, typename F>
auto BindAlive(T* object, F fn) {
    return [ref = Ref<T>(object), fn = std::move(fn)](auto&&... args)
               requires std::is_invocable_v<const F&, T&, decltype(args)...>
    {
        if (T* alive = ref.get()) (void)std::invoke(fn, *alive, std::forward<decltype(args)>(args)...);
    };
}

}  // namespace engine
