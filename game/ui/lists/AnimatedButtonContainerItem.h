#pragma once
// A list item that carries an animated button and reports each of its
// clicks with the item's current data (ButtonClick). The button is the one
// authored in "button", else the first below the item.

#include "engine/core/ScopedConnection.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "game/ui/lists/Listwright/ContainerEvent.h"
#include "game/ui/lists/Listwright/ContainerItem.h"
#include "game/ui/widgets/AnimatedButton.h"

namespace canopy {

template <class D> class AnimatedButtonContainerItem : public Listwright::ContainerItem<D> {
public:
    engine::Handle<AnimatedButton> button;
    Listwright::ButtonEvent<D> ButtonClick;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override {
        context.ReferenceComponent(fields, "button", button);
    }

protected:
    void Start() override {
        if (!button.Get()) button = this->GetSceneObject().template GetComponentInChildren<AnimatedButton>(true);
        if (AnimatedButton* b = button.Get()) buttonClick = b->OnClick.Connect(this, &AnimatedButtonContainerItem::OnButtonClicked);
    }
    void OnDestroy() override { buttonClick.Reset(); }
    virtual void OnButtonClicked() { ButtonClick.Invoke(this->Data); }

private:
    engine::ScopedConnection buttonClick;
};

}  // namespace canopy
