#include "game/views/StaticEntityView.h"

#include <algorithm>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneReadContext.h"
#include "game/world/StaticEntity.h"
#include "game/world/StaticEntityType.h"

namespace canopy {

StaticEntity* StaticEntityView::GetStaticEntity() const { return dynamic_cast<StaticEntity*>(GetEntity()); }

StaticEntityView* StaticEntityView::FindView(const std::string& viewGuid) {
    for (StaticEntityView* view : views)
        if (view->guid == viewGuid) return view;
    engine::Log::Warning("Could not find static entity view with guid '" + viewGuid + "'");
    return nullptr;
}

void StaticEntityView::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    JobEntityView::ReadFields(fields, context);
    guid = fields.value("guid", std::string());
    if (guid.empty()) context.Error("guid", "a static entity view needs its guid");
    const std::string typeGuid = fields.value("type", std::string());
    type = typeGuid.empty() ? nullptr : engine::Runtime::Current().Assets().FindByGuid<StaticEntityType>(typeGuid);
    if (!type) context.Error("type", "no static entity type with guid '" + typeGuid + "'");
}

void StaticEntityView::Awake() {
    if (std::find(views.begin(), views.end(), this) == views.end()) views.push_back(this);
}

void StaticEntityView::OnDestroy() {
    JobEntityView::OnDestroy();
    views.erase(std::remove(views.begin(), views.end(), this), views.end());
}

}  // namespace canopy
