#pragma once
// The desktop's opener: starts "xdg-open" with the address as its one
// argument (posix_spawnp with an argument array, never a shell, so nothing in
// the address is read as a command). The child is reaped on a thread of its
// own; a browser that fails after starting is only logged.

#include "engine/net/UrlOpener.h"

namespace engine {

class SpawnUrlOpener : public UrlOpener {
public:
    static constexpr const char* PROGRAM = "xdg-open";

    std::string Open(const std::string& url) override;
};

}  // namespace engine
