#pragma once
// One character's polaroid in the encyclopedia: met characters show their
// portrait, name and description and open their facts when pressed; a
// character not yet in the world is a silhouette marked "not met yet".
//
// Nodes below the polaroid: Portrait (an image with a Glyph text), Title,
// Description, NotUnlockedYet; an AnimatedButton on the polaroid itself.

#include "engine/core/ScopedConnection.h"
#include "engine/scene/Object.h"
#include "game/core/Signal.h"
#include "game/ui/lists/Listwright/ContainerItem.h"

namespace engine {
class SceneObject;
class Text;
class UiImage;
}  // namespace engine

namespace canopy {

class CharacterType;
class IFactable;

class PolaroidItem : public Listwright::ContainerItem<const CharacterType*> {
public:
    Signal<const IFactable*> FactsButtonClickedSignal;

    // Some character of the world is of the type.
    static bool IsMet(const CharacterType* type);

    void OnSetup(const CharacterType* const& type) override;
    void OnDispose() override {}
    void Refresh();
    bool ShowsMet() const { return met; }

protected:
    void OnDestroy() override { click.Reset(); }

private:
    void Bind();
    void OnClicked();

    bool bound = false;
    bool met = false;
    engine::Handle<engine::UiImage> portrait;
    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::Text> descriptionText;
    engine::Handle<engine::SceneObject> notUnlockedYet;
    engine::ScopedConnection click;
};

}  // namespace canopy
