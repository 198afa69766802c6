/*
 * Holds the master volume and pause as static state shared by all listeners, and passes both
 * values to the back-end when either one changes. A system registered during static initialisation
 * puts the defaults back on an engine reset.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace engine {

ENGINE_REGISTER_TYPE(AudioListener) {}

// Restores the listener's master settings when the engine resets.
class AudioListenerReset : public EngineSystem {
public:
    void OnReset() override {
        AudioListener::sVolume = 1;
        AudioListener::sPause = false;
    }
};

namespace {
const bool kRegistered = [] {
    Engine::AddSystem(std::make_shared<AudioListenerReset>());
    return true;
}();
}  // namespace

void AudioListener::SetVolume(float v) {
    // Clamping comes before the comparison, so asking for 1.5 while at 1 sends nothing.
    v = Mathf::Clamp01(v);
    if (v == sVolume) return;
    sVolume = v;
    AudioBackend::Get().OnListener(sVolume, sPause);
}

void AudioListener::SetPause(bool paused) {
    if (paused == sPause) return;
    sPause = paused;
    AudioBackend::Get().OnListener(sVolume, sPause);
}

}  // namespace engine
