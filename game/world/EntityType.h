#pragma once
// Base of the entity data assets: what an entity is called, which view
// shows it, and how to make a new entity of the kind.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/core/SerializableType.h"

namespace canopy {

class Entity;

class EntityType : public SerializableType {
public:
    static constexpr const char* RESOURCE_FOLDER = "Entities";

    // A translation term: the entity's display name.
    std::string Title;
    // The template (under content/Templates/) copied to make the entity's view.
    std::string ViewTemplate;
    std::string QuestIcon;
    // A translation term: what the resource finder says about this entity.
    std::string findResourceDialog;

    // A new entity of this kind at the cell; some kinds take the guid instead.
    virtual std::shared_ptr<Entity> CreateEntity(engine::Vector2Int cellPosition, const std::string& guid) const = 0;

    // The term the resource finder shows: findResourceDialog when it has a
    // translation, otherwise the default message.
    std::string FindResourceDialog() const;

    // Every entity type under the resource folder "Entities".
    static std::vector<const EntityType*> All();

    void Read(const nlohmann::json& data, engine::AssetReader& reader) override;
};

}  // namespace canopy
