#pragma once
// Who speaks an order and the lines they may say: an authored record of the
// order settings.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetReader.h"

namespace canopy {

class CharacterType;

struct OrderDescription {
    const CharacterType* character = nullptr;
    // Translation terms.
    std::vector<std::string> descriptions;

    const CharacterType* Character() const { return character; }
    // One of the lines, drawn uniformly and translated; empty without lines.
    std::string Text() const;

    // Reads the authored list data[field] of {"character": "<guid>",
    // "descriptions": ["<term>", ...]} into out, sized before any reference
    // is registered; out must stay where it is until they are resolved.
    static void ReadList(const nlohmann::json& data, const char* field, engine::AssetReader& reader,
                         std::vector<OrderDescription>& out);
};

}  // namespace canopy
