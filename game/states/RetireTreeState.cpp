/*
 * Swaps a retired tree for a hole and pays experience for it. The panel opens only for a tree that
 * has a type; its clear button leads through OnClearClicked to ClearTree, which is static and uses
 * nothing of the state. The tree lookup and the listening for ways to leave come from the base
 * class.
 */
#include "game/states/RetireTreeState.h"

#include <memory>

#include "game/core/AssetReferences.h"
#include "game/economy/Collectable.h"
#include "game/economy/CollectableGroup.h"
#include "game/economy/ExperienceReward.h"
#include "game/services/Analytics.h"
#include "game/ui/panels/RetireTreeScreen.h"
#include "game/world/Forest.h"
#include "game/world/ForestGraph.h"
#include "game/world/HoleEntityType.h"
#include "game/world/Tile.h"
#include "game/world/TreeEntity.h"
#include "game/world/TreeType.h"

namespace canopy {

namespace {

// The pickups share one group and are collected in the loop that creates them, so the player has
// nothing to tap.
void PayExperience(int amount, const engine::Vector3& position) {
    const auto group = std::make_shared<CollectableGroup>();
    for (const auto& pickup : Collectable::CreateCollectables(std::make_shared<ExperienceReward>(amount), position, group))
        pickup->Collect(true);
}

}  // namespace

void RetireTreeState::OnActivate() {
    TreeEntity* tree = ReadTree();
    if (RetireTreeScreen* screen = RetireTreeScreen::Instance(); screen && tree && tree->Type) {
        screen->Setup(*tree->Type, TargetOf(*tree));
        screenClicks += screen->BackClickSignal.Connect([this] { ReturnToDefault(); });
        screenClicks += screen->ClearClickSignal.Connect(this, &RetireTreeState::OnClearClicked);
        screen->Show();
    }
    // Runs even when no panel was shown, so the state can still be left.
    ListenToLeave();
}

void RetireTreeState::OnDeactivate() {
    if (RetireTreeScreen* screen = RetireTreeScreen::Existing()) screen->Hide();
    screenClicks.Reset();
    StopListening();
}

void RetireTreeState::OnClearClicked() {
    if (TreeEntity* tree = Tree()) ClearTree(*tree);
    ReturnToDefault();
}

void RetireTreeState::ClearTree(TreeEntity& tree) {
    // Dispose may drop the last other owner while the method still holds a plain reference, so
    // this pointer keeps the tree alive until the end. The tree must already be owned by a
    // shared_ptr.
    const auto keepAlive = tree.shared_from_this();
    Forest* forest = tree.Forest();
    const TreeType* type = tree.Type;
    const engine::Vector2Int cell = tree.CellPosition;
    const AssetReferences* references = AssetReferences::Instance();
    // The area's view makes the hole's view as it joins.
    if (forest && references && references->HoleEntityType)
        forest->AddEntity(std::dynamic_pointer_cast<GridEntity>(references->HoleEntityType->CreateEntity(cell, "")));
    if (type) PayExperience(type->RetirementExperience, tree.WorldPosition());
    Analytics::Service().DispatchTreeRetired(type);
    // Read along with forest and cell before Dispose, so that nothing below has to ask the
    // disposed tree.
    const bool hidFoliage = type && type->HidesFoilages;
    tree.Dispose();
    if (!hidFoliage || !forest || !forest->Graph) return;
    if (Tile* tile = forest->Graph->GetTile(cell)) tile->ShowFoilage = true;
    forest->UpdateFertility();
}

}  // namespace canopy
