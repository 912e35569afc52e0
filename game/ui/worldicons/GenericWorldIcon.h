#pragma once
// A marker over an object of the world: a job to inspect, a spot to sow,
// water to collect, a tree to retire, a converter's finished item. The icon
// is described by its record (GenericWorldIcon::Icon); the overlay finds a
// live icon again by an equal record. A record with a check-mark test shows
// the check mark while the test holds, tested again at every inventory
// change.
//
// Nodes: "Image" (the coloured shape), "Glyph" (a text standing for the
// sprite), "Checkmark".

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/ScopedConnection.h"
#include "engine/scene/Object.h"
#include "game/ui/lists/AnimatedButtonContainerItem.h"
#include "game/ui/worldicons/IWorldIcon.h"

namespace engine {
class SceneObject;
class Text;
class UiImage;
}  // namespace engine

namespace canopy {

struct GenericWorldIconRecord {
    std::string Sprite;
    engine::Handle<engine::SceneObject> Target;
    engine::Vector4 Color{1.0f};
    canopy::WorldIconType WorldIconType = canopy::WorldIconType::Generic;
    std::function<bool()> CheckmarkRequirement;
    bool Bounce = false;

    GenericWorldIconRecord() = default;
    GenericWorldIconRecord(std::string sprite, engine::SceneObject* target, std::function<bool()> checkmarkRequirement,
                           bool bounce, canopy::WorldIconType kind);
    GenericWorldIconRecord(std::string sprite, engine::SceneObject* target, engine::Vector4 color,
                           std::function<bool()> checkmarkRequirement, bool bounce, canopy::WorldIconType kind);

    // Functions cannot be compared: two records with a check-mark test each
    // count as equal in that member.
    friend bool operator==(const GenericWorldIconRecord& a, const GenericWorldIconRecord& b);
};

class GenericWorldIcon : public AnimatedButtonContainerItem<GenericWorldIconRecord>, public IWorldIcon {
public:
    using Icon = GenericWorldIconRecord;

    const std::string& Sprite() const { return sprite; }
    bool IsCheckmarkShown() const;
    void RefreshCheckmark();

    void OnSetup(const Icon& record) override;
    void OnDispose() override;

    WorldIconType GetWorldIconType() const override { return Data.WorldIconType; }
    engine::SceneObject& IconObject() override { return GetSceneObject(); }
    engine::Vector3 GetTargetPosition() const override;
    void UpdateIconVisibility(WorldIconType visibleIconTypes) override;

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Bind();

    engine::Handle<engine::UiImage> image;
    engine::Handle<engine::Text> glyph;
    engine::Handle<engine::SceneObject> checkMark;
    std::string sprite;
    engine::ScopedConnection inventoryChanges;
};

}  // namespace canopy
