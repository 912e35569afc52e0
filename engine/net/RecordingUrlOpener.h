#pragma once
// An opener that opens nothing: it keeps the addresses it was handed (tests,
// headless and offscreen runs) and logs each. With a failure text set it
// refuses every address with it, as a desktop without a browser would.

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/net/UrlOpener.h"

namespace engine {

class RecordingUrlOpener : public UrlOpener {
public:
    std::string Open(const std::string& url) override {
        if (!failure.empty()) return failure;
        opened.push_back(url);
        Log::Info("Opening " + url + " (recorded, not opened)");
        return {};
    }

    std::vector<std::string> opened;
    std::string failure;
};

}  // namespace engine
