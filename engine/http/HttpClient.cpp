/*
 * Sends POST requests through one libcurl multi handle, which is created by the first of them.
 * `post` sets up a transfer and queues it, and `poll` moves all transfers on without waiting,
 * marks the ended ones and calls back. Nothing is reported between polls, so `poll` has to be
 * called regularly.
 */
#include "engine/http/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <iterator>

namespace engine {
namespace {

constexpr long kMostRedirects = 5;

std::size_t appendBody(char* data, std::size_t, std::size_t length, void* target)
{
    auto& body = *static_cast<std::string*>(target);
    // Taking fewer bytes than offered makes libcurl stop with a write error, which `finish`
    // reports as too large an answer. A body of exactly the limit still passes.
    if (body.size() + length > HttpClient::kLargestBody)
        return 0;
    body.append(data, length);
    return length;
}

} // namespace

/// One request from its start until its callback.
struct HttpClient::Transfer {
    CURLM* multi = nullptr;
    CURL* handle = curl_easy_init();
    Callback callback;
    HttpResponse response;
    bool done = false;

    ~Transfer()
    {
        // libcurl wants a handle taken out of its multi handle before it is cleaned up.
        curl_multi_remove_handle(multi, handle);
        curl_easy_cleanup(handle);
    }

    void finish(CURLcode result)
    {
        done = true;
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        if (result == CURLE_OK)
            return;
        // Part of an answer is not handed out as if it were whole; the status stays if one had
        // arrived.
        response.body.clear();
        response.error = result == CURLE_WRITE_ERROR ? "The answer is too large" : curl_easy_strerror(result);
    }
};

HttpClient& http()
{
    static HttpClient client;
    return client;
}

HttpClient::HttpClient() = default;

HttpClient::~HttpClient()
{
    // The transfers go first because their destructors still use the multi handle.
    transfers_.clear();
    if (multi_) {
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }
}

void HttpClient::setTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds read)
{
    connectTimeout_ = connect;
    readTimeout_ = read;
}

void HttpClient::post(const std::string& url, const std::string& body, Callback callback)
{
    if (!multi_ && curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK)
        multi_ = curl_multi_init();
    // Each transfer has its own allocation, since libcurl keeps pointers to it and to its body
    // while the vector may grow and move its elements.
    Transfer& transfer = *transfers_.emplace_back(std::make_unique<Transfer>());
    transfer.multi = multi_;
    transfer.callback = std::move(callback);

    CURL* handle = transfer.handle;
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(handle, CURLOPT_NOPROXY, "localhost,127.0.0.1");
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // The size must be set before the body is copied, or libcurl would measure the body as a C
    // string and stop at a zero byte. The copy lets the caller's string go after this call.
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, body.data());
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connectTimeout_.count()));
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(readTimeout_.count()));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer.response.body);
    curl_easy_setopt(handle, CURLOPT_PRIVATE, &transfer);
    // A request that cannot start is only marked as done here; its callback still waits for the
    // next `poll`.
    if (curl_multi_add_handle(multi_, handle) != CURLM_OK)
        transfer.finish(CURLE_FAILED_INIT);
}

void HttpClient::poll()
{
    if (transfers_.empty())
        return;
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
        char* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        if (message->msg == CURLMSG_DONE)
            reinterpret_cast<Transfer*>(transfer)->finish(message->data.result);
    }

    // Stable, so that callbacks come in the order of posting.
    const auto firstDone = std::stable_partition(transfers_.begin(), transfers_.end(),
                                                 [](const auto& transfer) { return !transfer->done; });
    // The ended transfers leave the member list before any callback runs, because a callback that
    // posts again changes that list.
    const std::vector finished(std::make_move_iterator(firstDone), std::make_move_iterator(transfers_.end()));
    transfers_.erase(firstDone, transfers_.end());
    for (const auto& transfer : finished)
        if (transfer->callback)
            transfer->callback(transfer->response);
}

} // namespace engine
