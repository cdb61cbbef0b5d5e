// The packaged characters that keep a new player company on the world map.

#include "core/MapCharacterFile.h"
#include "model/GameUser.h"
#include "model/Helpers.h"

namespace {

PlayerPtr playerOf(const mapcharacters::Character& character)
{
    auto player = std::make_shared<UserPlayer>();
    player->id = character.id;
    player->name = character.name;
    player->photo = character.photo;
    player->range_text = character.range;
    player->time_text = character.time;
    player->info = character.info;
    player->sex = character.sex;
    player->level = character.level;
    // The slot advances even when no pet could be placed, so each pet keeps the position it has in
    // the character's team. A slot that holds no pet is left without a chara.
    for (int slot = 0; const mapcharacters::Pet& pet : character.team) {
        player->setTeamPet(slot, pet.kind, pet.level, 1);
        if (const PetPtr member = model::recordAt(player->team, slot))
            member->chara = pet.chara;
        ++slot;
    }
    return player;
}

} // namespace

PlayerPtr UserPlayer::createTempPlayer(int n)
{
    std::vector<PlayerPtr>& playerList = GameUser::getInstance()->playerList;
    // The characters are read once and then shared: later calls return the same records, including
    // any place set on them.
    if (playerList.empty())
        for (const mapcharacters::Character& character : mapcharacters::readPackaged())
            playerList.push_back(playerOf(character));
    PlayerPtr character = model::recordAt(playerList, n);
    // Index 0 stands for the player's own character, the others for strangers; an index outside
    // the list gives null.
    if (character)
        character->relation = n == 0 ? kSelf : kStranger;
    return character;
}
