#include "game/ui/PendingScreen.h"
