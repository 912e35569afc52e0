#pragma once
// The device's text clipboard. The text is kept here and handed to the
// backend the program installs (none in headless runs and tests).

#include <functional>
#include <string>

namespace canopy {

class Clipboard {
public:
    using Backend = std::function<void(const std::string&)>;

    static void SetText(const std::string& text);
    static const std::string& Text() { return text; }
    static void SetBackend(Backend backend) { Clipboard::backend = std::move(backend); }
    static void Clear() { text.clear(); }

private:
    static inline std::string text;
    static inline Backend backend;
};

}  // namespace canopy
