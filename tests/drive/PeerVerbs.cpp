// Other players on the same local server, each a client of its own that speaks plain requests: someone else's phone,
// seen only through what it sends and hears.

#include "core/ClientVersion.h"
#include "pb/DesktopSid.h"
#include "pb/Envelope.h"
#include "pb/client.pb.h"
#include "tests/drive/GameServer.h"

#include <google/protobuf/text_format.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <sys/socket.h>

#include <memory>
#include <regex>

namespace drive {
namespace {

using clientpackage::clientall;

/// In frames of the game; the server answers in the next one.
constexpr int kFramesForAReply = 600;

// One client with its own connection and its own count of requests. Nothing runs in the
// background: bytes are read only inside ask() and heard(), and ask() steps the game itself while
// it waits.
class Peer {
public:
    Peer(Driver& driver, int port) : driver_(driver), stream_(connectTo(port)) {}

    /// Sends the request and answers its reply; fails when none comes.
    clientall ask(const clientall& request)
    {
        // Without this the reply to the previous request would end the loop at once and be
        // returned for this one.
        reply_.reset();
        // The count rises before use, so the first request carries 1 and 0 stays free to mark
        // pushes. Partial serialization lets a script send a request that lacks required fields.
        stream_.send({wire::firstTypeIn(request), ++sequence_, request.SerializePartialAsString()});
        for (int frame = 0; frame < kFramesForAReply && !reply_; ++frame) {
            stream_.flush();
            driver_.step();
            read();
        }
        if (!reply_)
            throw Failure("the server has not answered");
        return *reply_;
    }

    // Identifies, logs in and enters, in that order, since the login sends the nickname that the
    // first reply carries. Each step waits for its reply, and the result code is checked for the
    // last.
    void enter(const std::string& nickname)
    {
        clientall identify;
        identify.mutable_req_platform_accinfo()->mutable_quvo_acc()->set_sid(desktopSid(nickname));
        clientall login;
        login.mutable_req_login()->set_plat_user(ask(identify).ret_platform_accinfo().quvo_accinfo().nickname());
        ask(login);
        clientall entry;
        entry.mutable_req_entergame()->set_version(getVersionNumber());
        if (!wire::succeeded(ask(entry), clientall::MSG_REQ_ENTERGAME))
            throw Failure("{} cannot enter the game", nickname);
    }

    /// The pushes so far, as text.
    std::string heard()
    {
        // Takes in what has arrived but steps no frame, so a caller that waits for a push must let
        // the game run between calls.
        read();
        std::string all;
        for (const clientall& push : pushes_)
            all += push.ShortDebugString() + "\n";
        return all;
    }

private:
    static devserver::Socket connectTo(int port)
    {
        devserver::Socket client(socket(AF_INET, SOCK_STREAM, 0));
        if (client.descriptor() < 0)
            throw Failure("a peer cannot open a socket");
        const sockaddr_in address{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
        if (connect(client.descriptor(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            throw Failure("the game server does not take another client");
        // Set only after connecting: a non-blocking connect may report that it is still in
        // progress, which the test above would take for a refusal. From here on, reading with
        // nothing to read returns at once instead of halting the game's frames.
        fcntl(client.descriptor(), F_SETFL, O_NONBLOCK);
        return client;
    }

    void read()
    {
        stream_.receive();
        // Drains every complete frame. Sequence 0 is a push and the current number is the awaited
        // reply; others are dropped. If request 3 timed out and its answer comes while 4 is
        // awaited, it is not mistaken for the answer to 4.
        while (const auto frame = stream_.next()) {
            clientall envelope;
            envelope.ParsePartialFromString(frame->payload);
            if (frame->sequence == 0)
                pushes_.push_back(std::move(envelope));
            else if (frame->sequence == sequence_)
                reply_ = std::move(envelope);
        }
    }

    Driver& driver_;
    devserver::FrameStream stream_;
    std::uint32_t sequence_ = 0;
    std::optional<clientall> reply_;
    // Never emptied, so "hears" also finds a push that came before the command was given.
    std::vector<clientall> pushes_;
};

// The peers of one driver, kept between commands so that a nickname keeps its connection and its
// pushes. A peer connects and enters the game when it is first named.
struct Peers {
    explicit Peers(Driver& playing) : driver(playing) {}

    Peer& named(const std::string& nickname)
    {
        std::unique_ptr<Peer>& peer = byName[nickname];
        if (!peer) {
            peer = std::make_unique<Peer>(driver, driver.state<GameServer>().local().gamePort());
            peer->enter(nickname);
        }
        return *peer;
    }

    /// "$me" is the game's player and "$NAME" another one, by the nickname of the account.
    std::string withIds(const std::string& text)
    {
        GameServer& server = driver.state<GameServer>();
        std::string result;
        const std::regex variable(R"(\$([A-Za-z0-9_-]+))");
        std::sregex_iterator match(text.begin(), text.end(), variable);
        std::size_t last = 0;
        // Copies the text between variables and puts ids in their place, with last just behind the
        // previous variable. If the player's id is 7, "uid: $me x" gives "uid: ", then "7", and
        // the return adds " x".
        for (; match != std::sregex_iterator(); ++match) {
            const std::string name = (*match)[1];
            const auto player = name == "me" ? std::optional(server.player()) : server.local().world().playerOf(name);
            if (!player)
                throw Failure("nobody is called {}", name);
            result += text.substr(last, static_cast<std::size_t>(match->position()) - last);
            result += std::to_string((*player)->id);
            last = static_cast<std::size_t>(match->position() + match->length());
        }
        return result + text.substr(last);
    }

    Driver& driver;
    std::map<std::string, std::unique_ptr<Peer>> byName;
};

clientall parsed(const std::string& text)
{
    // Text can parse and still hold no request, so the type is checked too; peer() needs it to
    // find the result in the reply.
    clientall envelope;
    if (!google::protobuf::TextFormat::ParseFromString(text, &envelope) || wire::firstTypeIn(envelope) < 0)
        throw Failure("that is no request");
    return envelope;
}

// peer NAME TEXTPROTO | peer NAME refused CODE TEXTPROTO | peer NAME hears TEXT
void peer(Driver& driver, const Command& command)
{
    Peers& peers = driver.state<Peers>();
    Peer& other = peers.named(command.word(0));
    const std::string& order = command.word(1);
    if (order == "hears") {
        const std::string wanted = peers.withIds(command.rest(2));
        driver.waitFor([&] { return other.heard().find(wanted) != std::string::npos ? "" : "no such push has come"; });
        return;
    }
    // With "refused", word 2 is the code and the request starts at word 3; otherwise it starts at
    // word 1 and the code must be 0.
    const bool refusal = order == "refused";
    const clientall request = parsed(peers.withIds(command.rest(refusal ? 3 : 1)));
    const int type = wire::firstTypeIn(request);
    const std::optional<int> result = wire::resultOf(other.ask(request), type);
    const int wanted = refusal ? static_cast<int>(command.number(2)) : 0;
    // An empty optional equals no number, not even 0, so a reply without a result fails here as
    // well.
    if (result != wanted)
        throw Failure("the server answers {}, not {}", result ? std::to_string(*result) : "nothing", wanted);
    driver.step();
}

const Verbs verbs{
    {"peer NAME TEXTPROTO | NAME refused CODE TEXTPROTO | NAME hears TEXT", peer},
};

} // namespace
} // namespace drive
