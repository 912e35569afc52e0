#pragma once
// The small trees of an entry's picture with its three piece sets, as the
// encyclopedia's tiles, the facts screen and the fact reveal bind them.

#include <string>

#include "tests/game/ui/HudFixture.h"

namespace puzzle_test {

using hud_test::Image;
using hud_test::Label;
using hud_test::Node;
using nlohmann::json;

inline json PieceSet(const std::string& name, int pieces) {
    json children = json::array();
    for (int i = 1; i <= pieces; ++i) children.push_back(Node("Piece" + std::to_string(i), {Image()}));
    return Node(name, {{{"$type", "FactableItemPuzzleSet"}}}, children);
}

// The picture with its glyph text, the sets and any further children.
inline json PuzzlePicture(json more = json::array()) {
    json children = {Label("Glyph"), PieceSet("Duo", 2), PieceSet("Triple", 3), PieceSet("Quatro", 4)};
    for (json& child : more) children.push_back(std::move(child));
    return Node("Picture", {Image()}, children);
}

}  // namespace puzzle_test
