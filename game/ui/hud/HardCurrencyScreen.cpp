/*
 * Shows the inventory's hard currency less what is still in flight or held back, and animates
 * pickups into the counter. Inventory changes, HoldBack and Release all write TargetAmount to the
 * label at once. TweenReward instead adds to flyingAmount and starts Flight, which moves and
 * destroys the icon, takes its amount off flyingAmount again and counts the label up to the new
 * target. The label's own text serves as the record of what is shown, so the count-up starts by
 * reading it back.
 */
#include "game/ui/hud/HardCurrencyScreen.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/WaitForTween.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/core/EventBus.h"
#include "game/core/RoutineHost.h"
#include "game/economy/ItemType.h"
#include "game/services/Analytics.h"
#include "game/services/AudioMiddleware.h"
#include "game/ui/shop/ShopScreen.h"
#include "game/ui/widgets/AnimatedButton.h"
#include "game/ui/widgets/ItemIconStyle.h"
#include "game/ui/widgets/UiFlight.h"
#include "game/world/World.h"

namespace canopy {

namespace {

// Counts as 0 while there is no world or no hard-currency item type.
int HeldHardCurrency() {
    const auto& world = World::Instance();
    const ItemType* sun = ItemType::HardCurrency();
    return world && sun ? world->Inventory.GetAmount(sun) : 0;
}

}  // namespace

void HardCurrencyScreen::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "soundpathCollectableCollected", soundpathCollectableCollected);
}

void HardCurrencyScreen::BindNodes(engine::UiBinder& bind) {
    addSunButton = bind.Get<AnimatedButton>("Panel/AddButton");
    sunAmount = bind.Get<engine::Text>("Panel/Amount");
    tweenTarget = bind.Node("Panel/Icon");
}

void HardCurrencyScreen::Awake() {
    AbstractScreen<HardCurrencyScreen>::Awake();
    if (AnimatedButton* button = addSunButton.Get()) connections += button->OnClick.Connect(this, &HardCurrencyScreen::OnAddSunClicked);
    connections += EventBus::InventoryChangedSignal.Connect(this, &HardCurrencyScreen::OnInventoryChanged);
    // The label would otherwise keep its authored text until the first inventory change.
    ShowAmount(HeldHardCurrency());
    ShowSunGlyph();
}

void HardCurrencyScreen::ShowSunGlyph() {
    if (const ItemType* sun = ItemType::HardCurrency()) ItemIconStyle::ShowGlyphOn(tweenTarget.Get(), sun->Sprite);
}

// Drops the button and inventory links so that neither calls into a destroyed screen.
void HardCurrencyScreen::OnDestroy() {
    AbstractScreen<HardCurrencyScreen>::OnDestroy();
    connections.Reset();
}

void HardCurrencyScreen::OnShow() { GetSceneObject().SetActive(true); }
void HardCurrencyScreen::OnHide() { GetSceneObject().SetActive(false); }

int HardCurrencyScreen::ShownAmount() const {
    // Only this screen writes the label, but an authored placeholder must not throw.
    const engine::Text* text = sunAmount.Get();
    if (!text) return 0;
    const std::string& shown = text->GetText();
    int value = 0;
    // from_chars leaves value untouched when no number leads the text or the number does not fit,
    // so both cases yield 0; "12 x" yields 12.
    std::from_chars(shown.data(), shown.data() + shown.size(), value);
    return value;
}

void HardCurrencyScreen::ShowAmount(int amount) {
    if (engine::Text* text = sunAmount.Get()) text->SetText(std::to_string(amount));
}

// With 120 held, 20 in flight and 10 held back this is 90. The floor of 0 covers spending that
// takes the inventory below the amounts still kept out.
int HardCurrencyScreen::TargetAmount() const {
    return std::max(0, HeldHardCurrency() - flyingAmount - heldBackAmount);
}

void HardCurrencyScreen::HoldBack(int amount) {
    heldBackAmount += std::max(0, amount);
    ShowAmount(TargetAmount());
}

// Releasing more than is held back stops at 0: with 30 held back, Release(50) leaves 0, not a
// negative amount that would inflate the target. Negative input changes nothing, as in HoldBack.
void HardCurrencyScreen::Release(int amount) {
    heldBackAmount = std::max(0, heldBackAmount - std::max(0, amount));
    ShowAmount(TargetAmount());
}

void HardCurrencyScreen::OnInventoryChanged() { ShowAmount(TargetAmount()); }

void HardCurrencyScreen::OnAddSunClicked() {
    Analytics::Service().DispatchUIShopOpened("Suns in HUD");
    if (OpenShop)
        OpenShop();
    else
        ShopScreen::ShowInScene();
}

// A rise of 250 gives 0.02 / (2 / 250) = 2.5, so the step is 2; a rise of 50 gives 0.5 and is
// lifted to 1. Without that lower bound, Flight would divide by zero.
int HardCurrencyScreen::CountStep(int difference) {
    // In single precision as the counter always did: about a hundredth of the rise.
    const float step = std::floor(SUNCOUNTER_WAITTIME_INSECONDS / (SUNCOUNTER_MAX_TWEENTIME / static_cast<float>(difference)));
    return step < 1.0f ? 1 : static_cast<int>(step);
}

void HardCurrencyScreen::TweenReward(engine::SceneObject* icon, int amount) {
    Show();
    // The same clamped amount goes to Flight, so what is added here is exactly what the flight
    // takes off later.
    flyingAmount += std::max(0, amount);
    RoutineHost::Start(Flight(engine::Handle<HardCurrencyScreen>(this), engine::Handle<engine::SceneObject>(icon),
                              std::max(0, amount)));
}

// The icon and the screen can each vanish during a wait, so both handles are resolved again after
// one. Without an icon the animation is skipped, but the amount is still counted up.
engine::Routine HardCurrencyScreen::Flight(engine::Handle<HardCurrencyScreen> self,
                                           engine::Handle<engine::SceneObject> icon, int amount) {
    engine::TweenManager& tweens = engine::Runtime::Current().Tweens();
    if (engine::SceneObject* object = icon.Get()) {
        object->localScale = engine::Vector3(1.0f);
        tweens.PunchScale(object, engine::Vector3(0.5f), 0.3f, 10, 1.0f);
    }
    co_await engine::NextFrame{};
    engine::SceneObject* object = icon.Get();
    HardCurrencyScreen* screen = self.Get();
    if (object && screen) {
        if (engine::SceneObject* target = screen->tweenTarget.Get())
            UiFlight::Fly(*object, *target, 1.5f, engine::Ease::InQuad, engine::Ease::InQuint);
        // The callback gets its own copy of the path, so it does not depend on the screen still
        // existing.
        const std::string sound = screen->soundpathCollectableCollected;
        // The shrink runs from 1.3 to 1.6 seconds and so overlaps the end of the 1.5 second
        // flight. It is the tween waited on before the icon is destroyed.
        engine::Tween shrink = tweens.Scale(object, 0.0f, 0.3f).SetEase(engine::Ease::InBack).SetDelay(1.3f).SetTarget(object);
        shrink.OnStart([sound] { AudioMiddleware::PlayOneShot(sound, engine::Vector3(0.0f)); });
        co_await engine::WaitForTween(shrink);
    }
    if (engine::SceneObject* flown = icon.Get()) engine::SceneObject::Destroy(flown);
    // The count-up, in steps of about a hundredth of the rise.
    screen = self.Get();
    if (!screen) co_return;
    int current = screen->ShownAmount();
    screen->flyingAmount = std::max(0, screen->flyingAmount - amount);
    // Must follow the lowering of flyingAmount, or the landed amount would still be left out and
    // there would be no rise to count.
    const int end = screen->TargetAmount();
    const int difference = end - current;
    if (difference > 0) {
        const int step = CountStep(difference);
        for (int i = difference / step; i > 0; --i) {
            current += step;
            if (!(screen = self.Get())) co_return;
            // The target is read anew at each step, so spending during the count caps the label.
            screen->ShowAmount(std::min(current, screen->TargetAmount()));
            co_await engine::WaitForSeconds{SUNCOUNTER_WAITTIME_INSECONDS};
        }
    }
    // Supplies the remainder of the division: a rise of 350 has step 3 and 116 steps, which makes
    // 348, and the last 2 appear here. It also settles the label when there was no rise.
    if ((screen = self.Get())) screen->ShowAmount(screen->TargetAmount());
}

}  // namespace canopy
