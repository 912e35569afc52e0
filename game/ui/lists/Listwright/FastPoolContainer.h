#pragma once
// A FastContainer that never destroys its clones: a removed item is hidden
// and queued, and a new item takes the oldest queued clone (moved to the end
// of its parent's children), or a fresh copy when none is left. Every update
// returns all items to the pool first and takes them out in the data's
// order, so the screen order is always the data's. The pool is unbounded
// (MaxPoolSize is kept but not read).

#include <deque>

#include "game/ui/lists/Listwright/FastContainer.h"

namespace canopy::Listwright {

template <class I, class D> class FastPoolContainer : public FastContainer<I, D> {
public:
    int InitialPoolSize = 20;
    int MaxPoolSize = 100;

    FastPoolContainer(I* itemTemplate, int initialPoolSize, int maxPoolSize) : FastContainer<I, D>(itemTemplate) {
        InitialPoolSize = initialPoolSize;
        MaxPoolSize = maxPoolSize;
        for (int i = 0; i < InitialPoolSize; ++i)
            if (I* clone = this->CopyTemplate()) {
                clone->GetSceneObject().SetActive(false);
                pool.push_back(clone);
            }
    }

    void UpdateContainer(const std::vector<D>& dataCollection, bool updateSorting) override {
        this->Clear();
        FastContainer<I, D>::UpdateContainer(dataCollection, updateSorting);
    }

    std::size_t PoolCount() const { return pool.size(); }

protected:
    I* InstantiateTemplate(const D& /*data*/) override {
        if (pool.empty()) return this->CopyTemplate();
        I* clone = pool.front();
        pool.pop_front();
        return clone;
    }
    void DestroyItemObject(I* item) override {
        item->GetSceneObject().SetActive(false);
        pool.push_back(item);
    }

private:
    std::deque<I*> pool;
};

}  // namespace canopy::Listwright
