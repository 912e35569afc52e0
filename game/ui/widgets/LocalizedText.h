#pragma once
// Puts the translation of its term into the Text on its object when it is
// created, and again whenever the language changes: static captions
// authored in a scene, such as the intro's cards.

#include <string>

#include "engine/core/ScopedConnection.h"
#include "engine/scene/Component.h"

namespace canopy {

class LocalizedText : public engine::Component {
public:
    std::string term;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Awake() override;
    void OnDestroy() override { languageChanged.Reset(); }

private:
    void Translate();

    engine::ScopedConnection languageChanged;
};

}  // namespace canopy
