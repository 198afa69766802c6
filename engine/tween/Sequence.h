#pragma once
// A timeline of tweens, intervals and callbacks played as one tween: Append puts a tween after everything
// so far, Join alongside the last one added, Insert at a time. Nested tweens belong to the sequence (they
// no longer play by themselves and follow the sequence's clock; control them through it). A nested tween's
// delay counts on the timeline. A sequence can be changed only before it starts to play; it loops as a
// whole with every loop type. Made with Sequence::Create(); Linear by default. Sequence callbacks run when
// play passes their time, in either direction (yoyo loops).
#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public TweenApi<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(std::weak_ptr<detail::TweenState> state) : TweenApi(std::move(state)) {}
    // A new empty sequence, playing from the next frame.
    static Sequence Create();

    Sequence& Append(const Tween& tween);
    // Before everything so far (which moves later by the tween's length).
    Sequence& Prepend(const Tween& tween);
    // At the time where the last tween, interval or callback went.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float time, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& PrependCallback(std::function<void()> callback);
    Sequence& InsertCallback(float time, std::function<void()> callback);

    // A plain handle to the same sequence.
    operator Tween() const { return Tween(mState); }
};

extern template class TweenApi<Sequence>;

}  // namespace engine
