#include "game/views/WorldView.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "game/views/ForestView.h"

namespace canopy {

bool WorldView::IsCacheValid() const {
    if (!gathered || gatheredRevision != forestsRevision) return false;
    return std::all_of(handles.begin(), handles.end(), [](const auto& handle) { return handle.Get() != nullptr; });
}

const std::vector<ForestView*>& WorldView::Forests() {
    if (IsCacheValid()) return forests;
    forests = GetRuntime().FindObjectsOfType<ForestView>();
    handles.assign(forests.begin(), forests.end());
    gathered = true;
    gatheredRevision = forestsRevision;
    return forests;
}

ForestView* WorldView::FindForestView(const Forest* forest) {
    if (!forest) {
        engine::Log::Error("Area is null");
        return nullptr;
    }
    for (ForestView* view : Forests())
        if (view->Forest() == forest) return view;
    return nullptr;
}

}  // namespace canopy
