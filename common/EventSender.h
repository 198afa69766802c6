#pragma once
// A store of handler chains by key: senders name a key and pass one argument, and every handler
// registered for the key runs at once, in the order added. A chain may hold one handler twice. Handlers
// are equal when they call the same operation on the same object (or the same plain function), which
// is how subscribers remove themselves. A send runs the chain the key held when the send began: a
// handler added during a send runs from the next send on, and one removed during a send still runs in
// that send when it comes later in the chain.
#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"

template <typename TKey, typename TArg>
class EventSender {
public:
    using Fn = std::function<void(const TArg&)>;

    // obj->method(arg). For an engine object the handler does nothing once the object is destroyed (it
    // stays registered until removed).
    template <typename T>
    void AddListener(const TKey& key, T* obj, void (T::*method)(const TArg&)) {
        AddMember(key, obj, method);
    }
    template <typename T>
    void AddListener(const TKey& key, T* obj, void (T::*method)(TArg)) {
        AddMember(key, obj, method);
    }
    void AddListener(const TKey& key, void (*fn)(const TArg&)) {
        if (!fn) return;
        Append(key, Handler{engine::DelegateKey::Of(nullptr, fn), [fn](const TArg& a) { fn(a); }, nullptr});
    }
    // Any other callable; removable only by the returned token (0 when the callable is empty). With an
    // `owner`, it does nothing once that object is destroyed.
    template <typename F>
    requires(!std::is_pointer_v<std::decay_t<F>> && std::is_constructible_v<Fn, F>) uint64_t
        AddListener(const TKey& key, F&& callable, const engine::Object* owner = nullptr) {
        Fn fn(std::forward<F>(callable));
        if (!fn) return 0;
        uint64_t token = ++mNextToken;
        Append(key,
               Handler{engine::DelegateKey::Token(token), std::move(fn), owner ? owner->Handle() : nullptr});
        return token;
    }

    template <typename T>
    void RemoveListener(const TKey& key, T* obj, void (T::*method)(const TArg&)) {
        RemoveKey(key, engine::DelegateKey::Of(obj, method));
    }
    template <typename T>
    void RemoveListener(const TKey& key, T* obj, void (T::*method)(TArg)) {
        RemoveKey(key, engine::DelegateKey::Of(obj, method));
    }
    void RemoveListener(const TKey& key, void (*fn)(const TArg&)) {
        RemoveKey(key, engine::DelegateKey::Of(nullptr, fn));
    }
    void RemoveListener(const TKey& key, uint64_t token) {
        RemoveKey(key, engine::DelegateKey::Token(token));
    }

    bool HasListener(const TKey& key) const { return dict.count(key) > 0; }
    void Clear() { dict.clear(); }

    // Runs the key's chain with `arg`; nothing when the key has no entry. A handler's exception ends the
    // send and reaches the caller.
    void SendMessage(const TKey& key, const TArg& arg) {
        auto it = dict.find(key);
        if (it == dict.end()) return;
        std::shared_ptr<const Chain> chain = it->second;  // fixed for this send
        for (const Handler& h : *chain) {
            if (h.owner && !h.owner->object) continue;
            h.fn(arg);
        }
    }

private:
    struct Handler {
        engine::DelegateKey key;
        Fn fn;
        std::shared_ptr<engine::ObjectHandle> owner;  // empty: not tied to an engine object
    };
    using Chain = std::vector<Handler>;

    template <typename T, typename M>
    void AddMember(const TKey& key, T* obj, M method) {
        if (!obj || !method) return;
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            engine::Ref<T> ref(obj);
            Append(key, Handler{engine::DelegateKey::Of(obj, method),
                                [ref, method](const TArg& a) {
                                    if (T* o = ref.get()) (o->*method)(a);
                                },
                                obj->Handle()});
        } else {
            Append(key, Handler{engine::DelegateKey::Of(obj, method),
                                [obj, method](const TArg& a) { (obj->*method)(a); }, nullptr});
        }
    }

    // Chains are never changed in place: a change stores a new chain, so a running send keeps its own.
    void Append(const TKey& key, Handler handler) {
        auto next = std::make_shared<Chain>();
        if (auto it = dict.find(key); it != dict.end()) *next = *it->second;
        next->push_back(std::move(handler));
        dict[key] = std::move(next);
    }

    void RemoveKey(const TKey& key, const engine::DelegateKey& handlerKey) {
        auto it = dict.find(key);
        if (it == dict.end()) return;
        auto next = std::make_shared<Chain>();
        for (const Handler& h : *it->second)
            if (!(h.key == handlerKey)) next->push_back(h);
        if (next->size() == it->second->size()) return;
        if (next->empty())
            dict.erase(it);
        else
            it->second = std::move(next);
    }

    std::map<TKey, std::shared_ptr<const Chain>> dict;
    uint64_t mNextToken = 0;
};
