#pragma once
// Short texts that float over a point of the world: refusals and lock
// reasons raised at the place of the action. Labels appear whether or not
// the screen counts as shown; several may float at once. In the late pass
// the screen moves each label to its world point and, in the order they
// came, lifts a label above the earlier ones it would cover, so two labels
// at one place read one above the other.
//
// The label template is the node "Label" below the screen.

#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/core/ScopedConnection.h"
#include "engine/scene/Object.h"
#include "game/ui/screens/AbstractScreen.h"
#include "game/ui/lists/Listwright/FastContainer.h"
#include "game/ui/screens/LabelScreenItem.h"

namespace canopy {

class LabelScreen : public AbstractScreen<LabelScreen> {
public:
    // A label at the world point; the negative UI sound once when asked.
    void SpawnLabel(const std::string& text, const engine::Vector3& worldPosition, bool playNegativeSound);
    // The same at the camera rig's position.
    void SpawnLabel(const std::string& text, bool playNegativeSound);

    const std::vector<LabelScreenItem*>& Labels() const;

    std::string GetScreenName() const override { return "NONE"; }

protected:
    void BindNodes(engine::UiBinder& bind) override;
    void Start() override { Container(); }
    void LateUpdate() override;
    void OnShow() override {}
    void OnHide() override {}

private:
    void OnFadeOut(LabelScreenItem* item);
    Listwright::FastContainer<LabelScreenItem, FloatingLabel>& Container();

    engine::Handle<LabelScreenItem> labelTemplate;
    std::optional<Listwright::FastContainer<LabelScreenItem, FloatingLabel>> container;
    std::unordered_map<LabelScreenItem*, engine::ScopedConnection> fadeOuts;
};

}  // namespace canopy
