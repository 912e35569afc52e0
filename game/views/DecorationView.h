#pragma once
// The scene view of one decoration, the root of its view template. Linked
// to its record through a lookup, so placement finds the view of a placed
// decoration. A touch bounces it and raises DecorationStartLongClicked; a
// long press raises DecorationLongClicked unless the camera is being
// dragged. Its character spots stay off until the decoration is placed.
// A kind may carry its own placement dialog, played when a new one of the
// kind has been placed (not when one is moved).
//
// Authored field: "placementDialog" (path of an object of the template
// with a DialogComponent; optional).

#include <unordered_map>

#include "engine/core/ConnectionGroup.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class BoxCollider;
class SceneObject;
}  // namespace engine

namespace canopy {

class Decoration;
class DialogComponent;

class DecorationView : public engine::Component {
public:
    // Scene layer of placed decorations.
    static constexpr int DECORATION_LAYER = 16;

    Decoration* GetDecoration() const { return decoration; }
    DialogComponent* PlacementDialog() const { return placementDialog.Get(); }
    // Links the record to this view and turns the spots off; a record that
    // already has a view stays with it (logged).
    bool LinkModel(Decoration* record);
    static DecorationView* FindView(const Decoration* record);
    engine::BoxCollider* BoxCollider();

    void EnableCharacterSpots() { SetCharacterSpots(true); }
    void DisableCharacterSpots() { SetCharacterSpots(false); }
    // The object and all below it on the layer.
    static void SetLayerOfTree(engine::SceneObject& root, int layer);

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

    // The handlers of the view's clicker and of the camera; public for the tests.
    void OnTouchDown();
    void OnLongClick();
    void OnCameraDragged();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SetCharacterSpots(bool on);
    void CompleteTweens();

    engine::Handle<DialogComponent> placementDialog;
    Decoration* decoration = nullptr;
    engine::Handle<engine::BoxCollider> boxCollider;
    engine::ConnectionGroup connections;
    static inline std::unordered_map<const Decoration*, DecorationView*> viewDictionary;
};

}  // namespace canopy
