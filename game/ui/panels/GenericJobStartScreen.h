#pragma once
// The job panel every job type shows.

#include "game/ui/panels/AbstractJobStartScreen.h"

namespace canopy {

class GenericJobStartScreen;
// Made once, with the panel's members (AbstractJobStartScreen.cpp).
extern template class AbstractJobStartScreen<GenericJobStartScreen>;

class GenericJobStartScreen : public AbstractJobStartScreen<GenericJobStartScreen> {};

}  // namespace canopy
