#pragma once
// The shared part of the requirement kinds that count events towards a
// target: the counter only rises, never past the target.

#include "engine/core/ScopedConnection.h"
#include "game/goals/IQuestProgress.h"
#include "game/goals/QuestRequirement.h"

namespace canopy {

class CountingQuestRequirement : public QuestRequirement, public IQuestProgress {
public:
    int AmountNeeded() const override { return amountNeeded; }
    int CurrentAmount() const override { return currentAmount; }

    void Read(const nlohmann::json& data, engine::AssetReader& reader) override;
    // "<Kind>: <what> <current>/<needed>"
    std::string ToString() const override;

    // saved
    int amountNeeded = 0;
    int currentAmount = 0;

protected:
    bool isCompleted() const override { return currentAmount >= amountNeeded; }
    void OnDispose() override { listening.Reset(); }
    // Raises the counter by step, capped at the target.
    void Count(int step);
    // The clone's target, with the counter at 0.
    template <class T> std::shared_ptr<T> CloneCounter() const {
        auto clone = std::make_shared<T>();
        clone->amountNeeded = amountNeeded;
        return clone;
    }
    // The kind's one event, listened to at most once at a time until Dispose
    // or the requirement's end.
    template <class S, class C, class M> void Listen(S& signal, C* self, M method) {
        if (!listening.Connected()) listening = signal.Connect(self, method);
    }
    // A kind's label term with "{amount}" and one more placeholder filled in.
    std::string TermLabel(const char* term, const char* key = nullptr, const std::string& value = {}) const;

private:
    engine::ScopedConnection listening;
};

}  // namespace canopy
