#pragma once

#include "devserver/Features.h"
#include "devserver/net/FrameStream.h"

#include <set>

namespace devserver {

/// The misbehaviour that a test asks of the server, and what the server saw.
struct Faults {
    /// Requests are read and recorded, but neither handled nor answered.
    bool muted = false;
    /// By request type: the code with which the next such request is refused, without reaching its handler.
    std::map<int, int> refusals;
    /// Requests are counted from 1 in the order they arrive, heartbeats aside; the one of this number is handled, but
    /// instead of its reply the connection closes. 0 cuts none.
    int cutAtRequest = 0;
    int requests = 0;
    /// Only the client on this port counts towards the cut; 0 counts every client.
    int cutPort = 0;
    /// By request type: the next such request is handled, but instead of its reply the connection closes.
    std::set<int> cuts;
    /// How many of the next replies go out with one of their fields left out, or empty when they have none.
    int hollowReplies = 0;
    /// By request type: the field of its reply that the next such reply goes out without.
    std::map<int, std::string> omissions;
    /// The type of every request that arrived, in order and without the heartbeats. A test may clear it.
    std::vector<int> received;
};

/// One client: hands its requests to their handlers and answers each. Garbage and requests out of order close it.
class Connection final : public World::Link {
public:
    Connection(Socket socket, Stage stage, World& world, const Features& features, Faults& faults);
    ~Connection();

    FrameStream& stream() { return stream_; }
    bool isPlaying() const { return login_.stage == Stage::Playing; }

    /// Handles the requests that have arrived, and answers whether there were any.
    bool serve();

    void push(const clientpackage::clientall& envelope) override;
    void close() override;

private:
    void handle(const Frame& frame);
    void run(int type, const Features::Route* route, Request& request);
    void reject(const Frame& frame, std::string_view reason);
    void send(int type, std::uint32_t sequence, const clientpackage::clientall& envelope);

    FrameStream stream_;
    Login login_;
    World& world_;
    const Features& features_;
    Faults& faults_;
};

} // namespace devserver
