#pragma once
// On a sound template: how many copies of one sound may play at a time.
// Copies that Audio::PlaySound makes count themselves while they live, so
// a burst of the same tick does not pile up.

#include <map>
#include <string>

#include "engine/scene/Component.h"

namespace canopy {

class AudioClipInstanceLimiter : public engine::Component {
public:
    // authored; empty: the object's name
    std::string soundID;
    int maxInstances = 1;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

    const std::string& SoundID() const;
    int CurrentInstanceAmount() const;
    int MaxInstances() const { return maxInstances; }
    // Each counts once per component.
    void AddInstance();
    void RemoveInstance();

    // Every count starts afresh (a new run in tests).
    static void ResetCounts() { runningInstanceCount.clear(); }

protected:
    void OnDestroy() override { RemoveInstance(); }

private:
    bool isAdded = false;
    static inline std::map<std::string, int> runningInstanceCount;
};

}  // namespace canopy
