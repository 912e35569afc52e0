#include "game/ui/screens/PendingScreen.h"
