#pragma once
// The language popup, opened from the settings: one button per offered
// language, the one in use marked. A press switches the language at once
// (Localization keeps it for the next run); the close button and the
// background hide the popup.
//
// Nodes: Background, CloseButton, Panel/Languages with the hidden item
// Panel/Languages/Item (a LanguageButtonItem).

#include <memory>
#include <vector>

#include "engine/core/ConnectionGroup.h"
#include "engine/scene/Object.h"
#include "game/ui/lists/AnimatedButtonContainer.h"
#include "game/ui/screens/AbstractPopup.h"
#include "game/ui/screens/LanguageButtonItem.h"

namespace canopy {

class LanguagesScreen : public AbstractPopup<LanguagesScreen> {
public:
    using ButtonContainer = AnimatedButtonContainer<LanguageButtonItem, LanguageData>;

    void UpdateButtons();
    const std::vector<LanguageButtonItem*>& Buttons() const;

    ScreenCategory GetScreenCategory() const override { return ScreenCategory::SETTINGS; }
    std::string GetScreenName() const override { return std::string(ToString(ScreenName::LANGUAGES)); }

protected:
    void BindNodes(engine::UiBinder& bind) override;
    void Awake() override;
    void OnDestroy() override;
    void OnShow() override;
    void OnHide() override { GetSceneObject().SetActive(false); }
    void OnCloseButtonClicked() override;
    void OnBackgroundButtonClicked() override;

private:
    void OnLanguageButtonClicked(const LanguageData& data);

    engine::Handle<LanguageButtonItem> itemTemplate;
    std::unique_ptr<ButtonContainer> buttonsContainer;
    std::vector<LanguageData> buttonsData;
    engine::ConnectionGroup clicks;
};

}  // namespace canopy
