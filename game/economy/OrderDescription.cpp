/*
 * Loads authored speakers and their lines from JSON, and later turns one randomly drawn term of a
 * loaded record into translated text.
 */
#include "game/economy/OrderDescription.h"

#include "engine/runtime/Runtime.h"
#include "game/core/IListExtension.h"
#include "game/services/Localization.h"
#include "game/world/CharacterType.h"

namespace canopy {

std::string OrderDescription::Text() const {
    if (descriptions.empty()) return {};
    const std::string term = IListExtension::Random(descriptions, engine::Runtime::Current().GetRandom());
    // An empty term gives empty text without a translation lookup.
    return term.empty() ? std::string() : Localization::GetTranslation(term);
}

// A bad text is reported and skipped while its record stays in the list, so a loaded record may
// hold fewer lines than authored, or none.
void OrderDescription::ReadList(const nlohmann::json& data, const char* field, engine::AssetReader& reader,
                                std::vector<OrderDescription>& out) {
    reader.Records(data, field, "a list of {\"character\", \"descriptions\"} records",
                   "a {\"character\", \"descriptions\"} record", out,
                   [&](const nlohmann::json& entry, const std::string& name, OrderDescription& record) {
                       // A missing or null list means no lines and raises no error.
                       if (const auto texts = entry.find("descriptions"); texts != entry.end() && !texts->is_null()) {
                           if (!texts->is_array()) {
                               reader.Error(name + ".descriptions", "expected a list of translation terms");
                           } else {
                               // Entries are checked one by one, so a wrong one does not cost the
                               // valid terms around it.
                               for (const auto& text : *texts) {
                                   if (text.is_string())
                                       record.descriptions.push_back(text.get<std::string>());
                                   else
                                       reader.Error(name + ".descriptions", "expected a translation term");
                               }
                           }
                       }
                       reader.Reference(entry, "character", record.character);
                   });
}

}  // namespace canopy
