/*
 * Animates pickups of one item type into a counter that reads like "45 +5". FlyIn brings the icon
 * to the counter and adds its amount to targetAddValue; Count lets addValue grow to that target,
 * moves it into countedValue, hides the widget and reports through DoneSignal. Both parts share
 * these three values, and Update renders them each frame. A new pickup stops the running count,
 * and its arrival starts a fresh one that carries on from the values as they stand.
 */
#include "game/ui/hud/InventoryItemCounter.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/WaitForTween.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/economy/InventorySettings.h"
#include "game/economy/ItemType.h"
#include "game/services/AudioMiddleware.h"
#include "game/ui/widgets/AnimatedWidget.h"
#include "game/ui/widgets/ItemIconStyle.h"
#include "game/ui/widgets/UiFlight.h"
#include "game/world/World.h"

namespace canopy {

namespace {

// To the nearest whole number, halves to the even one.
long Round(float value) { return std::lrint(value); }

void Sound(const std::string& path) { AudioMiddleware::PlayOneShot(path, engine::Vector3(0.0f)); }

}  // namespace

void InventoryItemCounter::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "soundpathCollectableCollected", soundpathCollectableCollected);
    context.Read(fields, "soundpathCollectableCount", soundpathCollectableCount);
    context.Read(fields, "soundpathCollectableAdd", soundpathCollectableAdd);
    context.Read(fields, "addDuration", addDuration);
    context.Read(fields, "increaseDelay", increaseDelay);
    context.Read(fields, "increaseDuration", increaseDuration);
    context.Read(fields, "hideDelay", hideDelay);
}

// Called from both Setup and Add; the flag makes the node lookup happen once.
void InventoryItemCounter::Bind() {
    if (bound) return;
    bound = true;
    engine::SceneObject& root = GetSceneObject();
    visual = root.FindByPath("Visual");
    if (engine::SceneObject* node = visual.Get()) animatedWidget = node->GetComponent<AnimatedWidget>();
    if (engine::SceneObject* node = root.FindByPath("Visual/Text")) counterTextField = node->GetComponent<engine::Text>();
    if (engine::SceneObject* node = root.FindByPath("Visual/Icon")) iconImage = node->GetComponent<engine::UiImage>();
    tweenTarget = root.FindByPath("Visual/Icon");
}

void InventoryItemCounter::Setup(const canopy::ItemType* itemType, int positionIndex) {
    Bind();
    ItemType = itemType;
    PositionIndex = positionIndex;
    const auto& world = World::Instance();
    // The starting number is read from the inventory here; from then on the counter advances by
    // its own counting and does not follow later inventory changes.
    countedValue = world && itemType ? static_cast<float>(world->Inventory.GetAmount(itemType)) : 0.0f;
    ItemIconStyle::Apply(iconImage.Get(), itemType ? itemType->Sprite : std::string());
    Render();
    if (AnimatedWidget* widget = animatedWidget.Get()) widget->Hide(true);
    // The visual stays off until the first pickup has done its punch in FlyIn.
    if (engine::SceneObject* node = visual.Get()) node->SetActive(false);
}

std::string InventoryItemCounter::Text() const {
    // The font's digits share one width, so the numbers keep still while counting.
    const std::string held = std::to_string(Round(countedValue));
    // The pending part is tested after rounding, so 0.4 shows no "+0" while 0.6 shows "+1".
    if (Round(addValue) > 0) return held + " +" + std::to_string(Round(addValue));
    return held;
}

void InventoryItemCounter::Render() {
    if (engine::Text* text = counterTextField.Get()) text->SetText(Text());
}

void InventoryItemCounter::Update() { Render(); }

void InventoryItemCounter::Add(engine::SceneObject* subject, int amount) {
    Bind();
    // Stops a count that might otherwise hide and finish the counter while this pickup is still on
    // its way; FlyIn restarts it on arrival.
    StopRoutine(countRoutine);
    countRoutine = {};
    StartRoutine(FlyIn(engine::Handle<InventoryItemCounter>(this), engine::Handle<engine::SceneObject>(subject), amount));
}

void InventoryItemCounter::RestartCount() {
    StopRoutine(countRoutine);
    countRoutine = StartRoutine(Count());
}

// Works through handles because the counter and the icon may each go during a wait. A missing icon
// skips the tweens, yet the amount is still added after the fixed wait.
engine::Routine InventoryItemCounter::FlyIn(engine::Handle<InventoryItemCounter> self,
                                            engine::Handle<engine::SceneObject> subject, int amount) {
    engine::TweenManager& tweens = engine::Runtime::Current().Tweens();
    if (engine::SceneObject* object = subject.Get()) {
        object->localScale = engine::Vector3(1.0f);
        co_await engine::WaitForTween(tweens.PunchScale(object, engine::Vector3(0.5f), 0.3f, 10, 1.0f));
    }
    InventoryItemCounter* counter = self.Get();
    if (!counter) co_return;
    if (AnimatedWidget* widget = counter->animatedWidget.Get()) widget->Show();
    if (engine::SceneObject* node = counter->visual.Get()) node->SetActive(true);
    Sound(counter->soundpathCollectableCollected);
    if (engine::SceneObject* object = subject.Get())
        if (engine::SceneObject* target = counter->tweenTarget.Get())
            UiFlight::Fly(*object, *target, 1.5f, engine::Ease::InQuad, engine::Ease::InQuint);
    // The icon flies for 1.5 seconds; waiting 1.3 and then shrinking for 0.3 lets the shrink
    // overlap the end of the flight.
    co_await engine::WaitForSeconds{1.3f};
    if (engine::SceneObject* object = subject.Get())
        co_await engine::WaitForTween(tweens.Scale(object, 0.0f, 0.3f).SetEase(engine::Ease::InBack).SetTarget(object));
    if (!(counter = self.Get())) co_return;
    counter->RestartCount();
    // Count reads targetAddValue again on each frame of its gathering, so an amount added after
    // the restart is still taken in.
    counter->targetAddValue += static_cast<float>(amount);
    const auto& world = World::Instance();
    const InventorySettings* settings = InventorySettings::Instance();
    const auto* pool = settings && counter->ItemType ? settings->GetDataForType(counter->ItemType->InventoryType) : nullptr;
    // Unless the pool lets rewards overflow, the pending amount is cut to the room left: with a
    // maximum of 50 and 45 counted, a target of 8 becomes 5.
    if (world && counter->ItemType && !(pool && pool->AllowOverflowByRewards)) {
        const float room = static_cast<float>(world->Inventory.GetMaxSize(counter->ItemType->InventoryType)) -
                           counter->countedValue;
        counter->targetAddValue = std::min(counter->targetAddValue, room);
    }
    if (engine::SceneObject* object = subject.Get()) engine::SceneObject::Destroy(object);
}

engine::Routine InventoryItemCounter::Count() {
    // Gathering: the pending amount grows to what has arrived.
    const float start = addValue;
    float mark = std::floor(addValue);
    for (float t = 0.0f; t < addDuration;) {
        t += GetRuntime().Time().DeltaTime();
        addValue = start + (targetAddValue - start) * std::min(1.0f, t / addDuration);
        // A sound marks each frame in which the whole part changes, so a jump over several numbers
        // gives one sound rather than several.
        if (std::floor(addValue) != mark) {
            Sound(soundpathCollectableCount);
            mark = std::floor(addValue);
        }
        co_await engine::NextFrame{};
    }
    addValue = targetAddValue;
    co_await engine::WaitForSeconds{increaseDelay};
    // Transfer: the pending amount moves into the held one.
    const float a = addValue;
    const float c = countedValue;
    mark = std::floor(countedValue);
    for (float t = 0.0f; t < increaseDuration;) {
        t += GetRuntime().Time().DeltaTime();
        const float f = std::min(1.0f, t / increaseDuration);
        // What leaves the pending amount enters the held one, so their sum stays a + c: from 5 and
        // 45, f = 0.4 gives 3 and 47. Lowering targetAddValue too matters when a pickup interrupts
        // the transfer: an arrival of 4 then makes the target 7, and the count ends at 54 if no
        // limit cuts it. Otherwise the 2 already moved would be counted twice.
        addValue = targetAddValue = a * (1.0f - f);
        countedValue = c + a * f;
        if (std::floor(countedValue) != mark) {
            Sound(soundpathCollectableAdd);
            mark = std::floor(countedValue);
        }
        co_await engine::NextFrame{};
    }
    // Sets exact end values, clearing float error and covering an increaseDuration of 0, where the
    // loop does not run.
    addValue = 0.0f;
    targetAddValue = 0.0f;
    countedValue = c + a;
    co_await engine::WaitForSeconds{hideDelay};
    float hideDuration = 0.0f;
    if (AnimatedWidget* widget = animatedWidget.Get()) {
        widget->Hide();
        hideDuration = widget->HideDuration;
    }
    // Gives the widget its HideDuration before the counter is reported as done.
    co_await engine::WaitForSeconds{hideDuration};
    // Must stay the last step, since the listening screen destroys this counter's object in
    // response.
    DoneSignal.Dispatch(this);
}

}  // namespace canopy
