#pragma once
// Base of plain classes with one shared instance, made with T's parameterless constructor on the first
// call of Instance() and kept for the rest of the run. Derive as `class MMOManager : public
// Singleton<MMOManager>`; a protected constructor needs `friend class Singleton<MMOManager>;`.
#include <memory>
#include <mutex>

template <typename T>
class Singleton {
public:
    // Creates the instance under SyncObject on first use, so calls from two threads make one T. A
    // constructor that throws releases the lock and leaves no instance.
    static T* Instance() {
        std::lock_guard lock(SyncObject());
        if (!s_Instance()) s_Instance().reset(new T());
        return s_Instance().get();
    }

protected:
    Singleton() = default;

private:
    static std::unique_ptr<T>& s_Instance() {
        static std::unique_ptr<T> instance;
        return instance;
    }
    static std::mutex& SyncObject() {
        static std::mutex lock;
        return lock;
    }
};
