/*
 * Runs web requests on one worker thread through a curl multi handle and reports back on the
 * caller's thread. Send stores the completion and queues the request, the worker transfers it and
 * hands the response to Finish, and Poll runs the completion. The mutex guards only the two queues
 * between the threads; completions and lastId have no lock, so Send, Cancel and Poll belong on one
 * thread.
 */
#include "engine/net/CurlHttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <map>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Global setup has to precede other curl use, and the once flag lets several clients share it.
void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// One request on its way: the easy handle and what it has read so far.
struct Transfer {
    HttpRequestId id = 0;
    CURL* easy = nullptr;
    curl_mime* form = nullptr;
    std::string body;
    std::size_t maxBodyBytes = 0;
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};

    // The easy handle may still refer to the form, so it is cleaned up first.
    ~Transfer() {
        curl_easy_cleanup(easy);
        curl_mime_free(form);
    }
};

// The size is tested before the bytes are added: with a limit of 10 and 8 held, 3 more make 11 and
// are refused, while 2 more still fit.
std::size_t Append(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    if (transfer.body.size() + bytes > transfer.maxBodyBytes) {
        transfer.tooLarge = true;
        return 0;  // curl ends the transfer with a write error
    }
    transfer.body.append(data, bytes);
    return bytes;
}

void AttachForm(Transfer& transfer, const std::vector<HttpFormField>& fields) {
    if (fields.empty()) {
        // Setting an empty body is what makes this a POST; without it curl would send a GET.
        curl_easy_setopt(transfer.easy, CURLOPT_POSTFIELDS, "");
        return;
    }
    transfer.form = curl_mime_init(transfer.easy);
    for (const auto& field : fields) {
        curl_mimepart* part = curl_mime_addpart(transfer.form);
        curl_mime_name(part, field.name.c_str());
        curl_mime_data(part, field.value.data(), field.value.size());
    }
    curl_easy_setopt(transfer.easy, CURLOPT_MIMEPOST, transfer.form);
}

// Curl copies the URL and paths, so the request may go once this returns. The handle does keep
// pointers to the Transfer for its body and error text, so the Transfer must stay at one address,
// hence the unique_ptr.
std::unique_ptr<Transfer> Configure(HttpRequestId id, const HttpRequest& request, const HttpSettings& settings) {
    auto transfer = std::make_unique<Transfer>();
    transfer->id = id;
    transfer->easy = curl_easy_init();
    transfer->maxBodyBytes = request.maxBodyBytes.value_or(settings.maxBodyBytes);
    CURL* easy = transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    // https alone, redirects included: there is no fallback to plain http.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings.caBundlePath.empty()) {
        // The bundle alone is trusted, not the system's folder beside it.
        curl_easy_setopt(easy, CURLOPT_CAINFO, settings.caBundlePath.c_str());
        curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
    }
    const auto total = request.totalTimeout.value_or(settings.totalTimeout);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(settings.connectTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(total.count()));
    // Keeps curl from using signals for timeouts, which do not suit a process with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Stops a reply whose announced length is too big; Append catches those that announce none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer->maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Append);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Canopy");
    if (request.method == HttpMethod::Post) AttachForm(*transfer, request.form);
    return transfer;
}

// Size is tested first, because a chunk refused by Append also arrives as a write error, which
// would hide the reason. A status such as 404 is no error here: its body is passed on.
HttpResponse ResponseOf(Transfer& transfer, CURLcode result) {
    HttpResponse response;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.status);
    if (transfer.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        response.error = "the reply is larger than " + std::to_string(transfer.maxBodyBytes) + " bytes";
    } else if (result != CURLE_OK) {
        response.error = transfer.errorText[0] != '\0' ? transfer.errorText : curl_easy_strerror(result);
    } else {
        response.body = std::move(transfer.body);
    }
    return response;
}

}  // namespace

// The worker thread and the requests handed to it.
struct CurlHttpClient::Worker {
    CurlHttpClient& owner;
    CURLM* multi = curl_multi_init();
    std::atomic<bool> stopping{false};
    std::vector<std::pair<HttpRequestId, HttpRequest>> incoming;  // under owner.mutex
    std::map<CURL*, std::unique_ptr<Transfer>> running;           // worker thread only
    std::thread thread;

    // The thread is the last member, so Run starts only after the others are ready.
    explicit Worker(CurlHttpClient& owner) : owner(owner), thread([this] { Run(); }) {}

    // The wakeup cuts the poll short. Only after the join may this thread touch the running
    // transfers, which are dropped without a response; their handles leave the multi handle before
    // either is freed.
    ~Worker() {
        stopping = true;
        curl_multi_wakeup(multi);
        thread.join();
        for (auto& [easy, transfer] : running) curl_multi_remove_handle(multi, easy);
        running.clear();
        curl_multi_cleanup(multi);
    }

    void Run() {
        while (!stopping) {
            StartIncoming();
            int active = 0;
            curl_multi_perform(multi, &active);
            CollectFinished();
            // Waits for network activity, a wakeup or one second. A wakeup sent before the wait
            // begins still ends it, so a request queued since StartIncoming is not left lying.
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
    }

    void StartIncoming() {
        std::vector<std::pair<HttpRequestId, HttpRequest>> taken;
        {
            std::lock_guard lock(owner.mutex);
            taken.swap(incoming);
        }
        for (auto& [id, request] : taken) {
            auto transfer = Configure(id, request, owner.settings);
            CURL* easy = transfer->easy;
            curl_multi_add_handle(multi, easy);
            running.emplace(easy, std::move(transfer));
        }
    }

    void CollectFinished() {
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            auto found = running.find(message->easy_handle);
            if (found == running.end()) continue;
            owner.Finish(found->second->id, ResponseOf(*found->second, message->data.result));
            // Removing the handle invalidates the message, so its result is read before this;
            // erasing then frees the handle.
            curl_multi_remove_handle(multi, found->first);
            running.erase(found);
        }
    }
};

CurlHttpClient::CurlHttpClient(HttpSettings settings) : settings(std::move(settings)) {
    InitialiseCurlOnce();
    worker = std::make_unique<Worker>(*this);
}

// Joins the worker while the mutex and queues it uses still exist.
CurlHttpClient::~CurlHttpClient() { worker.reset(); }

HttpRequestId CurlHttpClient::Send(HttpRequest request, Completion completion) {
    const HttpRequestId id = ++lastId;
    completions.emplace(id, std::move(completion));
    if (std::string refusal = RefusalOf(request.url); !refusal.empty()) {
        Log::Warning("Web request refused: " + refusal);
        HttpResponse response;
        response.error = std::move(refusal);
        // A refusal also goes through the queue, so the completion runs in Poll and not inside
        // Send.
        Finish(id, std::move(response));
        return id;
    }
    {
        std::lock_guard lock(mutex);
        worker->incoming.emplace_back(id, std::move(request));
    }
    curl_multi_wakeup(worker->multi);
    return id;
}

// Drops only the completion: the transfer runs on, and Poll discards its response.
void CurlHttpClient::Cancel(HttpRequestId id) { completions.erase(id); }

void CurlHttpClient::Finish(HttpRequestId id, HttpResponse response) {
    std::lock_guard lock(mutex);
    finished.emplace_back(id, std::move(response));
}

void CurlHttpClient::Poll() {
    std::vector<std::pair<HttpRequestId, HttpResponse>> ready;
    {
        std::lock_guard lock(mutex);
        ready.swap(finished);
    }
    // Runs without the lock and with the entry already erased, so a completion may itself call
    // Send or Cancel.
    for (auto& [id, response] : ready) {
        auto found = completions.find(id);
        if (found == completions.end()) continue;  // cancelled
        Completion completion = std::move(found->second);
        completions.erase(found);
        if (completion) completion(response);
    }
}

}  // namespace engine
