#pragma once
// Base of the reward module's plain classes with one instance: made with T's parameterless constructor
// on the first Instance() and kept for the run. Main thread only, no lock.
//   class MMOAgentManager : public MMONormalSingleton<MMOAgentManager> { ... };
#include <memory>

template <typename T>
class MMONormalSingleton {
public:
    static T* Instance() {
        if (!sInstance) sInstance.reset(new T());
        return sInstance.get();
    }

protected:
    MMONormalSingleton() = default;

private:
    static inline std::unique_ptr<T> sInstance;
};
