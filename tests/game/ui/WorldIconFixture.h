/*
 * Builds a working world icon overlay for tests from JSON written in code. IconNode describes one
 * scene node, and MakeWorldIconScreen nests such nodes into a tree, registers the tree as a
 * template, instantiates it under the caller's canvas and returns the screen component after
 * showing it. The returned pointer refers to a component in the scene, so it is good only as long
 * as that scene object lives.
 */
#pragma once
// A world icon overlay built from a small template of the tests' own: the
// six item templates with the nodes the icons look for.

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateLibrary.h"
#include "game/ui/worldicons/WorldIconScreen.h"

namespace ui_game_test {

// Describes one node in the form the template library reads. The components argument must be a
// JSON array, since inserting into a null value throws; pass json::array() for a node without
// components of its own.
inline nlohmann::json IconNode(const std::string& name, nlohmann::json components,
                               nlohmann::json children = nlohmann::json::array()) {
    // The RectTransform goes in front of the given components, so a list of Image and
    // AnimatedButton becomes RectTransform, Image, AnimatedButton. The parameter is a copy, so the
    // caller's list stays as it was.
    components.insert(components.begin(), nlohmann::json{{"$type", "RectTransform"}});
    return {{"name", name}, {"components", components}, {"children", children}};
}

// The overlay under the canvas, shown, with the mask None.
inline canopy::WorldIconScreen* MakeWorldIconScreen(engine::Runtime& runtime, engine::SceneObject* canvas) {
    using nlohmann::json;
    const auto Node = [](const std::string& name, json components, json children = json::array()) {
        return IconNode(name, std::move(components), std::move(children));
    };
    // Names and nesting matter here, as nodes are looked up by path. The characterImages entry of
    // RaidNodeIcon says InProgress/Crew/Maraja, which must match the nodes nested below that icon;
    // rename or move one and the other has to follow.
    const json icons = Node(
        "Icons", json::array(),
        {Node("GenericIcon", {{{"$type", "GenericWorldIcon"}}},
              {Node("Image", {{{"$type", "Image"}}, {{"$type", "AnimatedButton"}}}), Node("Checkmark", json::array())}),
         Node("JobStatusIcon", {{{"$type", "JobStatusWorldIcon"}, {"worldIconType", 65}}},
              {Node("InProgress", json::array(),
                    {Node("Filler", {{{"$type", "Image"}, {"fillMethod", "Horizontal"}}}),
                     Node("Timer", {{{"$type", "Text"}}})}),
               Node("Done", json::array())}),
         Node("OrderIcon", {{{"$type", "OrderWorldIcon"}}}),
         Node("RaidNodeIcon",
              {{{"$type", "RaidNodeWorldIcon"},
                {"worldIconType", 24},
                {"characterImages", {{{"image", "InProgress/Crew/Maraja"}, {"sprite", "Icons/Characters/Maraja"}}}}}},
              {Node("Button", {{{"$type", "Image"}}, {{"$type", "AnimatedButton"}}}),
               Node("InProgress", json::array(),
                    {Node("Filler", {{{"$type", "Image"}, {"fillMethod", "Horizontal"}}}),
                     Node("Timer", {{{"$type", "Text"}}}),
                     Node("Crew", json::array(),
                          {Node("Maraja", {{{"$type", "Image"}}}, {Node("Letter", {{{"$type", "Text"}, {"text", "M"}}})})})}),
               Node("Done", json::array())}),
         Node("RaidIcon", {{{"$type", "RaidWorldIcon"}}},
              {Node("Button", {{{"$type", "Image"}}, {{"$type", "AnimatedButton"}}}), Node("WithIcon", json::array()),
               Node("WithoutIcon", json::array())}),
         Node("WaterIcon", {{{"$type", "WaterWorldIcon"}}})});
    // Registration has to come before Instantiate, which finds the template under the same name.
    // The WorldIconScreen component sits on the template's root node, so GetComponent on the new
    // object finds it.
    runtime.Templates().Add("Tests/WorldIcons", Node("WorldIcons", {{{"$type", "WorldIconScreen"}}}, {icons}));
    auto* screen = runtime.Templates().Instantiate("Tests/WorldIcons", canvas)->GetComponent<canopy::WorldIconScreen>();
    screen->Show();
    return screen;
}

}  // namespace ui_game_test
