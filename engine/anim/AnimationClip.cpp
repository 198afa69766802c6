/*
 * Turns keyed tracks into transform changes: Sample() maps the time into the clip, finds each
 * track's target from the root and writes the value that Evaluate() interpolates.
 */
#include "engine/anim/AnimationClip.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

ENGINE_REGISTER_TYPE(AnimationClip) {
    t.Field("length", &AnimationClip::mLength);
    t.Field("loop", &AnimationClip::mLoop);
    t.Field("tracks", &AnimationClip::mTracks);
}

Vector3 AnimationClip::Evaluate(const AnimationTrack& track, float time) {
    const auto& k = track.keys;
    if (k.empty()) return {};
    if (time <= k.front().time) return k.front().value;
    // Keys must be in ascending time order, as the first key at or after `time` closes the
    // segment. With keys at 0 and 2, time 0.5 gives f = 0.25.
    for (size_t i = 1; i < k.size(); ++i) {
        if (time <= k[i].time) {
            const float span = k[i].time - k[i - 1].time;
            const float f = span > 0 ? (time - k[i - 1].time) / span : 1.0f;
            return Vector3::LerpUnclamped(k[i - 1].value, k[i].value, f);
        }
    }
    return k.back().value;
}

void AnimationClip::Sample(Transform* root, float time, bool rootPosition) const {
    if (!root) return;
    float t = time;
    // With length 2, time 5 wraps to 1 when looping and is held at 2 otherwise. The length test
    // keeps fmod from a zero divisor.
    if (mLoop && mLength > 0) t = std::fmod(time, mLength);
    else if (t > mLength) t = mLength;
    for (const AnimationTrack& track : mTracks) {
        Transform* target = track.path.empty() ? root : root->Find(track.path);
        // A track whose path finds no object is skipped, and the rest still apply.
        if (!target) continue;
        const Vector3 v = Evaluate(track, t);
        if (track.property == "position") {
            if (target != root || rootPosition) target->SetLocalPosition(v);
        } else if (track.property == "rotation") {
            target->SetLocalEulerAngles(v);
        } else if (track.property == "scale") {
            target->SetLocalScale(v);
        }
    }
}

}  // namespace engine
