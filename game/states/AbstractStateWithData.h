#pragma once
// A state that receives a typed record instead of positional parameters.

#include "game/states/AbstractState.h"

namespace canopy {

template <class TData>
class AbstractStateWithData : public AbstractState {
public:
    using DataType = TData;

    const TData& stateData() const { return data; }
    void SetData(TData value) { data = std::move(value); }

private:
    TData data{};
};

}  // namespace canopy
