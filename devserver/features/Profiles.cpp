// What a player changes on the own profile, and the duel offered on another's. A won duel pays a small purse and some
// experience, more against a stronger player; a lost one pays nothing.

#include "devserver/features/Feature.h"
#include "devserver/fight/PendingFight.h"
#include "engine/base/Utf8.h"

namespace devserver {
namespace {

constexpr int kNotInHandbook = 1;
constexpr int kNoOpponent = 1;
constexpr std::size_t kLongestIntroduction = 50;
// A friendly duel pays a tenth of what an arena win does: it costs no try and may be fought again at once.
constexpr int kDuelExp = 5;
constexpr int kDuelGold = 30;
constexpr int kDuelGoldPerLevel = 4;
constexpr int kDuelPetExp = 5;
constexpr int kDuelPetExpPerLevel = 3;

void changeFace(Request& request)
{
    const Player player = request.player();
    const int kind = request.message.req_change_faceicon().faceicon_id();
    if (!player->handbook.contains(kind))
        return request.refuse(kNotInHandbook);
    player->icon = kind;
    request.reply.mutable_ret_change_faceicon()->set_faceicon_id(kind);
    player.announce({GameEvent::ProfileChanged});
}

void changeIntroduction(Request& request)
{
    const std::string& text = request.message._req_update_playerintro().new_playerintro();
    if (engine::utf8::length(text) > kLongestIntroduction)
        return request.refuse(kInvalid);
    request.player()->intro = text;
    request.player().announce({GameEvent::ProfileChanged});
}

void duel(Request& request)
{
    const Player player = request.player();
    const auto opponent = request.world.player(request.message.req_friend_pk().friend_playerid());
    if (!opponent || (*opponent)->id == player->id || (*opponent)->team.empty())
        return request.refuse(kNoOpponent);
    const auto seed = static_cast<std::uint32_t>(request.world.random()());
    const FightSetup setup = playerFight(GameTables::FightFriendDuel, player.account(), opponent->account(), seed);
    const int level = (*opponent)->level;
    startFight(player, setup,
               {.exp = kDuelExp,
                .petExp = kDuelPetExp + kDuelPetExpPerLevel * level,
                .bonus = {.gold = kDuelGold + kDuelGoldPerLevel * level}},
               *request.reply.mutable_ret_friend_pk()->mutable_fightinfos());
}

} // namespace

void addProfiles(Features& features)
{
    features.on(clientall::MSG_REQ_CHANGE_FACEICON, changeFace);
    features.on(clientall::MSG_REQ_UPDATE_PLAYERINTRO, changeIntroduction);
    features.on(clientall::MSG_REQ_FRIENDPK, duel);
}

} // namespace devserver
