/*
 * Keeps one client in a static pointer, built by Get while it is empty; Set destroys the previous
 * one, ending any reference an earlier Get returned.
 */
#include "game/services/WebClient.h"

#include "engine/net/CurlHttpClient.h"
#include "game/core/BuildParameters.h"

namespace canopy {

engine::HttpClient& WebClient::Get() {
    if (!client) {
        engine::HttpSettings settings;
        settings.caBundlePath = BuildParameters::WebCaBundlePath();
        client = std::make_unique<engine::CurlHttpClient>(settings);
    }
    return *client;
}

void WebClient::Set(std::unique_ptr<engine::HttpClient> replacement) { client = std::move(replacement); }

}  // namespace canopy
