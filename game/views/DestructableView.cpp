#include "game/views/DestructableView.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneReadContext.h"
#include "game/world/DestructableType.h"

namespace canopy {

void DestructableView::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    GridEntityView::ReadFields(fields, context);
    const std::string guid = fields.value("type", std::string());
    if (guid.empty()) {
        context.Error("type", "an obstacle view needs its obstacle type");
        return;
    }
    type = engine::Runtime::Current().Assets().FindByGuid<DestructableType>(guid);
    if (!type) context.Error("type", "no obstacle type with guid '" + guid + "'");
}

}  // namespace canopy
