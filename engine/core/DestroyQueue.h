#pragma once
// Destroys asked for with Object::Destroy: carried out at the points of the frame the loop chooses (after
// the late tick, after a scene load, after the end of the frame), or once their delay of scaled time has
// passed.
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class DestroyQueue {
public:
    void Queue(Object* object, float delay);
    // Destroys `object` now, with its hooks.
    static void Immediate(Object* object);
    // Carries out every due destroy, and those their OnDestroy hooks ask for.
    void Run();
    void Clear();

private:
    std::vector<Ref<Object>> mPending;
    struct Timed {
        double due;
        Ref<Object> object;
    };
    std::vector<Timed> mTimed;
};

}  // namespace engine
