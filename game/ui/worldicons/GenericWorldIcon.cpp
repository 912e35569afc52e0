/*
 * Fills a world marker from its record, keeps it placed over the record's target and keeps its
 * check mark up to date. OnSetup applies the picture, the glyph and the optional looping bounce;
 * Start subscribes to inventory changes, and LateUpdate places the icon again as the target or the
 * view moves. Refreshing and placing read the stored Data rather than the argument of OnSetup, so
 * Data has to hold the record by then.
 */
#include "game/ui/worldicons/GenericWorldIcon.h"

#include <utility>

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/core/EventBus.h"
#include "game/ui/widgets/ItemIconStyle.h"
#include "game/ui/worldicons/IconGlyph.h"
#include "game/ui/worldicons/WorldPointPlacement.h"

namespace canopy {

// Without a colour the icon is drawn in opaque white, which leaves the picture untinted.
GenericWorldIconRecord::GenericWorldIconRecord(std::string sprite, engine::SceneObject* target,
                                               std::function<bool()> checkmarkRequirement, bool bounce,
                                               canopy::WorldIconType kind)
    : GenericWorldIconRecord(std::move(sprite), target, engine::Vector4(1.0f), std::move(checkmarkRequirement), bounce,
                             kind) {}

GenericWorldIconRecord::GenericWorldIconRecord(std::string sprite, engine::SceneObject* target, engine::Vector4 color,
                                               std::function<bool()> checkmarkRequirement, bool bounce,
                                               canopy::WorldIconType kind)
    : Sprite(std::move(sprite)),
      Target(target),
      Color(color),
      WorldIconType(kind),
      CheckmarkRequirement(std::move(checkmarkRequirement)),
      Bounce(bounce) {}

bool operator==(const GenericWorldIconRecord& a, const GenericWorldIconRecord& b) {
    // Two empty targets count as equal. A record with a check-mark test differs from one without,
    // whatever the test would return.
    return a.Sprite == b.Sprite && a.Target.Get() == b.Target.Get() && a.Color == b.Color &&
           a.WorldIconType == b.WorldIconType &&
           static_cast<bool>(a.CheckmarkRequirement) == static_cast<bool>(b.CheckmarkRequirement) && a.Bounce == b.Bounce;
}

// Runs from both OnSetup and Start, so either may come first; only handles that are still empty
// are looked up.
void GenericWorldIcon::Bind() {
    engine::SceneObject& root = GetSceneObject();
    if (!image.Get())
        if (engine::SceneObject* node = root.FindByPath("Image")) image = node->GetComponent<engine::UiImage>();
    if (!glyph.Get())
        if (engine::SceneObject* node = root.FindByPath("Glyph")) glyph = node->GetComponent<engine::Text>();
    if (!checkMark.Get()) checkMark = root.FindByPath("Checkmark");
}

void GenericWorldIcon::OnSetup(const Icon& record) {
    Bind();
    WorldPointPlacement::NameAfterTarget(GetSceneObject(), "GenericIcon", record.Target.Get());
    sprite = record.Sprite;
    if (engine::UiImage* picture = image.Get()) {
        picture->color = record.Color;
    }
    ItemIconStyle::ShowGlyph(image.Get(), glyph.Get(), record.Sprite, IconGlyph::Of(record.Sprite));
    engine::TweenManager& tweens = GetRuntime().Tweens();
    // Setup can run again on the same icon. The endless loops of an earlier record are stopped
    // first, or they would pile up with the new ones or go on under a record that does not bounce.
    tweens.KillTweensOf(GetSceneObject());
    if (record.Bounce) {
        engine::SceneObject* object = &GetSceneObject();
        tweens.PunchScale(object, engine::Vector3(0.1f, 0.1f, 0.0f), 1.0f, 0, 0.0f).SetLoops(-1);
        engine::Sequence wobble = tweens.CreateSequence();
        // The pause is part of the loop: 2.5 seconds of rest and 0.7 of shaking repeat every 3.2
        // seconds, independently of the one-second scale pulse.
        wobble.AppendInterval(2.5f);
        wobble.Append(tweens.PunchRotation(object, engine::Vector3(0.0f, 0.0f, 15.0f), 0.7f, 10, 1.0f));
        wobble.SetLoops(-1);
        // Ties the sequence to the icon so that KillTweensOf finds it here and in OnDispose.
        wobble.SetTarget(object);
    }
    RefreshCheckmark();
    WorldPointPlacement::Place(GetSceneObject(), GetTargetPosition());
}

void GenericWorldIcon::OnDispose() { GetRuntime().Tweens().KillTweensOf(GetSceneObject()); }

void GenericWorldIcon::RefreshCheckmark() {
    // An empty sprite means no record has been set up yet, as when Start comes first, so the mark
    // is left alone.
    if (Data.Sprite.empty()) return;
    engine::SceneObject* mark = checkMark.Get();
    // The test is checked for being set before it is called, since calling an empty std::function
    // throws. A record without a test hides the mark.
    if (mark) mark->SetActive(Data.CheckmarkRequirement && Data.CheckmarkRequirement());
}

bool GenericWorldIcon::IsCheckmarkShown() const {
    const engine::SceneObject* mark = checkMark.Get();
    return mark && mark->ActiveSelf();
}

engine::Vector3 GenericWorldIcon::GetTargetPosition() const {
    const engine::SceneObject* target = Data.Target.Get();
    // Once the target is gone the icon falls back to the world origin.
    return target ? target->WorldPosition() : engine::Vector3(0.0f);
}

void GenericWorldIcon::UpdateIconVisibility(WorldIconType visibleIconTypes) {
    GetSceneObject().SetActive(Intersects(visibleIconTypes, Data.WorldIconType));
}

void GenericWorldIcon::Start() {
    AnimatedButtonContainerItem<Icon>::Start();
    Bind();
    // The guard keeps a single subscription, which OnDestroy ends.
    if (!inventoryChanges.Connected())
        inventoryChanges = EventBus::InventoryChangedSignal.Connect(this, &GenericWorldIcon::RefreshCheckmark);
    // It may have been hidden by the mask through inventory changes.
    RefreshCheckmark();
}

void GenericWorldIcon::LateUpdate() { WorldPointPlacement::Place(GetSceneObject(), GetTargetPosition()); }

void GenericWorldIcon::OnDestroy() {
    AnimatedButtonContainerItem<Icon>::OnDestroy();
    inventoryChanges.Reset();
}

}  // namespace canopy
