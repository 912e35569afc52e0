#pragma once
// The earliest experience level at which each part of the content can be
// reached by a player who spends no hard currency: when a progression key
// can first be set, an item first be had, a job first be done, a quest
// first start and finish, an orderer first place orders. Levels start at 1;
// NEVER means nothing in the content leads there.
//
// Everything is worked out together, since each depends on the others (a
// job needs items, items come from jobs, keys come from jobs and quests and
// open items and quests), by lowering the levels until they settle.
//
// Who sets and who needs a key is gathered from the data assets and from
// the scene and template files (the components in KEY_FIELDS, trigger
// dialogs among them); keys set some other way go in through AddKeySetter.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/ProgressionKey.h"

namespace engine {
class Asset;
}

namespace canopy {
class ItemType;
class JobType;
class OrdererEntityType;
class QuestType;
class ResourceConverterEntityType;
class StaticEntityType;
}  // namespace canopy

namespace testing_support {

class ContentLevels {
public:
    static constexpr int NEVER = 1000000;

    // A component field of a scene or template that names a key.
    struct KeyField {
        std::string Type;
        std::string Field;
        bool Sets = false;
        // For a setter: the field of the same component whose key it waits for.
        std::string Gate;
    };
    static const std::vector<KeyField> KEY_FIELDS;

    struct File {
        std::string Name;
        nlohmann::json Data;
    };
    // Who names a key, for messages.
    struct KeyUse {
        std::string Key;
        std::string Where;
    };

    ContentLevels(std::vector<const engine::Asset*> assets, const std::vector<File>& scenesAndTemplates);

    // A setter the assets and scenes do not show; level gives its earliest level.
    void AddKeySetter(const std::string& key, const std::string& where, std::function<int()> level);
    // Lowers every level until nothing changes.
    void Settle();

    const std::vector<const engine::Asset*>& Assets() const { return assets; }
    template <class T> std::vector<const T*> AllOf() const;

    const std::vector<KeyUse>& KeyRequirers() const { return requirers; }
    const std::vector<KeyUse>& KeySetters() const { return setterUses; }

    int Key(const canopy::ProgressionKey& key) const;
    // The item is available (level, key, recipe) and some source pays or makes it.
    int Item(const canopy::ItemType* item) const;
    // The item type's own availability: level, key and recipe items.
    int Available(const canopy::ItemType* item) const;
    int Job(const canopy::JobType* job) const;
    // Every stage of the entity type is done.
    int FinalStage(const canopy::StaticEntityType* type) const;
    int QuestStart(const canopy::QuestType* quest) const;
    int QuestDone(const canopy::QuestType* quest) const;
    // The orderer has a slot and is built.
    int OrdererOpen(const canopy::OrdererEntityType* orderer) const;
    // ...and an order of it can be filled.
    int Orders(const canopy::OrdererEntityType* orderer) const;
    // The level a quest needs for what it asks of one requirement.
    int Asked(const canopy::QuestType& quest, std::size_t requirement) const;

    // "Label (guid)" from the catalogue, else the guid.
    std::string KeyName(const std::string& guid) const;

private:
    struct Source {
        const canopy::ItemType* Item;
        std::function<int()> Level;
    };
    struct Setter {
        std::string Key;
        std::function<int()> Level;
    };

    void GatherAssetKeys();
    void GatherSceneKeys(const File& file);
    void GatherItemSources();
    void Require(const canopy::ProgressionKey& key, const std::string& where);
    void Set(const canopy::ProgressionKey& key, const std::string& where, std::function<int()> level);
    void Pays(const canopy::ItemType* item, std::function<int()> level);
    int Available(const canopy::ItemType* item, int depth) const;
    int JobOwnLevel(const canopy::JobType* job) const;
    // One round of lowering; true when something changed.
    bool Lower();

    std::vector<const engine::Asset*> assets;
    std::vector<KeyUse> requirers;
    std::vector<KeyUse> setterUses;
    std::vector<Setter> setters;
    std::vector<Source> sources;
    std::map<const canopy::JobType*, const canopy::JobType*> previousStage;
    std::map<const canopy::JobType*, const canopy::JobType*> treeOfFruit;  // fruit job -> the tree's grow job
    const canopy::ProgressionKey* raidsKey = nullptr;

    std::map<std::string, int> keys;
    std::map<const canopy::ItemType*, int> items;
    std::map<const canopy::JobType*, int> jobs;
    std::map<const canopy::QuestType*, int> questsDone;
};

template <class T> std::vector<const T*> ContentLevels::AllOf() const {
    std::vector<const T*> found;
    for (const engine::Asset* asset : assets)
        if (const T* typed = dynamic_cast<const T*>(asset)) found.push_back(typed);
    return found;
}

}  // namespace testing_support
