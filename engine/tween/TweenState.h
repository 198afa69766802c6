#pragma once
// The state behind a tween handle: settings, play state, loops and callbacks, and the move to a point of
// the timeline that renders values and runs callbacks. Tweeners and sequences derive from it; game code
// reaches it only through Tween and Sequence handles.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenTypes.h"

namespace engine::detail {

// Times this close count as reached: fixed steps summed in floating point land a hair short of a mark.
inline constexpr double kTimeEpsilon = 1e-5;
inline bool Reached(double now, double mark) { return now + kTimeEpsilon >= mark; }
// Loops one move may play through one by one (callbacks included); beyond, the rest are skipped, so a
// tiny endless loop after a long stall cannot hang the frame.
inline constexpr int kMaxLoopsPerMove = 1000;

enum class GotoMode {
    Play,    // normal play: every callback, those of nested tweens and sequence callbacks included
    Jump,    // Goto / Complete: the tween's own OnUpdate, OnStepComplete and OnComplete only
    Silent,  // values only
};

// Continue: go on. Stop: a callback killed, restarted or moved the tween, so the caller leaves it alone.
// TargetLost: a target is gone; the tween ends silently.
enum class RenderResult { Continue, Stop, TargetLost };

class TweenState : public std::enable_shared_from_this<TweenState> {
public:
    virtual ~TweenState() = default;
    virtual bool IsSequence() const { return false; }

    // ---- settings ----
    float duration = 0;  // one loop, delay excluded
    float delay = 0;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Linear;
    float overshoot = Easing::kDefaultOvershoot;
    float period = 0;
    EaseFunction customEase;
    bool unscaled = false;
    bool autoKill = true;
    bool relative = false;
    Ref<Object> target;
    bool hasTarget = false;
    std::string id;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // ---- play state ----
    bool playing = true;
    bool killed = false;
    bool complete = false;
    bool startupDone = false;       // start values taken
    bool startFired = false;        // OnStart ran in this run
    bool nested = false;            // owned and played by a sequence
    bool completing = false;        // inside Complete or Kill(true)
    bool killWhenComplete = false;  // Kill was asked for by a callback while completing
    double delayElapsed = 0;
    double position = 0;  // time since the first loop began, delay excluded
    int completedLoops = 0;
    int64_t firstFrame = 0;   // the first frame whose late tick advances it
    uint32_t generation = 0;  // bumped by every outside move (restart, goto, complete, kill)

    bool Endless() const { return loops < 0; }
    // duration * loops; +infinity when endless.
    double FullDuration() const;
    bool TargetGone() const { return hasTarget && !target; }
    bool Active() const { return !killed && !TargetGone(); }
    // Has it played at all (a From tween has taken its values but not played)?
    bool HasPlayed() const { return startFired || position > 0 || delayElapsed > 0; }
    // Eased progress at linear progress `t` with this tween's ease.
    float EaseAt(float t) const;
    // Net change of one whole run, in changes: what an incremental parent adds for each of its loops.
    int NetChanges() const;

    // Moves to `time` of the timeline (clamped to 0..FullDuration), renders it and, unless Silent, runs
    // the callbacks passed on the way. `increments` are whole changes added by incremental parents.
    RenderResult GotoTime(double time, GotoMode mode, int increments);
    // Back to the start of the first loop, start values written (when taken), no callbacks.
    void Rewind(int increments);

    // Marks this and everything nested killed, without callbacks.
    virtual void MarkKilled() {
        killed = true;
        playing = false;
    }
    // Forgets that OnStart ran, here and in nested tweens, so a restart runs it again.
    virtual void ResetStart() { startFired = false; }

protected:
    // Takes start values; false when the target is gone.
    virtual bool Startup() = 0;
    // Renders time `inLoop` (0..duration) of loop `loop`.
    virtual RenderResult RenderLoop(int loop, double inLoop, GotoMode mode, int increments) = 0;
    // Writes the values of the very start.
    virtual void RewindValues(int increments) = 0;
    // Runs a callback of this tween (errors logged) and says whether the caller may go on: a callback may
    // kill the tween, move it (`generation` changes) or destroy its target.
    RenderResult Fire(const std::function<void()>& fn, uint32_t expectedGeneration);
};

}  // namespace engine::detail
