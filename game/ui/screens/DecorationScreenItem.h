#pragma once
// One tile of the decoration catalogue: the type's name and picture, its
// price and "placed/max" while unlocked, what it still needs while locked
// (a type with a locked picture then shows that and "?" as its name).
// Dimmed, and not pressable, unless the type can be bought now.
//
// Nodes below the tile: Name, Icon (with a Glyph text), Cost (an
// ImageTextWidget), Required, Amount; a CanvasGroup and an AnimatedButton
// on the tile itself.

#include <string>

#include "engine/scene/Object.h"
#include "game/ui/lists/AnimatedButtonContainerItem.h"

namespace engine {
class CanvasGroup;
class Text;
class UiImage;
}  // namespace engine

namespace canopy {

class DecorationType;
class ImageTextWidget;
class World;

// What a tile shows for a type in a world.
struct DecorationTileState {
    static constexpr float DIMMED = 0.6f;

    std::string Name;
    std::string Sprite;
    bool Locked = false;
    // Empty while unlocked.
    std::string Requirement;
    std::string Amount;
    float Opacity = 1.0f;
    bool Interactable = true;

    static DecorationTileState Of(const DecorationType& type, const World& world);
};

class DecorationScreenItem : public AnimatedButtonContainerItem<const DecorationType*> {
public:
    void OnSetup(const DecorationType* const& type) override;
    void OnDispose() override {}

    const DecorationTileState& State() const { return state; }
    // The price as shown by the cost widget.
    std::string CostText() const;

private:
    void Bind();
    void Show(const DecorationType& type);

    bool bound = false;
    DecorationTileState state;
    engine::Handle<engine::Text> nameText;
    engine::Handle<engine::UiImage> image;
    engine::Handle<ImageTextWidget> costWidget;
    engine::Handle<engine::Text> requiredText;
    engine::Handle<engine::Text> amountText;
    engine::Handle<engine::CanvasGroup> canvasGroup;
};

}  // namespace canopy
