#pragma once
// One entry's tile in the encyclopedia: its picture, its found facts as
// "found/total" (the pieces of its puzzle), and a button to its facts once
// one of them is known. The tile refreshes whenever it is enabled, so a
// fact found since the last show appears.
//
// Nodes below the tile: Picture (an image with a Glyph text), Count and
// FactsButton (an AnimatedButton). Tiles are named after their entry.

#include <string>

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

class AnimatedButton;
class IFactable;

class FactableItem : public Listwright::ContainerItem<const IFactable*> {
public:
    Signal<const IFactable*> FactsButtonClickedSignal;

    // "found/total", the found facts capped at the total.
    static std::string CountOf(const IFactable& entry);

    void OnSetup(const IFactable* const& entry) override;
    void OnDispose() override {}
    void Refresh();
    std::string CountText() const;
    bool IsFactsButtonVisible() const;

protected:
    void OnEnable() override { Refresh(); }
    void OnDestroy() override { click.Reset(); }

private:
    void Bind();
    void OnFactsClicked() { FactsButtonClickedSignal.Dispatch(Data); }

    bool bound = false;
    engine::Handle<engine::UiImage> pictureImage;
    engine::Handle<engine::Text> countText;
    engine::Handle<engine::SceneObject> factsButton;
    engine::ScopedConnection click;
};

}  // namespace canopy
