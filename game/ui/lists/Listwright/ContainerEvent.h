#pragma once
// One-argument events of the list library: listeners run synchronously in
// the order they were added. A ButtonEvent is the same, raised by item
// buttons.

#include "engine/ui/UiEvent.h"

namespace canopy::Listwright {

template <class T> using ContainerEvent = engine::UiEvent<T>;
template <class T> using ButtonEvent = engine::UiEvent<T>;

}  // namespace canopy::Listwright
