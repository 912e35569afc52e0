#pragma once
// The view of a resource converter. A tap dispatches
// StaticEntityClickedSignal and plays the UI click, in every state.

#include "game/views/StaticEntityView.h"

namespace canopy {

class ResourceConverterEntity;

class ResourceConverterEntityView : public StaticEntityView {
public:
    ResourceConverterEntity* GetResourceConverterEntity() const;

protected:
    void OnClicked() override;
};

}  // namespace canopy
