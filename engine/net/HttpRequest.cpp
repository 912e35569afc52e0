/*
 * Builds Get and Post requests and turns a response into the text of its failure.
 */
#include "engine/net/HttpRequest.h"

#include <utility>

namespace engine {

HttpRequest HttpRequest::Get(std::string url) {
    HttpRequest request;
    request.url = std::move(url);
    return request;
}

HttpRequest HttpRequest::Post(std::string url, std::vector<HttpFormField> form) {
    HttpRequest request;
    request.method = HttpMethod::Post;
    request.url = std::move(url);
    request.form = std::move(form);
    return request;
}

std::string HttpResponse::Failure() const {
    // The error outranks the status: status 200 with an error still gives the error, and 404
    // without one gives the status text.
    if (!error.empty()) return error;
    if (Succeeded()) return {};
    return "the server answered with status " + std::to_string(status);
}

}  // namespace engine
