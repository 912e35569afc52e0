#pragma once
// The view of an entity placed by hand in a scene, identified by its
// authored guid. Every view registers itself by guid when it is created; a
// second view with a guid already taken is refused and the first stays.
// It adds the lock rules, hiding after use or while exhausted (a fade
// through the teleport material), and StaticEntityClickedSignal.
//
// Authored fields: "guid", "type", "isClickableOnWhileLocked" (true),
// "requiredKey", "requiredExperienceLevel", "activateKeyOnUse", "renderers"
// (paths of objects with a MeshRenderer).

#include <string>
#include <vector>

#include "engine/core/ConnectionGroup.h"
#include "engine/scene/Object.h"
#include "engine/tween/Sequence.h"
#include "game/views/JobEntityView.h"
#include "game/core/ProgressionKey.h"

namespace engine {
class MeshRenderer;
}

namespace canopy {

class Job;
class StaticEntity;
class StaticEntityType;

class StaticEntityView : public JobEntityView {
public:
    std::string guid;
    const StaticEntityType* type = nullptr;

    const std::string& Guid() const { return guid; }
    StaticEntity* GetStaticEntity() const;
    const canopy::StaticEntityType* GetStaticEntityType() const { return type; }

    // The view registered under the guid; logs a warning when none is.
    static StaticEntityView* FindView(const std::string& guid);
    // Every view registered so far, in registry order.
    static const std::vector<StaticEntityView*>& StaticEntityViews() { return views; }

    void LinkModel(std::shared_ptr<Entity> entity) override;
    void Select() override;
    bool IsLocked() const override;
    // Why a locked entity cannot be used, translated.
    std::string LockedReason() const;
    bool IsHidden() const { return isHidden; }

    virtual void FadeOutAndHide(bool instant);
    virtual void FadeIn(bool instant);

    bool isClickableOnWhileLocked = true;
    ProgressionKey requiredKey;
    int requiredExperienceLevel = 0;
    ProgressionKey activateKeyOnUse;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void OnClicked() override;
    virtual void OnJobCompleted(Job* job);

private:
    void OnExhausted();
    void OnRecovered();
    // Every entity reaction below the view, inactive ones included.
    void LinkReactions(const std::shared_ptr<StaticEntity>& linked);
    std::vector<engine::MeshRenderer*> Renderers() const;
    void SetColliderEnabled(bool enabled) const;

    std::vector<engine::Handle<engine::SceneObject>> renderers;
    bool rendererListAuthored = false;
    bool isHidden = false;
    // The one fade running, out or in; either fade kills the other.
    engine::Sequence fade;
    engine::ConnectionGroup entityChanges;
    static inline std::vector<StaticEntityView*> views;
};

}  // namespace canopy
