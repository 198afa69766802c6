#pragma once
// Multicast callbacks with add/remove by identity (object and operation), the way event fields work in
// the game's design. Invoking runs a snapshot, so handlers may add or remove handlers (themselves
// included) while it runs; a handler whose object is destroyed is skipped and dropped.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// Identity of a handler: the object it belongs to (may be empty) and the bytes of the operation. An
// engine object is known by its instance id, never by its address, which a later object may reuse.
struct DelegateKey {
    const void* owner = nullptr;
    int64_t ownerId = 0;
    std::array<unsigned char, 16> op{};
    bool operator==(const DelegateKey& o) const { return owner == o.owner && ownerId == o.ownerId && op == o.op; }

    template <typename M>
    static DelegateKey Of(const Object* owner, M member) {
        DelegateKey key = Of(nullptr, member);
        key.ownerId = owner ? owner->GetInstanceID() : 0;
        return key;
    }
    template <typename M>
    static DelegateKey Of(const void* owner, M member) {
        DelegateKey key = Of(nullptr, member);
        key.owner = owner;
        return key;
    }
    template <typename M>
    static DelegateKey Of(std::nullptr_t, M member) {
        static_assert(sizeof(M) <= 16, "operation too large for a delegate key");
        DelegateKey key;
        std::memcpy(key.op.data(), &member, sizeof(M));
        return key;
    }
    // A key for an anonymous handler added without an operation; removable only by its token.
    static DelegateKey Token(uint64_t token) {
        DelegateKey key;
        std::memcpy(key.op.data(), &token, sizeof(token));
        key.owner = &kTokenOwner;
        return key;
    }

private:
    static inline const char kTokenOwner = 0;
};

template <typename... Args>
class Action {
public:
    using Fn = std::function<void(Args...)>;

    // obj->method(args...); skipped once obj is destroyed. Adding the same pair twice calls it twice,
    // as event fields do; Remove takes one of them off.
    template <typename T, typename R>
    void Add(T* obj, R (T::*method)(Args...)) {
        Ref<T> ref(obj);
        AddEntry(DelegateKey::Of(static_cast<const Object*>(obj), method), [ref, method](Args... args) {
            if (T* o = ref.get()) (o->*method)(args...);
        }, obj->Handle());
    }
    template <typename T, typename R>
    void Remove(T* obj, R (T::*method)(Args...)) {
        RemoveKey(DelegateKey::Of(static_cast<const Object*>(obj), method));
    }
    // A plain function, identified by its address.
    void AddFunction(void (*fn)(Args...)) {
        AddEntry(DelegateKey::Of(nullptr, fn), [fn](Args... args) { fn(args...); }, nullptr);
    }
    void RemoveFunction(void (*fn)(Args...)) { RemoveKey(DelegateKey::Of(nullptr, fn)); }
    // Any callable, tied to `owner` (skipped once it is destroyed) when given; returns a token for Remove.
    uint64_t Add(Fn fn, const Object* owner = nullptr) {
        uint64_t token = ++mNextToken;
        AddEntry(DelegateKey::Token(token), std::move(fn), owner ? owner->Handle() : nullptr);
        return token;
    }
    void RemoveToken(uint64_t token) { RemoveKey(DelegateKey::Token(token)); }
    void Clear() { mEntries.clear(); }

    bool Empty() const { return mEntries.empty(); }
    explicit operator bool() const { return !mEntries.empty(); }
    size_t Count() const { return mEntries.size(); }

    void Invoke(Args... args) {
        if (mEntries.empty()) return;
        auto snapshot = mEntries;  // copies shared pointers only
        bool dead = false;
        for (const auto& e : snapshot) {
            if (e->owner && !e->owner->object) {
                dead = true;
                continue;
            }
            if (!e->removed) e->fn(args...);
        }
        if (dead)
            std::erase_if(mEntries, [](const auto& e) { return e->owner && !e->owner->object; });
    }
    void operator()(Args... args) { Invoke(args...); }

private:
    struct Entry {
        DelegateKey key;
        Fn fn;
        std::shared_ptr<ObjectHandle> owner;
        bool removed = false;
    };
    void AddEntry(DelegateKey key, Fn fn, std::shared_ptr<ObjectHandle> owner) {
        mEntries.push_back(std::make_shared<Entry>(Entry{key, std::move(fn), std::move(owner)}));
    }
    void RemoveKey(const DelegateKey& key) {
        // The last added matching handler goes first, as with event fields.
        for (auto it = mEntries.rbegin(); it != mEntries.rend(); ++it)
            if ((*it)->key == key) {
                (*it)->removed = true;
                mEntries.erase(std::next(it).base());
                return;
            }
    }

    std::vector<std::shared_ptr<Entry>> mEntries;
    uint64_t mNextToken = 0;
};

}  // namespace engine
