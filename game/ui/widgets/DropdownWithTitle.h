#pragma once
// A dropdown that reads its title ("Choose a language") until the player
// first opens it: the title stands in the options at the current value
// from the start and leaves them on the first opening.
//
//   { "$type": "DropdownWithTitle", "title": { "text": "Choose", "image": "" } }

#include "engine/core/ScopedConnection.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Dropdown.h"

namespace canopy {

class DropdownWithTitle : public engine::Component {
public:
    engine::Dropdown::OptionData title;

    bool WasNeverSelected() const { return wasNeverSelected; }

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Start() override;
    void OnDestroy() override { selected = {}; }

private:
    void OnSelected();

    bool wasNeverSelected = true;
    engine::Handle<engine::Dropdown> dropdown;
    engine::ScopedConnection selected;
};

}  // namespace canopy
