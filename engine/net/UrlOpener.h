#pragma once
// Hands a web address to the device's browser. The game checks the address
// and asks the player first; an opener only opens.

#include <string>

namespace engine {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    // The empty text when the address was handed on, else why it was not.
    virtual std::string Open(const std::string& url) = 0;
};

}  // namespace engine
