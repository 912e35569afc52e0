#pragma once
// One collection's row in the encyclopedia: its name, a tile per animal,
// the facts found over them as "found/total", the Suns it pays and, once
// every fact is found, the button that collects them; after that a
// "collected" mark. The row refreshes whenever it is enabled.
//
// Nodes below the row: Name, Pieces, Reward, CollectButton, Collected and
// Animals with the hidden tile Animals/Animal (a FactableItem).

#include <memory>
#include <string>

#include "engine/core/ConnectionGroup.h"
#include "engine/scene/Object.h"
#include "game/core/Signal.h"
#include "game/ui/encyclopedia/FactableItem.h"
#include "game/ui/lists/Listwright/ContainerItem.h"
#include "game/ui/lists/Listwright/FastContainer.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace canopy {

class FactablesCollection;

class FactablesCollectionItem : public Listwright::ContainerItem<const FactablesCollection*> {
public:
    using TileContainer = Listwright::FastContainer<FactableItem, const IFactable*>;
    enum class Look { Progress, Collectable, Collected };

    Signal<const IFactable*> FactsButtonClickedSignal;
    Signal<const FactablesCollection*> CollectRewardButtonClickedSignal;

    // Collected once paid (whatever the counts say since), else collectable
    // when every fact is found.
    static Look LookOf(const FactablesCollection& collection);

    void OnSetup(const FactablesCollection* const& collection) override;
    void OnDispose() override {}
    void Refresh();
    Look CurrentLook() const { return look; }
    std::string PiecesText() const;
    const std::vector<FactableItem*>& Tiles() const;

protected:
    void OnEnable() override { Refresh(); }
    void OnDestroy() override { connections.Reset(); }

private:
    void Bind();
    void OnTileAdded(FactableItem* tile);
    void OnTileRemoved(FactableItem* tile) { tile->FactsButtonClickedSignal.RemoveListener(this, &FactablesCollectionItem::OnFactsClicked); }
    void OnFactsClicked(const IFactable* entry) { FactsButtonClickedSignal.Dispatch(entry); }
    void OnCollectClicked() { CollectRewardButtonClickedSignal.Dispatch(Data); }

    bool bound = false;
    Look look = Look::Progress;
    engine::Handle<engine::Text> nameText;
    engine::Handle<engine::Text> piecesText;
    engine::Handle<engine::Text> rewardText;
    engine::Handle<engine::SceneObject> collectButton;
    engine::Handle<engine::SceneObject> collectedMark;
    engine::Handle<FactableItem> tileTemplate;
    std::unique_ptr<TileContainer> tiles;
    engine::ConnectionGroup connections;
};

}  // namespace canopy
