#pragma once
// The legacy single-clip player: Play() plays its default clip from the start (looping as the clip
// says); played at start when playAutomatically is set.
#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"

namespace engine {

class Animation : public Behaviour {
    ENGINE_TYPE(Animation, Behaviour)
public:
    AnimationClip* clip() const { return mClip.get(); }
    void SetClip(AnimationClip* c) { mClip = c; }
    bool playAutomatically() const { return mPlayAutomatically; }
    void SetPlayAutomatically(bool v) { mPlayAutomatically = v; }
    // Plays the default clip; false when there is none.
    bool Play();
    void Stop() { mPlaying = false; }
    bool isPlaying() const { return mPlaying; }
    float time() const { return mTime; }

    void Start() override;
    void Update() override;

private:
    Ref<AnimationClip> mClip;
    bool mPlayAutomatically = true;
    bool mPlaying = false;
    float mTime = 0;
};

}  // namespace engine
