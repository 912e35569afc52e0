#pragma once
// The view of an entity placed by hand in a scene, identified by its
// authored guid. Every view registers itself by guid when it is created.

#include <string>
#include <vector>

#include "game/views/JobEntityView.h"

namespace canopy {

class StaticEntity;
class StaticEntityType;

class StaticEntityView : public JobEntityView {
public:
    std::string guid;
    const StaticEntityType* type = nullptr;

    StaticEntity* GetStaticEntity() const;

    // The view registered under the guid; logs a warning when none is.
    static StaticEntityView* FindView(const std::string& guid);
    // Every view registered so far, in registry order.
    static const std::vector<StaticEntityView*>& StaticEntityViews() { return views; }

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline std::vector<StaticEntityView*> views;
};

}  // namespace canopy
