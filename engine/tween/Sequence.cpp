/*
 * Builds a sequence's timeline through its handle. The calls go through Building, which gives the
 * sequence only while it is alive and has not started, and otherwise they change nothing but still
 * return the handle for chaining. Append, Join and Insert differ in the start time they pass to
 * Place, which checks the tween and adds it.
 */
#include "engine/tween/Sequence.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/tween/SequenceTween.h"

namespace engine {

std::shared_ptr<SequenceTween> Sequence::Building(const char* what) const {
    const auto live = std::dynamic_pointer_cast<SequenceTween>(Lock());
    if (!live) return nullptr;  // inert handle
    // The length is computed from the items, so adding one during play would change it under the
    // play head.
    if (live->started) {
        Log::Error(std::string("Sequence: ") + what + " after the sequence started playing is ignored");
        return nullptr;
    }
    return live;
}

void Sequence::Place(double start, const Tween& tween, const char* what) {
    const auto sequence = Building(what);
    if (!sequence) return;
    const auto child = tween.Lock();
    if (!child) {
        Log::Warning(std::string("Sequence: ") + what + " of a tween that is no longer active is ignored");
        return;
    }
    if (child->IsNested() || child->started || child->elapsed > 0.0) {
        Log::Error(std::string("Sequence: ") + what +
                   " needs a tween that has not played and is in no other sequence");
        return;
    }
    // A cycle would make LoopDuration recurse without end. Holds climbs the parents, so indirect
    // nesting is caught too: with B inside A, A cannot go into B.
    if (auto* nested = dynamic_cast<SequenceTween*>(child.get()); nested && nested->Holds(*sequence)) {
        Log::Error(std::string("Sequence: ") + what + " of a sequence into itself is ignored");
        return;
    }
    if (child->Infinite()) {
        Log::Warning("Sequence: a tween inside a sequence cannot loop forever; it plays once");
        child->loops = 1;
    }
    // Its own delay becomes part of its place on the timeline.
    start += child->delay;
    // Moved, not copied: appending at 2.0 a tween with a delay of 0.5 places it at 2.5, where a
    // following Join lands too.
    child->delay = 0.0;
    sequence->AddTween(start, child);
}

Sequence& Sequence::Append(const Tween& tween) {
    if (const auto sequence = Building("Append")) Place(sequence->End(), tween, "Append");
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    // An interval is no item, so Join after AppendInterval still starts with the item before the
    // interval.
    if (const auto sequence = Building("Join")) Place(sequence->LastStart(), tween, "Join");
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    Place(TweenCore::Sanitize(atSeconds), tween, "Insert");
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (const auto sequence = Building("AppendInterval")) sequence->AddInterval(TweenCore::Sanitize(seconds));
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (const auto sequence = Building("PrependInterval")) sequence->Shift(TweenCore::Sanitize(seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
    if (const auto sequence = Building("AppendCallback")) sequence->AddCallback(sequence->End(), std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, Callback callback) {
    if (const auto sequence = Building("InsertCallback"))
        sequence->AddCallback(TweenCore::Sanitize(atSeconds), std::move(callback));
    return *this;
}

}  // namespace engine
