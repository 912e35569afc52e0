#pragma once
// Widgets that are parked and reused instead of made and destroyed: each
// template keeps its retired copies, oldest first. A copy is made only when
// no retired one is free, and copies are never destroyed by the pool.

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "game/core/SceneObjectHelper.h"

namespace canopy {

template <class T> class PooledWidget : public engine::Component {
public:
    bool IsRetired = false;
    // Run once at the next retirement, then forgotten.
    std::function<void()> OnRetirement;
    // Where retired widgets are parked (authored on the template; else the
    // template's parent).
    engine::Handle<engine::SceneObject> retirementParent;

    // A widget of the template under the parent: the oldest retired one,
    // else a new copy.
    static T* InstantiatePooled(T* original, engine::SceneObject* parent) {
        if (!original) return nullptr;
        auto& retired = retiredWidgets[original];
        Prune(retired);
        if (retired.empty()) {
            T* made = SceneObjectHelper::InstantiateAsChild<T>(parent, original, false);
            if (!made) return nullptr;
            retired.push_back(engine::Handle<T>(made));
        }
        T* widget = retired.front().Get();
        retired.erase(retired.begin());
        engine::SceneObject& object = widget->GetSceneObject();
        object.SetParent(parent, false);
        object.localPosition = engine::Vector3(0.0f);
        object.localRotation = engine::IdentityRotation();
        object.localScale = engine::Vector3(1.0f);
        widget->templateWidget = original;
        if (!widget->retirementParent.Get()) widget->retirementParent = original->retirementParent.Get()
                                                                           ? original->retirementParent.Get()
                                                                           : original->GetSceneObject().Parent();
        object.SetActive(true);
        widget->IsRetired = false;
        return widget;
    }

    // Parks the widget in its template's pool (once, however often called).
    void Retire() {
        if (IsRetired) return;
        IsRetired = true;
        OnRetire();
        engine::SceneObject& object = this->GetSceneObject();
        object.SetActive(false);
        engine::SceneObject* parking = retirementParent.Get();
        if (parking && object.Parent() != parking) object.SetParent(parking, false);
        retiredWidgets[templateWidget].push_back(engine::Handle<T>(static_cast<T*>(this)));
        if (OnRetirement) {
            auto action = std::move(OnRetirement);
            OnRetirement = nullptr;
            action();
        }
    }

    static std::size_t RetiredCount(const T* original) {
        const auto found = retiredWidgets.find(original);
        return found == retiredWidgets.end() ? 0 : found->second.size();
    }

protected:
    virtual void OnRetire() {}

private:
    // Copies destroyed with their scene leave the pool.
    static void Prune(std::vector<engine::Handle<T>>& list) {
        list.erase(std::remove_if(list.begin(), list.end(), [](const engine::Handle<T>& h) { return !h.Get(); }),
                   list.end());
    }

    const T* templateWidget = nullptr;
    static inline std::map<const T*, std::vector<engine::Handle<T>>> retiredWidgets;
};

}  // namespace canopy
