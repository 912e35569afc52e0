#pragma once
// The list as a scene component, placed next to the list with its template
// set in the scene ("ItemTemplate", a path). It keeps the rules of
// FastContainer (same matching, same UpdateContainer by difference), with
// these differences: it starts when first used (Initialize, which fails
// with an error when there is no template), UpdateContainer has no sorting
// flag, following a collection is an UpdateContainer overload, there are
// no callbacks, and it lets go of a followed collection when destroyed.
//
// Container<> is the common base of all component containers.

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "game/ui/lists/Listwright/FastContainer.h"

namespace canopy::Listwright {

template <class I = void, class D = void> class Container;

template <> class Container<void, void> : public engine::Component {};

template <class I, class D> class Container : public Container<void, void> {
public:
    engine::Handle<I> ItemTemplate;

    virtual void Initialize() {
        I* itemTemplate = ItemTemplate.Get();
        if (!itemTemplate) {
            engine::Log::Error("Container item template is null at " + GetSceneObject().Name());
            return;
        }
        if (!inner) inner = std::make_unique<Inner>(*this, itemTemplate);
        itemTemplate->GetSceneObject().SetActive(false);
        isInitialized = true;
    }
    bool IsInitialized() const { return isInitialized; }

    virtual void UpdateContainer(const std::vector<D>& dataCollection) {
        if (Ready()) inner->UpdateContainer(dataCollection, false);
    }
    // Follows the collection: its items now, then every add and remove.
    void UpdateContainer(IContainerCollection<D>* collection) {
        if (Ready()) inner->SetContainerCollection(collection);
    }
    I* CreateItem(const D& data) { return Ready() ? inner->CreateItem(data) : nullptr; }
    I* GetItem(const D& data) const { return inner ? inner->GetItem(data) : nullptr; }
    bool ContainsItem(const D& data) const { return inner && inner->ContainsItem(data); }
    int IndexOfItem(const D& data) const { return inner ? inner->IndexOfItem(data) : -1; }
    int IndexOf(const I* item) const { return inner ? inner->IndexOf(item) : -1; }
    bool DestroyItem(const D& data) {
        if (inner) return inner->DestroyItem(data);
        engine::Log::Error("Can't delete item because it is not in the list");
        return false;
    }
    void DestroyItem(I* item, bool disposeObject) {
        if (inner) inner->DestroyItem(item, disposeObject);
    }
    void Clear() {
        if (inner) inner->Clear();
    }
    const std::vector<I*>& Items() const { return inner ? inner->Items() : empty; }

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override {
        context.ReferenceComponent(fields, "ItemTemplate", ItemTemplate);
    }

protected:
    // The creation step: hides the template when there is one.
    void Awake() override {
        if (I* itemTemplate = ItemTemplate.Get()) itemTemplate->GetSceneObject().SetActive(false);
    }
    // Lets go of a followed collection.
    void OnDestroy() override { inner.reset(); }

    virtual void DestroyItemObject(I* item) { inner->BaseDestroyItemObject(item); }
    virtual I* InstantiateTemplate(const D& data) { return inner->BaseInstantiateTemplate(data); }
    virtual void OnItemAdded(I* /*item*/) {}
    virtual void OnItemDestroyed(I* /*item*/) {}

private:
    // The list itself, handing its steps back to the component.
    class Inner : public FastContainer<I, D> {
    public:
        Inner(Container& owner, I* itemTemplate) : FastContainer<I, D>(itemTemplate), owner(owner) {}
        void BaseDestroyItemObject(I* item) { FastContainer<I, D>::DestroyItemObject(item); }
        I* BaseInstantiateTemplate(const D& data) { return FastContainer<I, D>::InstantiateTemplate(data); }

    protected:
        void DestroyItemObject(I* item) override { owner.DestroyItemObject(item); }
        I* InstantiateTemplate(const D& data) override { return owner.InstantiateTemplate(data); }
        void OnItemAdded(I* item) override { owner.OnItemAdded(item); }
        void OnItemDestroyed(I* item) override { owner.OnItemDestroyed(item); }

    private:
        Container& owner;
    };

    bool Ready() {
        if (!isInitialized) Initialize();
        return isInitialized;
    }

    std::unique_ptr<Inner> inner;
    bool isInitialized = false;
    static inline const std::vector<I*> empty;
};

}  // namespace canopy::Listwright
