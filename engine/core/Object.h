#pragma once
// Base of everything the runtime owns (game objects, components, assets) and the weak handle Ref<T>.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

class Object;
struct TypeInfo;

// Shared between an object and every Ref to it; cleared when the object dies.
struct ObjectHandle {
    Object* object = nullptr;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    virtual const std::string& name() const { return mName; }
    virtual void SetName(std::string name) { mName = std::move(name); }
    int64_t GetInstanceID() const { return mInstanceId; }
    // The reflected type (registered with ENGINE_TYPE); nullptr for unregistered types.
    virtual const TypeInfo* GetTypeInfo() const;
    static const TypeInfo& StaticType();
    // True once its destruction has begun (hooks running at the end of the frame, or DestroyImmediate).
    bool IsDestroying() const { return mDestroying; }

    const std::shared_ptr<ObjectHandle>& Handle() const { return mHandle; }

    // Deferred destruction at the end of the frame (or after `delay` scaled seconds). Calling it twice is
    // harmless. Destroying a component removes it from its object; destroying a game object removes it
    // and its children.
    static void Destroy(Object* object, float delay = 0.0f);
    static void DestroyImmediate(Object* object);

protected:
    friend class World;
    friend class DestroyQueue;
    // Performs the actual destruction: the default deletes assets that are owned elsewhere; game objects
    // and components override to unlink themselves first.
    virtual void DestroyNow();
    void MarkDestroying() { mDestroying = true; }
    // Ends the object's identity while its memory stays valid (a replaced transform): every Ref to it
    // empties and it is no longer found by id. Its owner deletes it later.
    void Retire();

private:
    std::string mName;
    int64_t mInstanceId;
    bool mDestroying = false;
    std::shared_ptr<ObjectHandle> mHandle;
};

// Weak handle to an Object. Tests false once the object is destroyed; never dangles.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (object) mHandle = static_cast<const Object*>(object)->Handle();
    }
    template <typename U, typename = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
    Ref(const Ref<U>& other) : mHandle(other.RawHandle()) {}

    T* get() const {
        if (!mHandle || !mHandle->object) return nullptr;
        return static_cast<T*>(mHandle->object);
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    // True when the Ref was set and its object has since been destroyed.
    bool IsDestroyed() const { return mHandle && !mHandle->object; }
    void Reset() { mHandle.reset(); }

    // Checked conversion to a derived or related type; empty when the object is of another type.
    template <typename U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }
    const std::shared_ptr<ObjectHandle>& RawHandle() const { return mHandle; }

private:
    std::shared_ptr<ObjectHandle> mHandle;
};

template <typename T>
bool IsAlive(const Ref<T>& ref) {
    return static_cast<bool>(ref);
}

}  // namespace engine
