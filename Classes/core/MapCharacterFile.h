#pragma once

#include <string>
#include <vector>

/// The packaged characters that keep a new player company on the world map, as the data file holds them. The game
/// turns them into player records; the local server answers for them when someone looks one up.
namespace mapcharacters {

struct Pet {
    std::string kind; ///< the catalogue's picture name
    int level = 0;
    int chara = 0;
};

struct Character {
    int id = 0;
    std::string name;
    std::string photo;
    std::string range;
    std::string time;
    std::string info;
    int sex = 0; ///< 1 for a boy
    int level = 0;
    std::vector<Pet> team; ///< in slot order from 0; none for the first, who stands for the player
};

/// The characters of `TempData.xml` in the data folder, in file order; none when it is missing or unreadable.
std::vector<Character> readPackaged();

/// The character of that id, when the id is not 0 and the file lists it.
const Character* find(const std::vector<Character>& characters, int id);

} // namespace mapcharacters
