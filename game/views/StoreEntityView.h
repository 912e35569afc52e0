#pragma once
// The view of a store. A tap dispatches StaticEntityClickedSignal and plays
// the UI click, in every interaction state.

#include "game/views/StaticEntityView.h"

namespace canopy {

class StoreEntity;
class StoreEntityType;

class StoreEntityView : public StaticEntityView {
public:
    StoreEntity* GetStoreEntity() const;
    const StoreEntityType* GetStoreEntityType() const;

protected:
    void OnClicked() override;
};

}  // namespace canopy
