// Lines between two friends. A computer player answers each line after a little while.

#include "devserver/features/Feature.h"
#include "engine/base/Utf8.h"

namespace devserver {
namespace {

constexpr int kNotAFriend = 1;
constexpr std::size_t kLongestLine = 80;
constexpr int kAnswerDelay = 2;

constexpr const char* kAnswers[] = {
    "Hi there! My pets say hello too.",
    "Ha, good one. Off to the meadow now!",
    "Thanks! Shall we duel later?",
    "I just found a rare egg by the river.",
};

// The id is the one the receiver sees as the speaker: the sender's own for a line between people,
// the friend's for a computer's answer.
clientall line(int from, const std::string& text)
{
    clientall envelope;
    auto& push = *envelope.mutable_push_friend_chat();
    push.set_from_friend_id(from);
    push.set_chat_info(text);
    return envelope;
}

void say(Request& request)
{
    const Player player = request.player();
    const auto& asked = request.message.req_friend_chat();
    const int friendId = asked.friend_playerid();
    request.reply.mutable_ret_friend_chat()->set_friend_playerid(friendId);
    // Friendship is read from the sender's list; the other side's list is not consulted here.
    const auto other = request.world.player(friendId);
    if (!other || !player->social.friends.contains(friendId))
        return request.refuse(kNotAFriend);
    // Measured with the UTF-8 helper instead of the byte count, so accented text is not cut short;
    // a length of 80 passes, 0 and 81 are refused.
    const std::size_t length = engine::utf8::length(asked.chat_info());
    if (length == 0 || length > kLongestLine)
        return request.refuse(kInvalid);

    if (!(*other)->isComputer())
        return other->push(line(player->id, asked.chat_info()));
    const char* answer = kAnswers[request.world.random()() % std::size(kAnswers)];
    // The callback runs after the request has been handled, so it keeps plain ids instead of
    // `player` and `other`. The answer is a pointer into a constant array and stays valid, but the
    // world must outlive the delay.
    request.world.later(kAnswerDelay, [&world = request.world, to = player->id, friendId, answer] {
        world.push(to, line(friendId, answer));
    });
}

} // namespace

void addPrivateChat(Features& features)
{
    features.on(clientall::MSG_REQ_FRIEND_CHAT, say);
}

} // namespace devserver
