#pragma once
// The view of a resource converter. A tap dispatches
// StaticEntityClickedSignal and plays the UI click, in every state. While
// an item waits finished in its queue, a world icon of that item offers it
// (a tap on the icon is a tap on the converter).

#include <cstdint>

#include "engine/core/ScopedConnection.h"
#include "engine/scene/Object.h"
#include "game/views/StaticEntityView.h"

namespace canopy {

class GenericWorldIcon;
class ResourceConverterEntity;

class ResourceConverterEntityView : public StaticEntityView {
public:
    ResourceConverterEntity* GetResourceConverterEntity() const;

    GenericWorldIcon* WorldIcon() const { return worldIcon.Get(); }

protected:
    void OnUpdate() override;
    void OnClicked() override;
    void OnDestroy() override;

private:
    void CreateIcon(const std::string& sprite);

    engine::Handle<GenericWorldIcon> worldIcon;
    engine::ScopedConnection iconClick;
};

}  // namespace canopy
