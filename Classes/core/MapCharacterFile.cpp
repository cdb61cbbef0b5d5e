/*
 * Turns the packaged XML into plain character records and finds one by id. Parsing copies every
 * text into strings, so the records outlive the document. Missing attributes become empty texts or
 * 0 instead of stopping the read.
 */
#include "core/MapCharacterFile.h"

#include "core/GameSys.h"
#include "engine/base/Files.h"

#include <tinyxml2.h>

#include <algorithm>

using tinyxml2::XMLElement;

namespace mapcharacters {
namespace {

std::string textOf(const XMLElement& element, const char* attribute)
{
    // Attribute gives null for a missing attribute, from which a std::string must not be built.
    const char* text = element.Attribute(attribute);
    return text ? text : "";
}

Character readCharacter(const XMLElement& element)
{
    // Attribute names are case-sensitive: a character's level is "Lv", a pet's is "lv". Any sex
    // other than "boy", or none, gives 0.
    Character character{.id = element.IntAttribute("Id"),
                        .name = textOf(element, "Name"),
                        .photo = textOf(element, "photo"),
                        .range = textOf(element, "range"),
                        .time = textOf(element, "time"),
                        .info = textOf(element, "info"),
                        .sex = textOf(element, "sex") == "boy" ? 1 : 0,
                        .level = element.IntAttribute("Lv")};
    if (character.id != 0)
        for (const XMLElement* pet = element.FirstChildElement(); pet; pet = pet->NextSiblingElement())
            character.team.push_back(
                {.kind = textOf(*pet, "kind"), .level = pet->IntAttribute("lv"), .chara = pet->IntAttribute("Kidney")});
    return character;
}

} // namespace

std::vector<Character> readPackaged()
{
    // A missing file is parsed as empty text, which has no "Players" element and so gives an empty
    // list.
    const std::string xml = engine::files::readResource(GameSys::getDataResDir("TempData.xml")).value_or("");
    tinyxml2::XMLDocument document;
    document.Parse(xml.data(), xml.size());

    std::vector<Character> characters;
    if (const XMLElement* list = document.FirstChildElement("Players"))
        for (const XMLElement* element = list->FirstChildElement(); element; element = element->NextSiblingElement())
            characters.push_back(readCharacter(*element));
    return characters;
}

// The pointer leads into the caller's vector and is valid only as long as that vector lives
// unchanged. Id 0 finds nothing even though a record may carry it; of equal ids the first is
// found.
const Character* find(const std::vector<Character>& characters, int id)
{
    const auto found = std::ranges::find(characters, id, &Character::id);
    return id != 0 && found != characters.end() ? &*found : nullptr;
}

} // namespace mapcharacters
