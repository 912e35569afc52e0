#pragma once
// The scene view of an entity. One registry maps every linked entity to its
// view, so models never hold views and still find where they stand.
//
// Linking gives the view a tap relay of its own (ClickerComponent); an
// accepted tap reaches OnClicked, where each kind raises its bus signal.
// Once linked, OnUpdate runs every frame.

#include <memory>
#include <unordered_map>

#include "engine/core/ScopedConnection.h"
#include "engine/scene/Object.h"
#include "game/views/AbstractView.h"

namespace canopy {

class ClickerComponent;
class Entity;
class JobEntityView;

class EntityView : public AbstractView {
public:
    // The view linked to the entity when it is a job entity view; logs a
    // warning and returns none when no view is linked.
    static JobEntityView* FindView(const Entity* entity);
    static bool HasView(const Entity* entity);

    // Binds the view to its entity: adds the tap relay, registers the view
    // (a second view for the same entity is refused) and follows the
    // entity's disposal. Every kind calls the base first.
    virtual void LinkModel(std::shared_ptr<Entity> entity);
    Entity* GetEntity() const { return entity.get(); }
    bool IsInitialized() const { return isInitialized; }
    ClickerComponent* Clicker() const { return clicker.Get(); }

    // Selection by the default state: a bounce when bounceOnClick is set.
    virtual void Select();
    virtual void Deselect() {}
    // Completes a running bounce, then punch-scales the view.
    void Punch();

    bool bounceOnClick = true;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Update() override;
    void OnDestroy() override;

    virtual void OnUpdate() {}
    // A tap on the view was accepted.
    virtual void OnClicked() {}
    // The entity was killed: the view leaves the registry and its object goes.
    virtual void OnDisposed();
    // The tap relay's click; the base accepts it at once.
    virtual void OnClickerComponentClicked();

private:
    void Unregister();

    std::shared_ptr<Entity> entity;
    engine::Handle<ClickerComponent> clicker;
    engine::ScopedConnection clickerClick;
    engine::ScopedConnection killed;
    bool isInitialized = false;
    static inline std::unordered_map<const Entity*, EntityView*> registry;
};

}  // namespace canopy
