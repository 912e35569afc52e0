#pragma once
// The empty base of every view linked to a model: entity views and
// character views.

#include "engine/scene/Component.h"

namespace canopy {

class AbstractView : public engine::Component {};

}  // namespace canopy
