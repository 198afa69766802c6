/*
 * Plays one clip on this object's transform: Play() rewinds and applies the pose at time 0, then
 * Update() adds the frame time and samples again.
 */
#include "engine/anim/Animation.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

ENGINE_REGISTER_TYPE(Animation) {
    t.Field("clip", &Animation::mClip);
    t.Field("playAutomatically", &Animation::mPlayAutomatically);
}

bool Animation::Play() {
    if (!mClip.get()) return false;
    mPlaying = true;
    mTime = 0;
    mClip->Sample(transform(), 0);
    return true;
}

void Animation::Start() {
    if (mPlayAutomatically) Play();
}

void Animation::Update() {
    AnimationClip* c = mClip.get();
    if (!mPlaying || !c) return;
    mTime += Time::deltaTime();
    c->Sample(transform(), mTime);
    // Tested after sampling, so the end pose is applied before playback stops.
    if (!c->loop() && mTime >= c->length()) mPlaying = false;
}

}  // namespace engine
