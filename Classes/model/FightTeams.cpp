/*
 * Turns an accepted fight reply into the two sides of a fight, each a vector in which null marks
 * an empty site. createFightTeam lets FightReply pick the record, builds every pet with
 * makeFighter and places it with enlist. getFightTeam hands out copies of the vectors, and falls
 * back to the player's current team while no own side has been built.
 */
#include "model/FightReply.h"
#include "model/GameUser.h"
#include "model/Helpers.h"
#include "pb/client.pb.h"

using namespace model;
using namespace clientpackage;

namespace {

constexpr int kSites = UserPlayer::kSiteCount;
constexpr int kMostWaves = 100; // far above any real fight; it only bounds the list
constexpr int kMonsterPower = 8;
constexpr int kMostStars = 6;

// A fighter's catalogue record is its own, made from the fight's numbers rather than the table's.
template <class Info>
PetPtr makeFighter(const Info& info, int power, int star, int quality)
{
    GameData::S_DataPet record;
    record.id = info.petid();
    record.pid = UserPet::plainModelName(info.petmode());
    // The sum is made in long long, so a type at the int limit cannot overflow before it is
    // narrowed.
    record.type = saturated(info.pettype() + 1LL);
    record.hp = info.pethp();
    record.power = power;
    record.star = star;
    record.skill_normal = info.petnormalatt();
    record.skill_critial = info.petnormalcrit();
    record.skill_small = info.petskillsmall();
    record.skill_big = info.petskillbig();
    if (const auto* row = GameData::getInstance()->getPetData(info.petid())) {
        record.pet_type = row->pet_type;
        record.change_lv = row->change_lv;
    }

    auto pet = std::make_shared<UserPet>();
    pet->adoptCatalogue(std::move(record));
    pet->level = info.petlevel();
    pet->hp = pet->max_hp = info.pethp();
    pet->quality = quality;
    return pet;
}

bool isFromOneTo(int value, int highest)
{
    return value >= 1 && value <= highest;
}

PetPtr makeEnemy(const _fight_enermypet_info& info, bool ofAPlayer)
{
    const auto* row = GameData::getInstance()->getPetData(info.petid());
    // Only another player's pet takes its power from the table; a monster, or a pet without a row,
    // gets kMonsterPower. A star or quality out of range becomes 1, so 7 stars turn into 1.
    PetPtr pet = makeFighter(info, ofAPlayer && row ? row->power : kMonsterPower,
                             isFromOneTo(info.petstar(), kMostStars) ? info.petstar() : 1,
                             isFromOneTo(info.petquality(), UserPet::kTopQuality) ? info.petquality() : 1);
    pet->size_factor *= info.petsize();
    return pet;
}

// A pet whose wave or site does not exist is left out.
void enlist(std::vector<PetPtr>& side, int wave, int site, PetPtr pet)
{
    if (!isFromOneTo(wave, kMostWaves) || site < 0 || site >= kSites)
        return;
    // Waves count from 1 and sites from 0: with six sites, wave 2 and site 3 give slot 9. The
    // vector grows just far enough, skipped sites stay null, and a second pet for the same slot
    // replaces the first.
    const std::size_t slot = (wave - 1) * kSites + site;
    side.resize(std::max(side.size(), slot + 1));
    side[slot] = std::move(pet);
}

} // namespace

void GameUser::createFightTeam(const clientall* reply)
{
    // Clearing comes before the checks, so a null or refused reply cannot leave the previous fight
    // in place.
    destroyFightTeam();
    const auto accepted = reply ? FightReply::in(*reply) : std::nullopt;
    if (!accepted)
        return;
    const fightinfo* fight = accepted->record;

    for (const auto& info : fight->self_pet_info()) {
        PetPtr pet = makeFighter(info, info.petpowerslot(), info.petstar(), info.petquality());
        pet->inner_id = info.innerid();
        enlist(fight_team, 1, info.teampose(), std::move(pet));
    }

    const bool againstPlayer = reply->has_ret_jjc_challenge() || reply->has_ret_friend_pk();
    for (const auto& info : fight->enermy_pet_info())
        enlist(enemy_team, info.wave(), info.teampose(), makeEnemy(info, againstPlayer));
}

std::vector<PetPtr> GameUser::getFightTeam(bool enemy) const
{
    if (enemy)
        return enemy_team;
    if (!fight_team.empty())
        return fight_team;

    std::vector<PetPtr> sites(kSites);
    for (int slot = 0; self_player && slot < kSites; ++slot) {
        // The team is stored by slot, and team_pos tells on which site each slot stands. A pet
        // whose site is out of range is left out, and without a player all the sites stay null.
        const PetPtr pet = recordAt(self_player->team, slot);
        const int site = self_player->team_pos[slot];
        if (pet && inRange(sites, site))
            sites[site] = pet;
    }
    return sites;
}

void GameUser::destroyFightTeam()
{
    fight_team.clear();
    enemy_team.clear();
}
