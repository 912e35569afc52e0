#pragma once
// A small world for the order, orderer, converter and store tests: item
// types of exact values, order settings, a speaker, and the data assets of
// the buildings, each written by the test and loaded.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/economy/ItemType.h"
#include "game/economy/OrdererSettingsType.h"
#include "game/world/CharacterType.h"
#include "game/world/World.h"
#include "support/WorldFixture.h"

namespace orders_test {

struct OrdersWorld {
    OrdersWorld() { t.MakeWorld(3, 3); }

    std::string NextGuid() {
        char text[40];
        std::snprintf(text, sizeof text, "dddddddd-0000-4000-8000-%012d", ++guids);
        return text;
    }

    // Items/<name>, worth exactly value (above 0), with the extra fields.
    const canopy::ItemType* Item(const std::string& name, int value, nlohmann::json fields = nlohmann::json::object()) {
        fields["$type"] = "ItemType";
        fields["guid"] = NextGuid();
        if (value > 0) fields["OverrideHardCurrencyValue"] = value;
        return t.Asset<canopy::ItemType>("Items/" + name, fields);
    }
    // An item worth nothing: no production time, no base value, no recipe.
    const canopy::ItemType* FreeItem(const std::string& name) {
        return Item(name, 0, {{"TimeToProduce", 0}});
    }

    static nlohmann::json Guids(const std::vector<const canopy::ItemType*>& items) {
        nlohmann::json list = nlohmann::json::array();
        for (const auto* item : items) list.push_back(item ? item->Guid() : std::string());
        return list;
    }

    // Orders/Settings<n> offering the items.
    const canopy::OrdererSettingsType* Settings(const std::vector<const canopy::ItemType*>& items,
                                                nlohmann::json fields = nlohmann::json::object()) {
        fields["$type"] = "OrdererSettingsType";
        fields["guid"] = NextGuid();
        fields["AvailableItems"] = Guids(items);
        return t.Asset<canopy::OrdererSettingsType>("Orders/Settings" + std::to_string(++settings), fields);
    }

    const canopy::CharacterType* Speaker() {
        if (!speaker)
            speaker = t.Asset<canopy::CharacterType>("Characters/Guide", {{"$type", "CharacterType"}, {"guid", NextGuid()}});
        return speaker;
    }

    // One description record spoken by the speaker.
    nlohmann::json Descriptions() { return {{{"character", Speaker()->Guid()}, {"descriptions", {"Orders/Test/01"}}}}; }

    // Writes any data asset under the path and loads it.
    template <class T> const T* Asset(const std::string& path, const std::string& type, nlohmann::json fields) {
        fields["$type"] = type;
        fields["guid"] = NextGuid();
        return t.Asset<T>(path, fields);
    }

    canopy::World& world() { return *t.world; }

    testing_support::WorldFixture t;
    const canopy::CharacterType* speaker = nullptr;
    int guids = 0;
    int settings = 0;
};

}  // namespace orders_test
