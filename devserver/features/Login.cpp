/*
 * Takes a connection from its first message into the game. The steps build on one another through
 * request.login: identify stores the nickname, logIn confirms it and looks up the account,
 * createRole makes an account if there is none, and enterGame sends the snapshot and marks the
 * connection as playing. Later steps find the player by the stored nickname, not by what the
 * client claims.
 */
#include "core/ClientVersion.h"
#include "devserver/features/Feature.h"
#include "devserver/world/ManagedSettings.h"
#include "devserver/world/Presets.h"
#include "engine/base/Utf8.h"
#include "pb/DesktopSid.h"

#include <algorithm>

namespace devserver {
namespace {

// The first three codes share a number because they answer different requests.
constexpr int kBadSid = 1;
constexpr int kWrongNickname = 1;
constexpr int kNameTaken = 1;
constexpr int kWrongVersion = 2;

constexpr std::size_t kLongestNickname = 64;
constexpr std::size_t kLongestName = 16;

bool isPrintable(std::string_view text, std::size_t longest)
{
    // Lengths are counted in decoded characters, not bytes, so a name in a script that needs three
    // bytes a character may be just as long as a Latin one. Bytes that can't be decoded show up as
    // the replacement character and make the text unprintable.
    const std::u32string characters = engine::utf8::decode(text);
    return !characters.empty() && characters.size() <= longest &&
           std::ranges::none_of(characters, [](char32_t c) { return c < U' ' || c == engine::utf8::kReplacement; });
}

/// Only the desktop channel's sids can be read here; any other stands for a guest, and is never stored.
std::string nicknameFor(std::string_view sid)
{
    if (sid.starts_with(kDesktopSidPrefix))
        return std::string(sid.substr(kDesktopSidPrefix.size()));
    // An empty sid gives an empty nickname, which isPrintable rejects, so it ends in a refusal
    // rather than as a guest.
    return sid.empty() ? "" : "guest";
}

void identify(Request& request)
{
    const std::string nickname = nicknameFor(request.message.req_platform_accinfo().quvo_acc().sid());
    // Cleared before the check, so a failed attempt leaves no earlier identity behind.
    request.login = {};
    if (!isPrintable(nickname, kLongestNickname))
        return request.refuse(kBadSid);
    request.login = {Stage::Identified, nickname};
    request.reply.mutable_ret_platform_accinfo()->mutable_quvo_accinfo()->set_nickname(nickname);
}

// Succeeds even without an account. A player id of 0 in the reply says there is none yet, and no
// name or sex is sent.
void logIn(Request& request)
{
    const std::string& nickname = request.login.nickname;
    if (request.message.req_login().plat_user() != nickname)
        return request.refuse(kWrongNickname);
    request.login.stage = Stage::LoggedIn;

    auto player = request.world.playerOf(nickname);
    // An unknown nickname may still get a ready-made account here; if not, player stays empty.
    if (!player)
        player = createPreparedAccount(request.world, nickname);

    auto& reply = *request.reply.mutable_ret_login();
    reply.set_userid(request.world.userIdOf(nickname));
    reply.set_playerid(player ? player->account().id : 0);
    if (player) {
        reply.set_playername(player->account().name);
        reply.set_playersex(player->account().sex);
    }
}

void createRole(Request& request)
{
    const auto& asked = request.message.req_createrole();
    const std::string& nickname = request.login.nickname;
    std::optional<Account> account = newAccount(asked.petindex());
    // Refuses a pet choice that gives no account, a user id that doesn't belong to this
    // connection's nickname, and a nickname that already has a role, which keeps it to one account
    // each.
    if (!account || asked.userid() != request.world.userIdOf(nickname) || request.world.playerOf(nickname))
        return request.refuse(kInvalid);
    // The client has one prompt for a name that it cannot have.
    if (!isPrintable(asked.playername(), kLongestName) || request.world.playerNamed(asked.playername()))
        return request.refuse(kNameTaken);

    account->nickname = nickname;
    account->name = asked.playername();
    account->sex = asked.playersex() != 0;
    // The account is moved into the world here, so the lines below read from player instead.
    const Player player = request.world.addAccount(std::move(*account));
    player.announce({GameEvent::RoleCreated});

    auto& reply = *request.reply.mutable_ret_createrole();
    reply.set_playername(player->name);
    reply.set_playersex(player->sex);
    reply.set_playerid(player->id);
    reply.set_userid(asked.userid());
}

// Order matters throughout: listeners run first, then the snapshot is filled, and the stage
// changes last, so a refused entry leaves the connection logged in and free to try again.
void enterGame(Request& request)
{
    const auto& asked = request.message.req_entergame();
    const auto found = request.world.playerOf(request.login.nickname);
    if (!found)
        return request.refuse(kInvalid);
    if (asked.version() != getVersionNumber())
        return request.refuse(kWrongVersion);

    const Player player = *found;
    // exchange returns the old flag while setting it, so only the first entry of a day counts as a
    // login day. The event carries a count of 1, which the login event adds up, and the new total
    // as its subject.
    if (!std::exchange(player->today.entered, true))
        player.announce({GameEvent::LoginDay, 1, ++player->rewards.loginDays});
    // Announced before the snapshot is filled, so that what listeners change, such as a restocked
    // store, is already in it.
    player.announce({GameEvent::EnteringGame});

    auto& snapshot = *request.reply.mutable_ret_entergame()->mutable_info();
    fill(snapshot, player);
    fillChangedSettings(*snapshot.mutable_client_setting(), asked.client_setting_ver(), request.world.clock());
    if (snapshot.client_setting().has_youhuihuodong_setting()) {
        // The client joins the snapshot's events with its tables before it stores the new ones. It applies this field
        // after both.
        auto& events = *request.reply.mutable_ret_onlineevent_info();
        // The events are copied from the snapshot rather than filled again, so both parts of the
        // reply agree.
        events.set_isok(0);
        *events.mutable_onlineevnet_info() = snapshot.onlineevent_info();
    }

    request.login.stage = Stage::Playing;
    request.login.playerId = player->id;
    // Queued instead of announced here, so its listeners run outside this handler, with the
    // connection already marked as playing.
    request.world.later(0, [player] { player.announce({GameEvent::EnteredGame}); });
}

} // namespace

// The first stage given for a request matches what the step before it sets: identify leaves
// Identified, which logIn names, and logIn leaves LoggedIn, which the last two name.
void addLogin(Features& features)
{
    features.on(clientall::MSG_REQ_PLATFORM_ACCINFO, identify, Stage::Connected, Stage::LoggedIn);
    features.on(clientall::MSG_REQ_LOGIN, logIn, Stage::Identified, Stage::LoggedIn);
    features.on(clientall::MSG_REQ_CREATEROLE, createRole, Stage::LoggedIn, Stage::LoggedIn);
    features.on(clientall::MSG_REQ_ENTERGAME, enterGame, Stage::LoggedIn, Stage::LoggedIn);
}

} // namespace devserver
