#include "core/MapCharacterFile.h"
#include "devserver/account/Pet.h"
#include "devserver/features/Feature.h"

namespace devserver {
namespace {

constexpr int kNoSuchPlayer = 1;
/// The face that the game gives every packaged character.
constexpr int kCharacterIcon = 1;

/// A packaged map character as the game knows it from the same file; only its pets' kinds become catalogue ids.
void fillCharacter(clientpackage::other_player_info& out, const mapcharacters::Character& character)
{
    out.set_playerid(character.id);
    out.set_playerdname(character.name);
    out.set_playersex(character.sex);
    out.set_playerlevel(character.level);
    out.set_playericon(kCharacterIcon);
    out.set_playerintro(character.info);
    out.set_viplevel(0);
    auto& team = *out.mutable_team_info();
    team.set_teamid(0);
    team.set_leaderpos(0);
    for (int slot = 0; slot < std::ssize(character.team) && slot < kTeamSize; ++slot) {
        const mapcharacters::Pet& pet = character.team[slot];
        const auto* kind = tables().getPetData(pet.kind);
        if (!kind)
            continue;
        auto& member = *team.add_team_member();
        member.set_pos(slot);
        fill(*member.mutable_petinfo(), Pet{.kind = kind->id, .level = pet.level});
        member.mutable_petinfo()->mutable_pet_info()->set_chara(pet.chara);
    }
}

void describePlayer(Request& request)
{
    const int id = request.message.req_otherplayer_info().otherplayer_playerid();
    const auto info = [&request] { return request.reply.mutable_ret_otherplayer_info()->mutable_info(); };
    if (const auto other = request.world.player(id))
        return fill(*info(), *other);
    // The characters that the game places around a new player are no accounts, but their profiles open all the same.
    const std::vector<mapcharacters::Character> characters = mapcharacters::readPackaged();
    if (const mapcharacters::Character* character = mapcharacters::find(characters, id))
        return fillCharacter(*info(), *character);
    request.refuse(kNoSuchPlayer);
}

} // namespace

void addPlayerLookUp(Features& features)
{
    features.on(clientall::MSG_REQ_OTHERPLAYER_INFO, describePlayer);
}

} // namespace devserver
