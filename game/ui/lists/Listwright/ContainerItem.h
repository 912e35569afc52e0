#pragma once
// Base of every list item: a component on a clone of the list's template
// that shows one data object. Setup stores the data and shows it; Dispose
// asks the owning container to remove the item (only items made by
// CreateItem know their owner, from just after their first setup).

#include <functional>

#include "engine/scene/Component.h"

namespace canopy::Listwright {

template <class D> class ContainerItem : public engine::Component {
public:
    using DataType = D;

    D Data{};
    std::function<void(ContainerItem*)> OnSelfDispose;

    void Setup(const D& data) {
        Data = data;
        OnSetup(data);
    }
    void Dispose() {
        if (OnSelfDispose) OnSelfDispose(this);
    }

    // Shows the data.
    virtual void OnSetup(const D& data) = 0;
    // Releases what OnSetup took (listeners and the like).
    virtual void OnDispose() = 0;
};

}  // namespace canopy::Listwright
