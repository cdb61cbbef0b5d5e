/*
 * Runs the HTTP client against a one-connection server on loopback and checks what reaches its
 * callbacks. fetch posts the body "ping", polls until nothing is pending and returns the single
 * response; the server stops reading at that same word, so it needs no HTTP parsing. Callbacks run
 * from poll, not from post.
 */
#include "engine/http/HttpClient.h"

#include <gmock/gmock.h>

#include <netinet/in.h>
#include <unistd.h>

#include <optional>
#include <thread>

namespace engine {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;

/// Takes one connection on loopback, reads the request up to the body "ping", sends a fixed answer and hangs up.
class OneShotServer {
public:
    /// Without an answer it never even accepts.
    explicit OneShotServer(const std::optional<std::string>& answer)
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        EXPECT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&address), length), 0);
        listen(socket_, 1);
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/tile?zoom=17";
        // Without a thread, a connection waits in the listen queue unanswered until the client
        // times out. The thread gets its own copy of the answer, as the argument may be gone by
        // then.
        if (answer)
            thread_ = std::jthread([this, answer] { serve(*answer); });
    }

    ~OneShotServer()
    {
        // Wakes a thread still blocked in accept, so the join on the next line can end; closing
        // comes last, when the thread no longer uses the socket.
        shutdown(socket_, SHUT_RDWR);
        thread_ = {};
        close(socket_);
    }

    const std::string& request()
    {
        // Joining first means request_ is complete and no longer written. It works once, as a
        // second join would throw.
        thread_.join();
        return request_;
    }

    std::string url;

private:
    void serve(const std::string& answer)
    {
        const int peer = accept(socket_, nullptr, nullptr);
        if (peer < 0)
            return;
        for (char byte = 0; !request_.ends_with("ping") && read(peer, &byte, 1) == 1;)
            request_ += byte;
        // A client may hang up on an oversized answer; the flag turns the signal that would end
        // the process into an error.
        send(peer, answer.data(), answer.size(), MSG_NOSIGNAL);
        close(peer);
    }

    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
    std::string request_;
    std::jthread thread_;
};

void pollUntilIdle(HttpClient& client)
{
    for (; client.pendingCount() > 0; std::this_thread::sleep_for(1ms))
        client.poll();
}

HttpResponse fetch(const std::string& url, std::chrono::milliseconds timeout = 60s)
{
    HttpClient client;
    client.setTimeouts(timeout, timeout);
    std::vector<HttpResponse> responses;
    client.post(url, "ping", [&](const HttpResponse& response) { responses.push_back(response); });
    EXPECT_TRUE(responses.empty());
    pollUntilIdle(client);
    EXPECT_EQ(responses.size(), 1u);
    return responses.at(0);
}

TEST(Http, PostsAndHandsOverTheAnswerByteForByte)
{
    OneShotServer server("HTTP/1.1 404 Not Found\r\nContent-Length: 3\r\n\r\na\0b"s);
    const HttpResponse response = fetch(server.url);
    // A 404 that arrives whole still counts as a success.
    EXPECT_TRUE(response.succeeded());
    EXPECT_EQ(response.status, 404);
    EXPECT_EQ(response.body, "a\0b"s);
    EXPECT_THAT(server.request(), testing::StartsWith("POST /tile?zoom=17 "));
}

TEST(Http, AnswersThatAreCutShortTooLargeOrLateFail)
{
    const std::string answers[] = {"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhalf", "",
                                   "HTTP/1.0 200 OK\r\n\r\n" + std::string(HttpClient::kLargestBody + 1, 'x')};
    for (const std::string& answer : answers) {
        // The temporary server lives until the full expression ends, thus through the whole fetch.
        const HttpResponse response = fetch(OneShotServer(answer).url);
        EXPECT_FALSE(response.succeeded()) << answer.substr(0, 40);
        EXPECT_EQ(response.body.size(), 0u);
    }
    EXPECT_FALSE(fetch(OneShotServer(std::nullopt).url, 50ms).succeeded());
    EXPECT_FALSE(fetch("file:///etc/passwd").succeeded());
}

TEST(Http, ACallbackMayPostAgain)
{
    HttpClient client;
    int calls = 0;
    HttpClient::Callback retry = [&](const HttpResponse&) {
        // The first two calls post again from inside poll, so the new request must be pending
        // before the loop checks the count.
        if (++calls < 3)
            client.post("", "", retry);
    };
    client.post("", "", retry);
    pollUntilIdle(client);
    EXPECT_EQ(calls, 3);
}

} // namespace
} // namespace engine
