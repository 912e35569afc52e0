/*
 * Stores the text before calling the backend, so Text works without one.
 */
#include "game/services/Clipboard.h"

namespace canopy {

void Clipboard::SetText(const std::string& value) {
    text = value;
    if (backend) backend(text);
}

}  // namespace canopy
