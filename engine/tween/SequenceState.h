#pragma once
// A sequence: a timeline of nested tweens, intervals and callbacks, played as one tween with loops of its
// own. It owns its nested tweens; they no longer play by themselves.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenState.h"

namespace engine::detail {

class SequenceState : public TweenState {
public:
    SequenceState() { ease = Ease::Linear; }
    bool IsSequence() const override { return true; }

    // Building (refused once the sequence has started or is nested itself; the reason is logged).
    bool Insert(double at, const std::shared_ptr<TweenState>& tween);
    bool InsertCallback(double at, std::function<void()> callback);
    // Moves everything `seconds` later (PrependInterval, Prepend).
    void Shift(double seconds);
    void Extend(double seconds) { duration = static_cast<float>(duration + seconds); }
    bool CanChange(const char* what) const;

    double lastInsert = 0;  // where the last tween, interval or callback went (Join uses it)

    void MarkKilled() override;
    void ResetStart() override;

protected:
    bool Startup() override { return !TargetGone(); }
    RenderResult RenderLoop(int loop, double inLoop, GotoMode mode, int increments) override;
    void RewindValues(int increments) override;

private:
    struct Item {
        double start = 0;  // where it was inserted
        double begin = 0;  // where a nested tween's own time 0 is (start + its delay)
        double end = 0;
        std::shared_ptr<TweenState> tween;
        std::function<void()> callback;
    };
    void Add(Item item);
    bool Backwards(int loop) const { return loopType == LoopType::Yoyo && loop % 2 == 1; }
    int BaseIncrements(int loop, int increments) const {
        return increments + (loopType == LoopType::Incremental ? loop : 0);
    }
    // Sequence time at time `inLoop` of loop `loop` (direction and ease applied).
    double LocalTime(int loop, double inLoop) const;
    RenderResult EnterLoop(int loop, bool fresh, int increments);
    // Plays the timeline of the current loop from where it was to `to`.
    RenderResult PassTo(double to, GotoMode mode, int increments);

    std::vector<Item> mItems;  // by start time, then by insertion
    int mPassLoop = -1;        // the loop last rendered; -1 since the last rewind
    double mPassTime = -1;     // the sequence time last rendered in it
};

}  // namespace engine::detail
