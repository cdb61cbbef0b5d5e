#pragma once

#include "core/GameMapDelegate.h"
#include "model/Records.h"

#include <array>
#include <string>
#include <vector>

// Anybody the player knows of, the player included.
class UserPlayer {
public:
    enum Relation {
        kSelf = 0,
        kStranger = 1,
        kAsking = 2, // has asked to be a friend
        kFriend = 3,
    };

    static constexpr int kTeamSize = 5;
    static constexpr int kSiteCount = 6;
    static constexpr int kBadgeSlots = 4;

    // Character n of the packaged map characters, or null. Number 0 stands for the player.
    static PlayerPtr createTempPlayer(int n);

    // Puts a new pet into the slot; kind 0 or an unknown kind empties it, and a slot out of range is ignored.
    void setTeamPet(int slot, int kind, int petLevel, int quality);
    void setTeamPet(int slot, const std::string& pid, int petLevel, int quality);
    void setTeamBadge(int slot, int badgeId, int badgeLevel);

    std::string getIconPicName() const;

    int id = 0;
    GameMapDelegate::S_Map_Place place{-1.0, -1.0};
    int relation = kStranger;
    bool roaming = false;
    std::string intro;
    int level = 0;
    int sex = 0; // 1 boy, 0 girl
    int pet_level_limit = 0;
    int vip_level = 0;
    int pay_num = 0; // the recharge total
    int icon = 1;    // the pet kind whose face is shown
    std::string name;

    // Only the packaged map characters have these four.
    std::string photo = "1003";
    std::string info;
    std::string time_text;
    std::string range_text;

    int last_visit_time = 0;
    GameMapDelegate::S_Map_Place last_visit_place{-1.0, -1.0};

    // Slot 0 is the leader and empty slots are null. The player's own team has a spare sixth slot.
    std::vector<PetPtr> team = std::vector<PetPtr>(kTeamSize);
    std::vector<BadgePtr> team_badges = std::vector<BadgePtr>(kBadgeSlots);
    std::array<int, kSiteCount> team_pos{0, 1, 2, 3, 4, 5}; // the battle site of each team slot
    std::array<int, kBadgeSlots> badge_pos{0, 1, 2, 3};

private:
    void putInTeam(int slot, PetPtr pet, int petLevel, int quality);
};
