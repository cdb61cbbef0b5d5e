/*
 * Passes chat lines between players, either to everyone or to those in the same local room. Both
 * handlers share one map of talkers, which remembers each player's room and the time of the last
 * line, and which lasts as long as the server runs. Entering a first room fills in the room and
 * brings a greeting, with a few lines that seem to come from computer players. Sending checks the
 * text, the level and the cool-down before anything goes out, and a line for the neighbourhood
 * reaches those whose stored room matches the sender's.
 */
#include "devserver/features/Feature.h"
#include "engine/base/Utf8.h"

#include <memory>

namespace devserver {
namespace {

// These numbers travel in the message. Players may send on the first two; the third is for the
// server's own lines.
enum Channel { Everyone = 0, Nearby = 1, Announcements = 2 };

constexpr int kLevelTooLow = 1;
constexpr int kTooSoon = 2;

constexpr int kChatLevel = 10;
// Counts characters in a chat line, but bytes in a room's name.
constexpr std::size_t kLongestLine = 80;
/// A little under the client's ten seconds, which start only when the reply has arrived.
constexpr int kCoolDown = 9;

constexpr const char* kWelcome = "Welcome to Roamlings! Be kind to each other, and to your pets.";
constexpr const char* kSmallTalk[] = {
    "Good morning, everyone!",
    "My Wickit finally evolved. Two tails, twice the trouble.",
    "Bring a water pet to the fire stages, it makes all the difference.",
};
constexpr const char* kNeighbourTalk = "Hello, neighbour! Anyone out for a walk today?";

/// What the chat knows of a player until the server stops.
struct Talker {
    // Empty until the player first enters a room.
    std::string room;
    // The 0 lies so far back that a first line never meets the cool-down.
    std::time_t spokeAt = 0;
};
using Talkers = std::map<int, Talker>;

clientall line(Channel channel, int sender, const std::string& text)
{
    clientall envelope;
    auto& chat = *envelope.mutable_push_chatinfo();
    chat.set_chat_type(channel);
    chat.set_chat_playerid(sender);
    chat.set_chat_content(text);
    return envelope;
}

/// Lets the n-th computer player say something that only this player hears.
void overhear(Player player, Channel channel, std::size_t speaker, const char* text)
{
    // The speaker is a position in the world's player list, not an id. If the list is shorter, or
    // a human holds that position, the line is dropped.
    const std::vector<Player> everyone = player.world().players();
    if (speaker < everyone.size() && everyone[speaker]->isComputer())
        player.push(line(channel, everyone[speaker]->id, text));
}

void greet(Player player)
{
    player.push(line(Announcements, 0, kWelcome));
    for (std::size_t index = 0; index < std::size(kSmallTalk); ++index)
        overhear(player, Everyone, index, kSmallTalk[index]);
    // The three lines above use positions 0 to 2, so the neighbour is the player at position 3.
    overhear(player, Nearby, std::size(kSmallTalk), kNeighbourTalk);
}

void enterRoom(Request& request, Talkers& talkers)
{
    const std::string& room = request.message.req_enterlocalchatroom().chatroom_id();
    if (room.empty() || room.size() > kLongestLine)
        return request.refuse(kInvalid);
    // Stores the new room and looks at the old one in a single step. An empty old room means the
    // first entry since the server started, so moving to another room brings no second greeting.
    if (std::exchange(talkers[request.login.playerId].room, room).empty())
        greet(request.player());
}

void say(Request& request, Talkers& talkers)
{
    const auto& asked = request.message.req_send_chat();
    const Player player = request.player();
    Talker& talker = talkers[player->id];
    // Decoded first, so that letters of several bytes count once each towards the limit.
    const std::size_t length = engine::utf8::decode(asked.chat_content()).size();
    if ((asked.chat_type() != Everyone && asked.chat_type() != Nearby) || length == 0 || length > kLongestLine)
        return request.refuse(kInvalid);
    if (player->level < kChatLevel)
        return request.refuse(kLevelTooLow);
    // After a line at second 100, another is refused up to second 108 and accepted from 109. A
    // refused line does not restart the wait.
    if (request.world.now() - talker.spokeAt < kCoolDown)
        return request.refuse(kTooSoon);

    talker.spokeAt = request.world.now();
    const clientall said = line(static_cast<Channel>(asked.chat_type()), player->id, asked.chat_content());
    if (asked.chat_type() == Everyone)
        return request.world.pushToAll(said);
    // The sender gets the line back even without a room. The test for an empty room keeps talkers
    // who have not entered one from counting as neighbours.
    for (const auto& [id, listener] : talkers)
        if (id == player->id || (!talker.room.empty() && listener.room == talker.room))
            request.world.push(id, said);
}

} // namespace

void addChat(Features& features)
{
    // Both handlers hold a copy of the pointer, which keeps the one map alive after this function
    // returns.
    const auto talkers = std::make_shared<Talkers>();
    features.on(clientall::MSG_REQ_ENTERLOCALCHATROOM, [talkers](Request& request) { enterRoom(request, *talkers); });
    features.on(clientall::MSG_REQ_SEND_CHAT, [talkers](Request& request) { say(request, *talkers); });
}

} // namespace devserver
