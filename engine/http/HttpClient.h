#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// How a request ended. `error` is empty when a whole answer arrived, whatever its status.
struct HttpResponse {
    int status = 0;
    std::string body;
    std::string error;

    bool succeeded() const { return error.empty(); }
};

/// Sends HTTP requests without blocking. Every request gets exactly one callback, always from inside `poll`.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    /// A longer answer fails its request.
    static constexpr std::size_t kLargestBody = 8u << 20;

    HttpClient();
    /// Requests still under way are dropped without their callbacks.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// For later requests, in real time: the limit for connecting and the limit for the whole exchange.
    void setTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds read);
    /// Only http and https addresses are followed.
    void post(const std::string& url, const std::string& body, Callback callback);
    /// Moves the transfers on and calls back for the finished ones. Callbacks may post again.
    void poll();
    std::size_t pendingCount() const { return transfers_.size(); }

private:
    struct Transfer;

    void* multi_ = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers_;
    std::chrono::milliseconds connectTimeout_{30'000};
    std::chrono::milliseconds readTimeout_{60'000};
};

/// The client that the engine polls once a frame.
HttpClient& http();

} // namespace engine
