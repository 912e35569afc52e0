#pragma once
// The progress pair of a goal that counts towards a target: the quest log
// and the achievements screen show it as "current / needed".

namespace canopy {

class IQuestProgress {
public:
    virtual ~IQuestProgress() = default;
    virtual int AmountNeeded() const = 0;
    virtual int CurrentAmount() const = 0;
};

}  // namespace canopy
