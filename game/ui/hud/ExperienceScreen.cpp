/*
 * Shows level and experience, and holds back points whose icon is still flying so the bar fills
 * only on arrival. Flight adds the amount to tweeningAmount, UpdateVisual subtracts that sum from
 * the world's experience, and the loop at the end of Flight gives the points back one at a time.
 * The same sum keeps the widget up while points are in flight.
 */
#include "game/ui/hud/ExperienceScreen.h"

#include <algorithm>

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/WaitForTween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/RoutineHost.h"
#include "game/economy/ExperienceLibrary.h"
#include "game/services/AudioMiddleware.h"
#include "game/ui/widgets/AnimatedWidget.h"
#include "game/ui/widgets/UiFlight.h"
#include "game/world/World.h"

namespace canopy {

void ExperienceScreen::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "soundpathCollectableCollected", soundpathCollectableCollected);
}

void ExperienceScreen::BindNodes(engine::UiBinder& bind) {
    widgetObject = bind.Get<AnimatedWidget>("Widget");
    levelTextField = bind.Get<engine::Text>("Widget/Badge/Level");
    progressTextField = bind.Get<engine::Text>("Widget/Bar/Progress");
    barImage = bind.Node("Widget/Bar/Fill");
    tweenTarget = bind.Node("Widget/Badge");
}

void ExperienceScreen::OnShow() {
    if (AnimatedWidget* widget = widgetObject.Get()) widget->Show();
    isScreenOpened = true;
    wasEverShown = true;
    UpdateVisual();
}

void ExperienceScreen::OnHide() {
    // Cleared even while points fly: Flight reads it at the end to decide whether to hide late.
    isScreenOpened = false;
    // At creation the bar goes at once; later it shrinks away.
    if (tweeningAmount <= 0)
        if (AnimatedWidget* widget = widgetObject.Get()) widget->Hide(!wasEverShown);
}

void ExperienceScreen::Update() {
    if (tweeningAmount <= 0) UpdateVisual();
}

float ExperienceScreen::Fill(int shown, int needed) {
    // No requirement, which is also the case without a library, gives a full bar and avoids
    // dividing by zero; 30 of 120 gives 0.25.
    if (needed <= 0) return 1.0f;
    return std::clamp(static_cast<float>(shown) / static_cast<float>(needed), 0.0f, 1.0f);
}

void ExperienceScreen::UpdateVisual() {
    const auto& world = World::Instance();
    if (!world) return;
    // With 120 experience and 15 in flight this shows 105, so the world must already hold the
    // reward when TweenReward is called. The floor covers more being in flight than the world
    // holds.
    const int shown = std::max(0, world->Experience - tweeningAmount);
    const int level = world->ExperienceLevel;
    const ExperienceLibrary* library = ExperienceLibrary::Instance();
    const int needed = library ? library->ExperienceNeededForLevel(level) : 0;
    if (engine::Text* text = levelTextField.Get()) text->SetText(std::to_string(level));
    if (engine::Text* text = progressTextField.Get()) text->SetText(std::to_string(shown) + "/" + std::to_string(needed));
    if (engine::SceneObject* bar = barImage.Get()) bar->localScale = engine::Vector3(Fill(shown, needed), 1.0f, 1.0f);
}

void ExperienceScreen::TweenReward(engine::SceneObject* icon, int amount) {
    if (!IsShowing()) Show();
    RoutineHost::Start(Flight(engine::Handle<ExperienceScreen>(this), engine::Handle<engine::SceneObject>(icon), amount));
}

// Takes handles by value, because the screen or the icon may be destroyed during a wait; each is
// looked up again before its next use.
engine::Routine ExperienceScreen::Flight(engine::Handle<ExperienceScreen> self, engine::Handle<engine::SceneObject> icon,
                                         int amount) {
    engine::TweenManager& tweens = engine::Runtime::Current().Tweens();
    ExperienceScreen* screen = self.Get();
    if (!screen) co_return;
    screen->tweeningAmount += amount;
    if (engine::SceneObject* object = icon.Get()) {
        // Under the screen, where it was on screen (a new icon not yet laid out
        // keeps its place: both parents cover the screen).
        const auto* rect = object->GetComponent<engine::RectTransform>();
        // Read before SetParent, since a new parent can move the icon on screen;
        // PlaceAtScreenPoint then puts it back.
        const engine::Vector2 onScreen = rect ? rect->ScreenCenter() : engine::Vector2(0.0f);
        object->SetParent(&screen->GetSceneObject(), false);
        if (rect && rect->ScreenRect().z > 0.0f) UiFlight::PlaceAtScreenPoint(*object, onScreen);
        object->localScale = engine::Vector3(1.0f);
        co_await engine::WaitForTween(tweens.PunchScale(object, engine::Vector3(0.2f), 0.2f, 10, 1.0f));
    }
    if (engine::SceneObject* object = icon.Get())
        if ((screen = self.Get()) && screen->tweenTarget.Get())
            UiFlight::Fly(*object, *screen->tweenTarget.Get(), 1.6f, engine::Ease::InQuad, engine::Ease::InQuint);
    // The same 1.6 as the flight above, so the punch, the sound and the icon's removal fall on its
    // arrival.
    co_await engine::WaitForSeconds{1.6f};
    if (!(screen = self.Get())) co_return;
    if (AnimatedWidget* widget = screen->widgetObject.Get())
        tweens.PunchScale(&widget->GetSceneObject(), engine::Vector3(0.35f), 0.25f, 10, 1.0f);
    if (engine::SceneObject* object = icon.Get()) engine::SceneObject::Destroy(object);
    AudioMiddleware::PlayOneShot(screen->soundpathCollectableCollected, engine::Vector3(0.0f));
    for (int i = 0; i < amount; ++i) {
        if (!(screen = self.Get())) co_return;
        --screen->tweeningAmount;
        // The sum is shared by all flights: with 5 and 3 points flying, the first to land with 5
        // still leaves 3 and stays in this branch, so the pause and the hiding fall to the later
        // one.
        if (screen->tweeningAmount > 0) {
            screen->UpdateVisual();
        } else {
            co_await engine::WaitForSeconds{2.0f};
            if (!(screen = self.Get())) co_return;
            // OnHide leaves the widget up while points fly, so a hide from that time is asked for
            // again here.
            if (!screen->isScreenOpened) screen->Hide();
            screen->UpdateVisual();
        }
        co_await engine::WaitForSeconds{0.01f};
    }
}

}  // namespace canopy
