/*
 * Turns a move of the sequence's play head into moves of its children and calls of its callbacks.
 * Insert keeps the items sorted by start, and Seek walks them in that order forwards and in
 * reverse backwards. Code run by a child or callback may kill the sequence, so the loops check for
 * that after an item.
 */
#include "engine/tween/SequenceTween.h"

#include <algorithm>

namespace engine {

double SequenceTween::LoopDuration() const {
    // Keeps empty stretches at the end: a tween of 1 second followed by an interval of 0.5 makes
    // 1.5.
    double end = intervalEnd;
    for (const Item& item : items) {
        const double itemEnd = item.start + (item.tween ? item.tween->FullDuration() : 0.0);
        end = std::max(end, itemEnd);
    }
    return end;
}

void SequenceTween::Insert(Item item) {
    lastStart = item.start;
    // Finds the place after items with an equal start, which keeps them in the order they were
    // added.
    const auto at = std::upper_bound(items.begin(), items.end(), item.start,
                                     [](double start, const Item& other) { return start < other.start; });
    items.insert(at, std::move(item));
}

void SequenceTween::AddTween(double start, std::shared_ptr<TweenCore> tween) {
    tween->parent = this;
    Insert({start, std::move(tween), nullptr});
}

void SequenceTween::AddCallback(double start, Callback callback) {
    intervalEnd = std::max(intervalEnd, start);
    Insert({start, nullptr, std::move(callback)});
}

void SequenceTween::Shift(double seconds) {
    // All starts move by the same amount, so the items stay sorted; lastStart moves along so that
    // Join still meets its item.
    for (Item& item : items) item.start += seconds;
    intervalEnd += seconds;
    lastStart += seconds;
}

bool SequenceTween::Holds(const TweenCore& core) const {
    for (const TweenCore* node = &core; node; node = node->parent)
        if (node == this) return true;
    return false;
}

void SequenceTween::MarkKilled() {
    TweenCore::MarkKilled();
    for (Item& item : items)
        if (item.tween) item.tween->MarkKilled();
}

void SequenceTween::Seek(double from, double to, bool entering, bool callbacks) {
    const double d = LoopDuration();
    // The ease bends time itself: with InQuad over 2 seconds, time 1 becomes 0.5. An ease that
    // overshoots can turn the direction round, so direction is tested after this.
    if (ease != Ease::Linear && d > 0.0) {
        from = Eased(from / d) * d;
        to = Eased(to / d) * d;
    }
    if (to >= from) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            Item& item = items[i];
            if (item.tween) {
                TweenCore& child = *item.tween;
                const double local = to - item.start;
                if (local < 0.0) {
                    // Not reached yet; after a rewind it already stands at its start.
                    if (!child.started || child.position <= 0.0) continue;
                } else if (child.completeFired && local >= child.FullDuration()) {
                    continue;  // done, and stays done
                }
                child.GoTo(local, callbacks);
            } else if (callbacks && item.callback) {
                // The start of the step counts only on entering, so a callback on a step boundary
                // runs once: with steps 0 to 1 and 1 to 2, one at 1 runs in the first.
                const bool due = (entering ? item.start >= from : item.start > from) && item.start <= to;
                if (due) item.callback();
            }
            if (killed) return;
        }
        return;
    }
    for (std::size_t i = items.size(); i-- > 0;) {
        Item& item = items[i];
        if (item.tween) {
            TweenCore& child = *item.tween;
            if (!child.started) continue;
            // Items that lie wholly after the new time go back to 0.
            const double goal = std::clamp(to - item.start, 0.0, child.FullDuration());
            if (goal == child.position) continue;
            child.GoTo(goal, callbacks);
        } else if (callbacks && item.callback) {
            if (item.start < from && item.start >= to) item.callback();
        }
        if (killed) return;
    }
}

void SequenceTween::Rewind() {
    // In reverse, so when several tweens write one value, the start value of the earliest is
    // written last and remains.
    for (std::size_t i = items.size(); i-- > 0;) {
        if (!items[i].tween) continue;
        TweenCore& child = *items[i].tween;
        if (child.started && child.position > 0.0) child.GoTo(0.0, false);
        if (killed) return;
        child.RestartPlayhead();
    }
}

void SequenceTween::RestartPlayhead() {
    TweenCore::RestartPlayhead();
    for (Item& item : items)
        if (item.tween) item.tween->RestartPlayhead();
}

}  // namespace engine
