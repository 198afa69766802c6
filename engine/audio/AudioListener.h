#pragma once
// The ear of the scene, usually on the main camera. Its master volume and pause apply to every sound;
// the back-end is told when they change.
#include "engine/core/Component.h"

namespace engine {

class AudioListener : public Behaviour {
    ENGINE_TYPE(AudioListener, Behaviour)
public:
    // Master volume 0..1 (1 after an engine reset).
    static float volume() { return sVolume; }
    static void SetVolume(float v);
    // Pauses every sound while true (false after an engine reset).
    static bool pause() { return sPause; }
    static void SetPause(bool paused);

private:
    friend class AudioListenerReset;
    static inline float sVolume = 1;
    static inline bool sPause = false;
};

}  // namespace engine
