#pragma once
// One fact row of the facts screen: a found fact shows its text, one still
// to find only its lock.
//
// Nodes below the row: Unlocked (with the Text), Locked.

#include <string>

#include "engine/scene/Object.h"
#include "game/ui/lists/Listwright/ContainerItem.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace canopy {

struct FactItemData {
    std::string FactTerm;
    bool IsUnlocked = false;
    int FactIndex = 0;
    bool operator==(const FactItemData& other) const = default;
};

class FactItem : public Listwright::ContainerItem<FactItemData> {
public:
    void OnSetup(const FactItemData& data) override;
    void OnDispose() override {}
    std::string FactText() const;

private:
    void Bind();

    bool bound = false;
    engine::Handle<engine::SceneObject> unlockedVisuals;
    engine::Handle<engine::SceneObject> lockedVisuals;
    engine::Handle<engine::Text> factText;
};

}  // namespace canopy
