#pragma once
// Internal to engine/tween: a sequence's timeline. Items are tweens and
// callbacks placed at times, kept in time order (equal times in the order
// they were added), and played in that order forwards, in reverse order
// backwards.

#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

class SequenceTween : public TweenCore {
public:
    struct Item {
        double start = 0.0;
        std::shared_ptr<TweenCore> tween;
        Callback callback;
    };

    SequenceTween() { ease = Ease::Linear; }

    double LoopDuration() const override;
    // Where Append puts the next item.
    double End() const { return LoopDuration(); }
    double LastStart() const { return lastStart; }

    void AddTween(double start, std::shared_ptr<TweenCore> tween);
    void AddCallback(double start, Callback callback);
    void AddInterval(double seconds) { intervalEnd = End() + seconds; }
    // Moves everything later (an interval before the first item).
    void Shift(double seconds);
    // Whether the core is this sequence or sits inside it.
    bool Holds(const TweenCore& core) const;

    void MarkKilled() override;
    void RestartPlayhead() override;

protected:
    void Seek(double from, double to, bool entering, bool callbacks) override;
    void Rewind() override;

private:
    void Insert(Item item);

    std::vector<Item> items;
    double intervalEnd = 0.0;
    double lastStart = 0.0;
};

}  // namespace engine
