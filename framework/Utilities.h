#pragma once
// Stateless helpers shared by the framework and the screens: number texts and counting labels, a
// delayed call, the fly-in tip animation, particle restart, conversions between world, screen and the
// UI root canvas, angle and direction tests, rotation about a point, a curved path and the time since a
// saved stamp.
#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "common/GameEnums.h"

namespace engine {
class Canvas;
class Graphic;
class ParticleSystem;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class Utilities {
public:
    // `format` with every "{0}" replaced by `arg`.
    static std::string FormatText(std::string_view format, std::string_view arg);

    // `pNum` as plain decimal text, never abbreviated (1500 gives "1500").
    static std::string NumForShort(int pNum);

    // Runs `callback` once after `time` seconds of scaled game time, on a later frame, through a tween,
    // writing one error-level line with the delay first. Keeps running across scene loads; can't be
    // cancelled. With an `owner`, nothing runs once that object is destroyed.
    static void SetByTime(float time, std::function<void()> callback, const engine::Object* owner = nullptr);

    // Counts `uiText` from `oldNum` to `newNum` over `showTime` seconds, showing `forwardAppendText`, the
    // value rounded down and `backAppendText` on every step, and ending on exactly `newNum`.
    static void SetTextNumAnim(int oldNum, int newNum, engine::Text* uiText, float showTime,
                               std::string_view forwardAppendText, std::string_view backAppendText);
    // The fly-in tip: from transparent, up to `moveValue1` above the graphic's world height while fading
    // in (0.5 s), a 1 s pause, then to `moveValue2` above that same start height while fading out
    // (0.5 s); then `callback`. The sequence is kept in mySequence until the next call.
    static void FlyTo(engine::Graphic* graphic, float moveValue1, float moveValue2,
                      std::function<void()> callback);
    // Rewinds the effect to its start, activates its object and plays it.
    static void PlayParticle(engine::ParticleSystem* particle);

    // The UI root canvas, as the form manager provides it.
    static inline std::function<engine::Canvas*()> UIRootCanvas;
    // A screen point as a local point of the UI root canvas's rectangle (through the canvas's camera);
    // zero (logged) without a root canvas.
    static engine::Vector2 Screen2UI(engine::Vector2 screenPoint);
    // A world point through the main camera to the screen, then as Screen2UI; zero (logged) without one.
    static engine::Vector2 World2UI(engine::Vector3 worldPoint);
    // The screen point of `target`'s anchored position, scaled from `canvas`'s size to the screen's and
    // centred on the screen.
    static engine::Vector2 UI2Screen(const engine::RectTransform* target,
                                     const engine::RectTransform* canvas);

    // The unsigned angle between two vectors, in degrees (0 to 180).
    static float GetAngle(engine::Vector3 a, engine::Vector3 b);
    // `position` turned by `angle` degrees about `axis` through `center`.
    static engine::Vector3 RotateRound(engine::Vector3 position, engine::Vector3 center, engine::Vector3 axis,
                                       float angle);
    // Where `target` lies seen from `self`: Right or Left within 45 degrees of that side, else Forward or
    // Back by the side of self's forward it is on (Left when exactly abeam).
    static DirectionType CheckTargetDirForMe(const engine::Transform* self, const engine::Transform* target);
    // `needPointNumber` + 1 points of the quadratic Bezier curve from `startPos` through the pull of
    // `centerPos` to `endPos`. 0 gives the start alone; a negative count is logged and gives none.
    static std::vector<engine::Vector3> GetPathPoints(engine::Vector3 startPos, engine::Vector3 endPos,
                                                      engine::Vector3 centerPos, int needPointNumber);
    // The time from `lastOfflineTime` to UnbiasedTime::Ins()->Now(). The stamp is a decimal count of
    // milliseconds since 1970-01-01 00:00 on the same clock as Now(); bad text is logged and gives 0.
    static std::chrono::milliseconds GetOfflineTime(std::string_view lastOfflineTime);
    // The stamp GetOfflineTime reads, for a time point of Now()'s clock.
    static std::string ToOfflineTimeStamp(std::chrono::system_clock::time_point time);

    // The sequence of the last FlyTo.
    static inline engine::Sequence mySequence;
};
