#pragma once
// An HTTPS server inside the test program, on a free port of 127.0.0.1, with a
// self-signed certificate made when it starts. Tests set its routes, point a
// client at Url(path) and trust CaBundlePath(), and read what it was sent.
// A route can hold its reply back (time-outs); stopping the server wakes it.

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class SSLServer;
}

namespace testing_support {

struct TestReply {
    TestReply(int status = 200, std::string body = {}, std::chrono::milliseconds delay = {})
        : status(status), body(std::move(body)), delay(delay) {}

    int status = 200;
    std::string body;
    // Held back this long before it is sent.
    std::chrono::milliseconds delay{0};
    std::string contentType = "text/plain";
    // Sent as the Location header (redirects).
    std::string location;
};

// A request as the server read it: multipart fields in the order they came.
struct ReceivedRequest {
    std::string method;
    std::string path;
    std::vector<std::pair<std::string, std::string>> fields;
};

class TestHttpsServer {
public:
    TestHttpsServer();
    ~TestHttpsServer();
    TestHttpsServer(const TestHttpsServer&) = delete;
    TestHttpsServer& operator=(const TestHttpsServer&) = delete;

    // The reply to GET and POST at the path; an unset path answers 404.
    void Route(const std::string& path, TestReply reply);
    void Route(const std::string& path, std::string body) { Route(path, TestReply{200, std::move(body)}); }

    std::string Url(const std::string& path) const;
    int Port() const { return port; }
    // A PEM file holding the server's certificate, for the client to trust.
    const std::filesystem::path& CaBundlePath() const { return caPath; }

    std::vector<ReceivedRequest> Received() const;

private:
    struct Certificate;
    TestReply Answer(const std::string& method, const std::string& path,
                     std::vector<std::pair<std::string, std::string>> fields);
    void Hold(std::chrono::milliseconds delay);

    std::unique_ptr<Certificate> certificate;
    std::unique_ptr<httplib::SSLServer> server;
    std::filesystem::path caPath;
    int port = 0;
    std::thread listener;

    mutable std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    std::map<std::string, TestReply> routes;
    std::vector<ReceivedRequest> received;
};

}  // namespace testing_support
