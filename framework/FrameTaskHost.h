#pragma once
// The component that frame tasks run on; FrameTaskCenter puts it on an object kept across scene loads.
#include "engine/core/Component.h"

class FrameTaskHost : public engine::Behaviour {
    ENGINE_TYPE(FrameTaskHost, engine::Behaviour)
};
