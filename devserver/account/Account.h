#pragma once

#include "devserver/account/Pet.h"
#include "devserver/account/Records.h"

namespace devserver {

/// All that the server keeps about one role, a person's or a computer player's. Balances, stacks, experience and
/// new pets go through Player, which tells the client.
struct Account {
    int id = 0;
    /// The channel account that owns the role; empty for a computer player.
    std::string nickname;
    std::string name;
    /// 1 for a boy, 0 for a girl.
    int sex = 1;
    /// The pet kind whose face stands for the player.
    int icon = 1;
    std::string intro;
    int level = 1;
    /// Inside the current level.
    int exp = 0;
    int vip = 0;

    int gold = 0;
    int diamonds = 0;
    int honour = 0;
    Refill stamina;
    Stacks items;
    Stacks souls;
    Stacks pieces;
    /// The level of each badge owned, by id.
    std::map<int, int> badges;
    /// The badge in each filled slot, 0 to 3.
    std::map<int, int> wornBadges;

    /// By inner id.
    std::map<int, Pet> pets;
    int lastInnerId = 0;
    /// The leader comes first.
    std::vector<TeamMember> team;
    /// Every kind ever owned.
    std::set<int> handbook;

    /// The step reached, by guide id.
    std::map<int, int> guides;
    std::vector<Mail> mails;
    int lastMailId = 0;

    StageProgress stages;
    ArenaState arena;
    MapState map;
    DrawState draws;
    Social social;
    RewardState rewards;
    EventState events;
    StoreState store;
    PaymentState payment;

    /// The local midnight that began the day which `today` counts.
    std::time_t day = 0;
    DailyState today;

    SAVED_FIELDS(id, nickname, name, sex, icon, intro, level, exp, vip, gold, diamonds, honour, stamina, items, souls,
                 pieces, badges, wornBadges, pets, lastInnerId, team, handbook, guides, mails, lastMailId, stages,
                 arena, map, draws, social, rewards, events, store, payment, day, today)

    bool isComputer() const { return nickname.empty(); }

    /// Null for a pet that the account does not own.
    Pet* pet(int innerId);
    const Pet* pet(int innerId) const;
    const Pet* leader() const;
    bool isInTeam(int innerId) const;

    /// Whether these are one or more different pets of the account, none of them in the team.
    bool canSpare(const std::vector<int>& innerIds) const;

    /// Gives the pet its inner id and a handbook entry, and tells nobody: in play, use Player::grantPet.
    Pet& adopt(Pet pet);
    void adoptIntoTeam(Pet pet);

    /// There is no push for this: the client removes the pets that it asked to spend.
    void removePet(int innerId);

    /// Records a guide's step, unless a later one is recorded already.
    void reachGuideStep(int guide, int step);
};

/// The step that marks a finished guide.
constexpr int kGuideFinished = 0xFFFF;

} // namespace devserver
