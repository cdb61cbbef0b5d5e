#pragma once

#include "devserver/net/Sockets.h"

#include <list>
#include <string>
#include <vector>

struct pollfd;

namespace devserver {

/// The static-map service: it answers "/staticimage" over HTTP with a picture of an invented town, one request to a
/// connection. Like the rest of the server, it works only inside `poll`.
class TileService {
public:
    /// How a test makes it misbehave.
    enum class Fault { None, Down, Silent, Garbage };

    explicit TileService(int port) : listener_(port) {}

    int port() const { return listener_.port(); }
    void poll();
    /// Adds the descriptors on which work may arrive.
    void watch(std::vector<pollfd>& watched) const;

    Fault fault = Fault::None;
    /// The targets of the requests so far; only the latest are kept.
    std::list<std::string> asked;

private:
    struct Exchange {
        Socket socket;
        std::string request = {};
        std::string answer = {};
    };

    void read(Exchange& exchange);
    std::string answerTo(const std::string& request);

    Listener listener_;
    std::list<Exchange> exchanges_;
};

} // namespace devserver
