/*
 * Defines the shared world materials when the view awakes, and later answers where the camera
 * starts and which view shows a forest. Forest lookups go through Forests(), which searches the
 * scenes only when its cached list has gone stale.
 */
#include "game/views/WorldView.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Color.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "game/core/AssetReferences.h"
#include "game/views/ForestView.h"

namespace canopy {

void WorldView::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.ReferenceObject(fields, "startCameraBounds", startCameraBounds);
    context.ReferenceObject(fields, "WaterPlane", waterPlane);
}

void WorldView::Awake() {
    SerializedComponentSingleton<WorldView>::Awake();
    DefineMaterials(GetRuntime().Rendering().Materials());
}

engine::Vector3 WorldView::StartCameraPosition() const {
    const engine::SceneObject* bounds = startCameraBounds.Get();
    if (!bounds) return GetSceneObject().WorldPosition();
    const auto* box = bounds->GetComponent<engine::BoxCollider>();
    // An object without a box still gives its own position; only a missing object falls back to
    // this view's position.
    return box ? box->WorldCenter() : bounds->WorldPosition();
}

void WorldView::DefineMaterials(engine::MaterialLibrary& materials) {
    const AssetReferences* references = AssetReferences::Instance();
    auto named = [references](const std::string AssetReferences::*field, const char* fallback) {
        // Without the references, or with an empty field, the fallback name is used, so the
        // materials can be defined either way.
        const std::string value = references ? references->*field : std::string();
        return value.empty() ? std::string(fallback) : value;
    };
    materials.Get(named(&AssetReferences::MaterialRainforestBase, "RainforestBase"));
    engine::Material& teleport = *materials.Get(named(&AssetReferences::MaterialRainforestTeleport, "RainforestTeleport"));
    teleport.SetBlend(engine::BlendMode::Transparent);
    // Starts fully opaque but already in transparent mode, so a fade only has to lower the
    // opacity.
    teleport.SetFloat(engine::Material::OPACITY, 1.0f);
    materials.Get(named(&AssetReferences::TreeDefaultMaterial, "RainforestBase"));
    // FromHex is dereferenced unchecked, so the text must be a valid colour; #FFF3B0 is red 255,
    // green 243, blue 176.
    materials.Get(named(&AssetReferences::TreeHighlightMaterial, "TreeHighlight"))
        ->SetColor(engine::Material::COLOR, *engine::Color::FromHex("#FFF3B0"));
    materials.Get(named(&AssetReferences::TreeRetireMaterial, "TreeRetire"))
        ->SetColor(engine::Material::COLOR, *engine::Color::FromHex("#B8A48C"));
    materials.Get("Ground");
    // Water reads as a flat calm surface: no shading.
    materials.Get("Water")->SetShader(std::string(engine::Material::UNLIT));
}

bool WorldView::IsCacheValid() const {
    // Both revisions start at 0, so the flag is what tells a list never gathered from a current
    // one. After a search at revision 0, ForgetForests() makes it 1 and the list is stale.
    if (!gathered || gatheredRevision != forestsRevision) return false;
    return std::all_of(handles.begin(), handles.end(), [](const auto& handle) { return handle.Get() != nullptr; });
}

const std::vector<ForestView*>& WorldView::Forests() {
    if (IsCacheValid()) return forests;
    forests = GetRuntime().FindObjectsOfType<ForestView>();
    // The handles mirror the raw pointers and reveal a destroyed view, which a raw pointer cannot.
    handles.assign(forests.begin(), forests.end());
    gathered = true;
    gatheredRevision = forestsRevision;
    return forests;
}

ForestView* WorldView::FindForestView(const Forest* forest) {
    // Checked before the search, since null would match a view whose Forest() is null.
    if (!forest) {
        engine::Log::Error("Area is null");
        return nullptr;
    }
    for (ForestView* view : Forests())
        if (view->Forest() == forest) return view;
    return nullptr;
}

}  // namespace canopy
