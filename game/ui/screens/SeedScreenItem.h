#pragma once
// A plain seed row (title, seed picture, owned count) for a list of tree
// kinds. The seed panel uses draggable tiles instead; this row is kept for
// lists that only show seeds.
//
// Nodes below the row: Image, Title, Counter.

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "game/core/Signal.h"
#include "game/ui/lists/Listwright/ContainerItem.h"

namespace engine {
class Text;
class UiImage;
}  // namespace engine

namespace canopy {

class TreeType;

class SeedScreenItem : public Listwright::ContainerItem<const TreeType*> {
public:
    static inline Signal<const TreeType*, engine::Vector2> DroppedSignal;

    void OnSetup(const TreeType* const& type) override;
    void OnDispose() override {}

private:
    engine::Handle<engine::UiImage> seedImage;
    engine::Handle<engine::Text> titleTextField;
    engine::Handle<engine::Text> counterTextField;
};

}  // namespace canopy
