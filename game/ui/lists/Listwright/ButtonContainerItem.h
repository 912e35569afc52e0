#pragma once
// A list item with an engine button inside its template ("button", else the
// first one below the item): each click raises ButtonClicked with the
// item's data.

#include "engine/core/ScopedConnection.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/ui/Button.h"
#include "game/ui/lists/Listwright/ContainerEvent.h"
#include "game/ui/lists/Listwright/ContainerItem.h"

namespace canopy::Listwright {

template <class D> class ButtonContainerItem : public ContainerItem<D> {
public:
    engine::Handle<engine::Button> button;
    ButtonEvent<D> ButtonClicked;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override {
        context.ReferenceComponent(fields, "button", button);
    }

protected:
    void Start() override {
        if (!button.Get()) button = this->GetSceneObject().template GetComponentInChildren<engine::Button>(true);
        if (engine::Button* b = button.Get()) buttonClick = b->onClick.Connect([this] { OnButtonClicked(); });
    }
    void OnDestroy() override { buttonClick.Reset(); }
    virtual void OnButtonClicked() { ButtonClicked.Invoke(this->Data); }

private:
    engine::ScopedConnection buttonClick;
};

}  // namespace canopy::Listwright
