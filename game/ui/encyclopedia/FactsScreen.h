#pragma once
// The facts of one encyclopedia entry over the encyclopedia: its title
// (once every fact is known), its picture with the found facts counted,
// one row per fact (the found ones readable, the others locked), and, when
// the caller allows it, a button to spot a fully known animal in the world.
//
// A saved count may be above the entry's facts (content that lost a fact):
// such an entry counts as fully known, for the title as for the button,
// and the count is left as saved.
//
// Nodes: Background and Panel/CloseButton (both hide), Panel/Title,
// Panel/Entry (a FactableItem), Panel/Facts with the hidden row
// Panel/Facts/Fact (a FactItem), Panel/SpotButton.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ConnectionGroup.h"
#include "engine/scene/Object.h"
#include "game/core/Signal.h"
#include "game/ui/encyclopedia/FactItem.h"
#include "game/ui/lists/Listwright/FastContainer.h"
#include "game/ui/screens/AbstractScreen.h"
#include "game/world/IFactable.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace canopy {

class AnimatedButton;
class FactableItem;

class FactsScreen : public AbstractScreen<FactsScreen> {
public:
    using FactContainer = Listwright::FastContainer<FactItem, FactItemData>;
    static constexpr const char* HIDDEN_TITLE = "???";

    Signal<const IFactable*> SpotClickedSignal;

    static bool IsFullyKnown(const IFactable& entry) { return entry.UnlockedFacts() >= entry.TotalFacts(); }
    static std::string TitleOf(const IFactable& entry);
    // Allowed by the caller, fully known, and an animal the world can stage.
    static bool ShowsSpotButton(const IFactable& entry, bool allowed);
    // One row per fact term, in order; the first UnlockedFacts are found.
    static std::vector<FactItemData> RowsOf(const IFactable& entry);

    void Setup(const IFactable* entry, bool withSpotButton);
    const IFactable* Entry() const { return factable; }
    std::string TitleText() const;
    bool IsSpotButtonVisible() const;
    const std::vector<FactItem*>& Rows() const;

    std::string GetScreenName() const override;

protected:
    void BindNodes(engine::UiBinder& bind) override;
    void Awake() override;
    void OnDestroy() override;
    void OnShow() override;
    void OnHide() override { GetSceneObject().SetActive(false); }

private:
    void OnSpotClicked() { SpotClickedSignal.Dispatch(factable); }

    const IFactable* factable = nullptr;
    engine::Handle<AnimatedButton> backgroundButton;
    engine::Handle<AnimatedButton> closeButton;
    engine::Handle<AnimatedButton> spotButton;
    engine::Handle<engine::Text> titleText;
    engine::Handle<FactableItem> entryItem;
    engine::Handle<FactItem> factTemplate;
    std::unique_ptr<FactContainer> facts;
    engine::ConnectionGroup buttonClicks;
};

}  // namespace canopy
