/*
 * Runs an HTTPS server on a background thread that answers from a table of paths and records each
 * request it handles. The constructor writes the certificate to disk, binds a port and returns
 * once the listener is running, so a client can connect straight away. GET and POST both pass
 * through Answer, which records and looks up under the mutex, waits in Hold without blocking
 * others, and leaves Send to fill the response. The destructor sets the stop flag and wakes held
 * replies before it joins the thread.
 */
#include "support/TestHttpsServer.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <stdexcept>

namespace testing_support {

namespace {

// The certificate is passed as both issuer and subject because it signs itself. X509_add_ext
// stores a copy, so the extension made here is still ours to free.
void AddExtension(X509* cert, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    X509_add_ext(cert, extension, -1);
    X509_EXTENSION_free(extension);
}

void Send(const TestReply& reply, httplib::Response& response) {
    response.status = reply.status;
    if (!reply.location.empty()) response.set_header("Location", reply.location);
    response.set_content(reply.body, reply.contentType.c_str());
}

// The process id keeps parallel test programs apart and the counter keeps servers in one program
// apart: in process 4321 the first two files end in 4321-0.pem and 4321-1.pem.
std::filesystem::path FreshCaPath() {
    static std::atomic<int> made{0};
    return std::filesystem::temp_directory_path() /
           ("canopy-test-ca-" + std::to_string(::getpid()) + "-" + std::to_string(made++) + ".pem");
}

}  // namespace

// A key and a certificate for 127.0.0.1 and localhost, signed by the key.
struct TestHttpsServer::Certificate {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();

    Certificate() {
        if (key == nullptr || cert == nullptr) throw std::runtime_error("no test key or certificate");
        // The version field counts from zero, so 2 means X.509 v3, the version that allows
        // extensions.
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        // Validity starts 60 seconds in the past, so the certificate is already valid on first
        // use, and ends 86400 seconds, one day, from now.
        X509_gmtime_adj(X509_getm_notBefore(cert), -60);
        X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                                   -1, -1, 0);
        X509_set_issuer_name(cert, name);
        AddExtension(cert, NID_basic_constraints, "critical,CA:TRUE");
        // Clients check the host against these entries, so the IP form is needed for the address
        // that Url returns.
        AddExtension(cert, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
        // Signing comes last because the signature covers every field and extension set above.
        X509_sign(cert, key, EVP_sha256());
    }
    ~Certificate() {
        X509_free(cert);
        EVP_PKEY_free(key);
    }

    void WritePem(const std::filesystem::path& path) const {
        FILE* file = std::fopen(path.c_str(), "w");
        if (file == nullptr) throw std::runtime_error("cannot write " + path.string());
        PEM_write_X509(file, cert);
        std::fclose(file);
    }
};

TestHttpsServer::TestHttpsServer()
    : certificate(std::make_unique<Certificate>()),
      server(std::make_unique<httplib::SSLServer>(certificate->cert, certificate->key)),
      caPath(FreshCaPath()) {
    certificate->WritePem(caPath);
    auto plain = [this](const httplib::Request& request, httplib::Response& response) {
        Send(Answer(request.method, request.path, {}), response);
    };
    auto form = [this](const httplib::Request& request, httplib::Response& response,
                       const httplib::ContentReader& reader) {
        std::vector<std::pair<std::string, std::string>> fields;
        if (request.is_multipart_form_data()) {
            reader(
                [&](const httplib::MultipartFormData& part) {
                    // Each part's header arrives before its data, so the field is opened empty
                    // here and the chunks are appended to the last one. Chunks "ab" and "cd" give
                    // "abcd"; a part without data keeps "".
                    fields.emplace_back(part.name, "");
                    return true;
                },
                [&](const char* data, size_t length) {
                    fields.back().second.append(data, length);
                    return true;
                });
        } else {
            // Any other body is read to its end and dropped, so the request is recorded with no
            // fields.
            reader([](const char*, size_t) { return true; });
        }
        Send(Answer(request.method, request.path, std::move(fields)), response);
    };
    // One request a connection, so stopping waits for no idle keep-alive.
    server->set_keep_alive_max_count(1);
    server->Get(".*", plain);
    server->Post(".*", form);
    // Binding happens before the thread starts, so the port is known here and a failure can be
    // thrown to the test.
    port = server->bind_to_any_port("127.0.0.1");
    if (port <= 0) throw std::runtime_error("the test server found no free port");
    listener = std::thread([this] { server->listen_after_bind(); });
    while (!server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TestHttpsServer::~TestHttpsServer() {
    {
        // Setting the flag under the mutex means a thread in Hold either sees it or is already
        // waiting when the notification comes; otherwise it could miss the wake-up and sleep out
        // its delay.
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    server->stop();
    listener.join();
    std::error_code ignored;
    std::filesystem::remove(caPath, ignored);
}

void TestHttpsServer::Route(const std::string& path, TestReply reply) {
    std::lock_guard lock(mutex);
    routes[path] = std::move(reply);
}

std::string TestHttpsServer::Url(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(port) + path;
}

std::vector<ReceivedRequest> TestHttpsServer::Received() const {
    std::lock_guard lock(mutex);
    return received;
}

// The request is recorded before the delay, so a test can see it while its reply is still held.
// The reply is a copy, so a later Route call doesn't change it. The lock must be released before
// Hold, which takes the same non-recursive mutex.
TestReply TestHttpsServer::Answer(const std::string& method, const std::string& path,
                                  std::vector<std::pair<std::string, std::string>> fields) {
    TestReply reply{404, "not found"};
    {
        std::lock_guard lock(mutex);
        received.push_back({method, path, std::move(fields)});
        if (auto found = routes.find(path); found != routes.end()) reply = found->second;
    }
    Hold(reply.delay);
    return reply;
}

// Waiting releases the mutex, so other requests and Route calls carry on meanwhile. The predicate
// ignores spurious wake-ups and returns at once if stopping is already set.
void TestHttpsServer::Hold(std::chrono::milliseconds delay) {
    if (delay.count() <= 0) return;
    std::unique_lock lock(mutex);
    wake.wait_for(lock, delay, [this] { return stopping; });
}

}  // namespace testing_support
