#include "game/ui/screens/LabelScreen.h"

#include "game/core/AssetReferences.h"
#include "game/services/Audio.h"
#include "game/views/camera/CameraView.h"

namespace canopy {

void LabelScreen::BindNodes(engine::UiBinder& bind) {
    labelTemplate = bind.Get<LabelScreenItem>("Label");
}

Listwright::FastContainer<LabelScreenItem, FloatingLabel>& LabelScreen::Container() {
    if (!container) container.emplace(labelTemplate.Get());
    return *container;
}

const std::vector<LabelScreenItem*>& LabelScreen::Labels() const {
    static const std::vector<LabelScreenItem*> none;
    return container ? container->Items() : none;
}

void LabelScreen::SpawnLabel(const std::string& text, const engine::Vector3& worldPosition, bool playNegativeSound) {
    LabelScreenItem* item = Container().CreateCopy([&](LabelScreenItem* made) { made->Setup({text, worldPosition}); });
    if (item) fadeOuts[item] = item->FadedOutSignal.Connect(this, &LabelScreen::OnFadeOut);
    if (!playNegativeSound) return;
    if (const AssetReferences* references = AssetReferences::Instance())
        Audio::PlayOneShot(references->SoundpathUINegative, worldPosition);
}

void LabelScreen::SpawnLabel(const std::string& text, bool playNegativeSound) {
    CameraView* rig = CameraView::Instance();
    SpawnLabel(text, rig ? rig->GetSceneObject().WorldPosition() : engine::Vector3(0.0f), playNegativeSound);
}

void LabelScreen::OnFadeOut(LabelScreenItem* item) {
    fadeOuts.erase(item);
    Container().DestroyItem(item, true);
}

}  // namespace canopy
