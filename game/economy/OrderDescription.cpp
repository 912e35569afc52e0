#include "game/economy/OrderDescription.h"

#include "engine/runtime/Runtime.h"
#include "game/core/IListExtension.h"
#include "game/services/Localization.h"
#include "game/world/CharacterType.h"

namespace canopy {

std::string OrderDescription::Text() const {
    if (descriptions.empty()) return {};
    const std::string term = IListExtension::Random(descriptions, engine::Runtime::Current().GetRandom());
    return term.empty() ? std::string() : Localization::GetTranslation(term);
}

void OrderDescription::ReadList(const nlohmann::json& data, const char* field, engine::AssetReader& reader,
                                std::vector<OrderDescription>& out) {
    out.clear();
    if (!engine::AssetReader::Has(data, field)) return;
    const nlohmann::json& list = data[field];
    if (!list.is_array()) {
        reader.Error(field, "expected a list of {\"character\", \"descriptions\"} records");
        return;
    }
    out.resize(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& entry = list[i];
        const std::string name = std::string(field) + "[" + std::to_string(i) + "]";
        if (!entry.is_object()) {
            reader.Error(name, "expected a {\"character\", \"descriptions\"} record");
            continue;
        }
        if (const auto texts = entry.find("descriptions"); texts != entry.end() && !texts->is_null()) {
            if (!texts->is_array()) {
                reader.Error(name + ".descriptions", "expected a list of translation terms");
            } else {
                for (const auto& text : *texts) {
                    if (text.is_string())
                        out[i].descriptions.push_back(text.get<std::string>());
                    else
                        reader.Error(name + ".descriptions", "expected a translation term");
                }
            }
        }
    }
    // Only now, with the list at its final size, may the reader keep slots into it.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].is_object()) reader.Reference(list[i], "character", out[i].character);
}

}  // namespace canopy
