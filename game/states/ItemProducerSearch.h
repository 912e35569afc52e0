#pragma once
// Where an item comes from: the best place of the world that gives it, and
// the line the guide says about it. Trees first (the fullest water tree for
// water, else a tree growing or able to grow the fruit), then buildings,
// then a hole to plant the right tree in, then a raid; the fail line when
// nothing gives it. Reads the world only, so the finder state and the tests
// share it.

#include <functional>
#include <string>

namespace canopy {

class Entity;
class ItemType;
class World;

class ItemProducerSearch {
public:
    struct Finding {
        // The place to show; none for the fail line or a tree with no hole.
        Entity* entity = nullptr;
        std::string term;
        // The tree type's translated title for "{tree}", when the line names one.
        std::string tree;
        // The line, translated.
        std::string Text() const;
    };

    // Trees in the fog are never chosen; the default asks the views.
    using DiscoveredTest = std::function<bool(const Entity&)>;

    static constexpr const char* FAIL_TERM = "ResourceFinder/FailMessage";

    static Finding Find(const World& world, const ItemType* item, const DiscoveredTest& isDiscovered = {});
    // The first planting hole of the world's areas; none when there is none.
    static Entity* FirstHole(const World& world);

private:
    static bool FromTrees(const World& world, const ItemType* item, const DiscoveredTest& isDiscovered, Finding& found);
    static bool FromStaticEntities(const World& world, const ItemType* item, Finding& found);
    static bool FromPlantableSpot(const World& world, const ItemType* item, Finding& found);
    static bool FromRaids(const World& world, const ItemType* item, Finding& found);
};

}  // namespace canopy
