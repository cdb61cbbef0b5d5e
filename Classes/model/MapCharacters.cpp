// The packaged characters that keep a new player company on the world map.

#include "core/GameSys.h"
#include "engine/base/Files.h"
#include "model/GameUser.h"
#include "model/Helpers.h"

#include <tinyxml2.h>

using tinyxml2::XMLElement;

namespace {

std::string textOf(const XMLElement& element, const char* attribute)
{
    const char* text = element.Attribute(attribute);
    return text ? text : "";
}

void readTeam(const XMLElement& character, UserPlayer& player)
{
    int slot = 0;
    for (const XMLElement* pet = character.FirstChildElement(); pet; pet = pet->NextSiblingElement(), ++slot) {
        player.setTeamPet(slot, textOf(*pet, "kind"), pet->IntAttribute("lv"), 1);
        if (const PetPtr member = model::recordAt(player.team, slot))
            member->chara = pet->IntAttribute("Kidney");
    }
}

PlayerPtr readCharacter(const XMLElement& character)
{
    auto player = std::make_shared<UserPlayer>();
    player->id = character.IntAttribute("Id");
    player->name = textOf(character, "Name");
    player->photo = textOf(character, "photo");
    player->range_text = textOf(character, "range");
    player->time_text = textOf(character, "time");
    player->info = textOf(character, "info");
    player->sex = textOf(character, "sex") == "boy" ? 1 : 0;
    player->level = character.IntAttribute("Lv");
    if (player->id != 0)
        readTeam(character, *player);
    return player;
}

std::vector<PlayerPtr> readCharacters()
{
    const std::string xml = engine::files::readResource(GameSys::getDataResDir("TempData.xml")).value_or("");
    tinyxml2::XMLDocument document;
    document.Parse(xml.data(), xml.size());

    std::vector<PlayerPtr> characters;
    if (const XMLElement* list = document.FirstChildElement("Players"))
        for (const XMLElement* element = list->FirstChildElement(); element; element = element->NextSiblingElement())
            characters.push_back(readCharacter(*element));
    return characters;
}

} // namespace

PlayerPtr UserPlayer::createTempPlayer(int n)
{
    std::vector<PlayerPtr>& playerList = GameUser::getInstance()->playerList;
    if (playerList.empty())
        playerList = readCharacters();
    PlayerPtr character = model::recordAt(playerList, n);
    if (character)
        character->relation = n == 0 ? kSelf : kStranger;
    return character;
}
