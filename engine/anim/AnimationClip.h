#pragma once
// A clip of transform tracks: each track moves one property (position, rotation as Euler degrees, or
// scale) of the object at a path below the animated root ("" is the root), keyed in time and
// interpolated linearly. Data asset:
//   {"type": "AnimationClip", "length": 1, "loop": true,
//    "tracks": [{"path": "Arm", "property": "rotation", "keys": [{"time": 0, "value": [0, 0, 0]}, ...]}]}
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "engine/core/Serialize.h"

namespace engine {

class Transform;

struct AnimationKey {
    float time = 0;
    Vector3 value;
    static void Reflect(RecordBuilder<AnimationKey>& r) {
        r.Field("time", &AnimationKey::time);
        r.Field("value", &AnimationKey::value);
    }
};

struct AnimationTrack {
    std::string path;
    std::string property = "position";
    std::vector<AnimationKey> keys;
    static void Reflect(RecordBuilder<AnimationTrack>& r) {
        r.Field("path", &AnimationTrack::path);
        r.Field("property", &AnimationTrack::property);
        r.Field("keys", &AnimationTrack::keys);
    }
};

class AnimationClip : public ScriptableObject {
    ENGINE_TYPE(AnimationClip, ScriptableObject)
public:
    float length() const { return mLength; }
    void SetLength(float l) { mLength = l < 0 ? 0 : l; }
    bool loop() const { return mLoop; }
    void SetLoop(bool l) { mLoop = l; }
    std::vector<AnimationTrack>& tracks() { return mTracks; }
    const std::vector<AnimationTrack>& tracks() const { return mTracks; }

    // Applies the clip at `time` seconds (wrapped when looping, held at the end otherwise) to the
    // objects below `root`. The root's own position track is applied only with `rootPosition`.
    void Sample(Transform* root, float time, bool rootPosition = true) const;
    // The value of one track at `time`.
    static Vector3 Evaluate(const AnimationTrack& track, float time);

private:
    float mLength = 1;
    bool mLoop = false;
    std::vector<AnimationTrack> mTracks;
};

}  // namespace engine
