#pragma once
// A list on screen made from one hidden item template, owned in code by the
// screen that shows it. Each item is a component (I, a ContainerItem of D)
// on a clone of the template, placed under the template's parent so its
// layout arranges the list; the container finds an item again by its data.
//
// UpdateContainer brings the items in step with a sequence of data by
// difference: items whose data is still there are set up again and kept
// (in their place on screen), new data gets new clones at the end, items
// whose data is gone are disposed of. `Items()` ends in the data's order;
// with updateSorting every item is made anew, so the screen order is the
// data's too. Added and removed callbacks fire only for items that come and
// go. CreateCopy adds a copy whatever its data, for lists that match nothing.
//
// The container hides its template and never destroys it; it destroys the
// clones it made. Everything runs synchronously on the main thread.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ScopedConnection.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/core/SceneObjectHelper.h"
#include "game/ui/lists/Listwright/ContainerCollection.h"
#include "game/ui/lists/Listwright/ContainerData.h"
#include "game/ui/lists/Listwright/ContainerItem.h"

namespace canopy::Listwright {

template <class I, class D> class FastContainer {
public:
    std::function<void(I*)> ItemAddedCallback;
    std::function<void(I*)> ItemRemovedCallback;

    explicit FastContainer(I* itemTemplate) : itemTemplate(itemTemplate) {
        if (itemTemplate) itemTemplate->GetSceneObject().SetActive(false);
    }
    virtual ~FastContainer() { UnbindCollection(); }
    FastContainer(const FastContainer&) = delete;
    FastContainer& operator=(const FastContainer&) = delete;

    const std::vector<I*>& Items() const { return items; }

    virtual void UpdateContainer(const std::vector<D>& dataCollection, bool updateSorting) {
        if (updateSorting) Clear();
        std::vector<I*> previous;
        previous.swap(items);
        for (const D& data : dataCollection) {
            const auto found = std::find_if(previous.begin(), previous.end(),
                                            [&](I* item) { return DataEquals(DataOf(item), data); });
            if (found != previous.end()) {
                I* item = *found;
                previous.erase(found);
                item->Setup(data);
                items.push_back(item);
                continue;
            }
            if (I* made = InstantiateItem(data)) AddItemToList(made);
        }
        DestroyItems(previous);
    }

    // The item for the data, made when there is none (then it can remove
    // itself with Dispose).
    I* CreateItem(const D& data) {
        if (I* existing = Find(data)) {
            existing->Setup(data);
            return existing;
        }
        I* item = InstantiateItem(data);
        if (!item) return nullptr;
        item->OnSelfDispose = [this](ContainerItem<D>* self) { OnItemSelfDisposed(self); };
        AddItemToList(item);
        return item;
    }

    I* GetItem(const D& data) const {
        I* found = Find(data);
        if (!found) engine::Log::Error("Could not find item with data " + DataText(data));
        return found;
    }
    bool ContainsItem(const D& data) const { return Find(data) != nullptr; }
    int IndexOfItem(const D& data) const {
        for (std::size_t i = 0; i < items.size(); ++i)
            if (DataOf(items[i]) == data) return static_cast<int>(i);
        return -1;
    }
    int IndexOf(const I* item) const {
        const auto it = std::find(items.begin(), items.end(), item);
        return it == items.end() ? -1 : static_cast<int>(it - items.begin());
    }

    // A fresh copy on every call, matched with nothing (the floating labels):
    // the setup sees it while it is still inactive, then it wakes.
    I* CreateCopy(const std::function<void(I*)>& setup) {
        I* item = CopyTemplate();
        if (!item) return nullptr;
        engine::SceneObject& object = item->GetSceneObject();
        object.SetSiblingIndex(static_cast<int>(object.Parent() ? object.Parent()->ChildCount() : 0));
        if (setup) setup(item);
        object.SetActive(true);
        AddItemToList(item);
        return item;
    }

    // Removes the first item of the data. Without one it logs the error and
    // changes nothing: the caller goes on (returns false).
    bool DestroyItem(const D& data) {
        I* found = Find(data);
        if (!found) {
            engine::Log::Error("Can't delete item because it is not in the list");
            return false;
        }
        DestroyItem(found, true);
        return true;
    }

    void DestroyItem(I* item, bool disposeObject) {
        if (!item) return;
        OnItemDestroyed(item);
        item->OnSelfDispose = nullptr;
        item->OnDispose();
        std::erase(items, item);
        if (disposeObject) DestroyItemObject(item);
    }

    void Clear() { DestroyItems(std::vector<I*>(items)); }

    // Follows the collection: its items now, then every add and remove.
    void SetContainerCollection(IContainerCollection<D>* collection) {
        UnbindCollection();
        internalCollection = collection;
        if (!collection) return;
        UpdateContainer(collection->Collection(), false);
        collectionAdded = collection->AddedItem().Connect([this](const D& data) { OnCollectionItemAdded(data); });
        collectionRemoved = collection->RemovedItem().Connect([this](const D& data) { OnCollectionItemRemoved(data); });
    }

protected:
    virtual void UnbindCollection() {
        if (!internalCollection) return;
        collectionAdded.Reset();
        collectionRemoved.Reset();
        internalCollection = nullptr;
    }
    virtual void DestroyItemObject(I* item) { engine::SceneObject::Destroy(&item->GetSceneObject()); }
    virtual I* InstantiateTemplate(const D& /*data*/) {
        if (!itemTemplate) {
            engine::Log::Error("Container item template is missing");
            return nullptr;
        }
        return CopyTemplate();
    }
    // A fresh copy of the template under its parent.
    I* CopyTemplate() const {
        if (!itemTemplate) return nullptr;
        engine::SceneObject& original = itemTemplate->GetSceneObject();
        return SceneObjectHelper::InstantiateAsChild<I>(original.Parent(), &original, false);
    }
    virtual void OnItemAdded(I* item) {
        if (ItemAddedCallback) ItemAddedCallback(item);
    }
    virtual void OnItemDestroyed(I* item) {
        if (ItemRemovedCallback) ItemRemovedCallback(item);
    }

    I* Template() const { return itemTemplate; }

private:
    // Through the base, as an item may name a type of its own Data.
    static const D& DataOf(const I* item) { return static_cast<const ContainerItem<D>*>(item)->Data; }

    I* Find(const D& data) const {
        for (I* item : items)
            if (DataOf(item) == data) return item;
        return nullptr;
    }

    I* InstantiateItem(const D& data) {
        I* item = InstantiateTemplate(data);
        if (!item) return nullptr;
        engine::SceneObject& object = item->GetSceneObject();
        object.SetParent(itemTemplate ? itemTemplate->GetSceneObject().Parent() : nullptr, false);
        object.SetSiblingIndex(static_cast<int>(object.Parent() ? object.Parent()->ChildCount() : 0));
        object.SetActive(true);
        item->Setup(data);
        return item;
    }

    void AddItemToList(I* item) {
        items.push_back(item);
        OnItemAdded(item);
    }

    void DestroyItems(const std::vector<I*>& list) {
        for (I* item : list) DestroyItem(item, true);
    }

    void OnItemSelfDisposed(ContainerItem<D>* item) { DestroyItem(item->Data); }
    void OnCollectionItemAdded(const D& data) { CreateItem(data); }
    void OnCollectionItemRemoved(const D& data) { DestroyItem(data); }

    I* itemTemplate = nullptr;
    IContainerCollection<D>* internalCollection = nullptr;
    engine::ScopedConnection collectionAdded;
    engine::ScopedConnection collectionRemoved;
    std::vector<I*> items;
};

}  // namespace canopy::Listwright
