#pragma once
// A handle to a sequence: tweens and callbacks on one timeline, played as
// one tween (with its own delay, loops, ease, time mode and callbacks).
//
//   engine::Sequence s = tweens.CreateSequence();
//   s.Append(tweens.Move(card, up, 0.2f))
//    .Join(tweens.Scale(card, 1.2f, 0.2f))
//    .AppendInterval(0.5f)
//    .AppendCallback([] { Log::Info("shown"); })
//    .Append(tweens.Scale(card, 1.0f, 0.1f));
//
// Build it in the frame it was created, before it first plays; a tween can
// be added only while it has not played and sits in no other sequence.
// A sequence's ease (linear unless set) bends its whole timeline.

#include "engine/tween/Tween.h"

namespace engine {

class SequenceTween;

class Sequence : public Tween {
public:
    Sequence() = default;

    // At the end of the timeline (after the tween's own delay).
    Sequence& Append(const Tween& tween);
    // At the start of the item added last.
    Sequence& Join(const Tween& tween);
    // At a time from the start of the timeline.
    Sequence& Insert(float atSeconds, const Tween& tween);
    // An empty stretch at the end.
    Sequence& AppendInterval(float seconds);
    // An empty stretch before everything already added.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(Callback callback);
    Sequence& InsertCallback(float atSeconds, Callback callback);

private:
    friend class TweenManager;

    explicit Sequence(std::weak_ptr<TweenCore> tween) : Tween(std::move(tween)) {}
    // The sequence while it may still be built, else null (logged).
    std::shared_ptr<SequenceTween> Building(const char* what) const;
    void Place(double start, const Tween& tween, const char* what);
};

}  // namespace engine
