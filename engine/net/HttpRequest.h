#pragma once
// What a web request asks for and what comes back of it.

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Post };

// One field of a multipart form; the server reads them in this order.
struct HttpFormField {
    std::string name;
    std::string value;
};

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    // Sent as multipart/form-data with a Post.
    std::vector<HttpFormField> form;
    // Where set, these replace the client's own limits for this request only.
    std::optional<std::size_t> maxBodyBytes;
    std::optional<std::chrono::milliseconds> totalTimeout;

    static HttpRequest Get(std::string url);
    static HttpRequest Post(std::string url, std::vector<HttpFormField> form);
};

struct HttpResponse {
    // The reply's HTTP status; 0 when none came.
    long status = 0;
    std::string body;
    // Why the request failed before a whole reply came: refused address,
    // no connection, certificate, time-out, body too large. Empty otherwise.
    std::string error;

    // A whole reply with a 2xx status.
    bool Succeeded() const { return error.empty() && status >= 200 && status < 300; }
    // The error, or the status when the reply came but was not a success.
    std::string Failure() const;
};

}  // namespace engine
