#pragma once

#include "pb/Forward.h"

#include <memory>
#include <string>

// A row of the arena's ranking or of its list of opponents.
struct UserJJC {
    int rank = 0;
    int playerid = 0;
    std::string playername;
    int playericon = 0;
    int playerlevel = 0;
    bool info_asked = false; // a row has asked the server for this player's details
};

// An offer of the game store.
struct UserStore {
    std::shared_ptr<const clientpackage::award_ungiven> shop_info; // the goods; never null
    int shop_id = 0;
    std::string shop_content;
    bool can_buy = false;
    int prize_type = 0; // 0 gold, anything else diamonds
    int prize_num = 0;
};
