#pragma once
// The encyclopedia, opened from the HUD's Animals button: a row per fact
// collection with a tile per animal, then a polaroid per character. The
// screen only shows the model and raises its signals; the encyclopedia
// state opens facts and pays rewards. Rows are rebuilt only on the first
// show and when the state asks (Refresh); tiles refresh their counts each
// time they are enabled.
//
// Nodes: Background and Panel/CloseButton (both close), Panel/Scroll (a
// ScrollView) with Content/Collections holding the hidden row
// Content/Collections/Collection (a FactablesCollectionItem) and
// Content/Characters/Polaroids holding the hidden Polaroid (a PolaroidItem).

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ConnectionGroup.h"
#include "engine/scene/Object.h"
#include "game/core/Signal.h"
#include "game/ui/encyclopedia/FactablesCollectionItem.h"
#include "game/ui/encyclopedia/PolaroidItem.h"
#include "game/ui/lists/Listwright/FastContainer.h"
#include "game/ui/screens/AbstractScreen.h"

namespace engine {
class ScrollView;
}

namespace canopy {

class AnimatedButton;
class CharacterType;

class EncyclopediaScreen : public AbstractScreen<EncyclopediaScreen> {
public:
    using RowContainer = Listwright::FastContainer<FactablesCollectionItem, const FactablesCollection*>;
    using PolaroidContainer = Listwright::FastContainer<PolaroidItem, const CharacterType*>;
    static constexpr float SCROLL_SECONDS = 0.2f;

    Signal<const IFactable*> FactsButtonClickedSignal;
    Signal<const FactablesCollection*> CollectRewardButtonClickedSignal;
    Signal<> CloseSignal;

    // The index of the first collection listing the entry; -1 for none.
    static int RowIndexOf(const std::vector<const FactablesCollection*>& collections, const IFactable* entry);

    // The rows from the library's collections, in their order.
    void Refresh() override;
    // Scrolls to the first row listing the entry; nothing when none does.
    void ScrollTo(const IFactable* entry);
    const std::vector<FactablesCollectionItem*>& Rows() const;
    const std::vector<PolaroidItem*>& Polaroids() const;
    engine::ScrollView* Scroll() const { return scrollView.Get(); }

    std::string GetScreenName() const override { return std::string(ToString(ScreenName::ENCYCLOPEDIA)); }

protected:
    void BindNodes(engine::UiBinder& bind) override;
    void Awake() override;
    void OnDestroy() override;
    void OnShow() override;
    void OnHide() override { GetSceneObject().SetActive(false); }

private:
    void MakeContainers();
    void OnRowAdded(FactablesCollectionItem* row);
    void OnRowRemoved(FactablesCollectionItem* row);
    void OnFactsClicked(const IFactable* entry) { FactsButtonClickedSignal.Dispatch(entry); }
    void OnCollectClicked(const FactablesCollection* collection) { CollectRewardButtonClickedSignal.Dispatch(collection); }
    void OnClose() { CloseSignal.Dispatch(); }

    engine::Handle<AnimatedButton> backgroundButton;
    engine::Handle<AnimatedButton> closeButton;
    engine::Handle<engine::ScrollView> scrollView;
    engine::Handle<FactablesCollectionItem> rowTemplate;
    engine::Handle<PolaroidItem> polaroidTemplate;
    std::unique_ptr<RowContainer> rows;
    std::unique_ptr<PolaroidContainer> polaroids;
    engine::ConnectionGroup buttonClicks;
};

}  // namespace canopy
