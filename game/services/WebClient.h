#pragma once
// The one web client of the game, made at first use over libcurl and
// trusting BuildParameters::WebCaBundlePath (empty: the system's
// authorities). Tests and scripted runs put their own in first.

#include <memory>

#include "engine/net/HttpClient.h"

namespace canopy {

class WebClient {
public:
    static engine::HttpClient& Get();
    // Replaces the client; none makes the next Get build the real one again.
    static void Set(std::unique_ptr<engine::HttpClient> client);

private:
    static inline std::unique_ptr<engine::HttpClient> client;
};

}  // namespace canopy
