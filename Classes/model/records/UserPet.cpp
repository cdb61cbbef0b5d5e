/*
 * Ties a pet's server numbers to its catalogue row and answers which upgrades the player can pay
 * for. setKind finds the rows, refresh_by_pb overwrites the stats and derives the feed bonuses and
 * the level cap, and the longer upgrade runs both in that order. The checks compare catalogue
 * costs with what the GameUser singleton holds. The preview methods change a copy and leave the
 * pet alone.
 */
#include "model/records/UserPet.h"

#include "model/GameUser.h"
#include "model/Helpers.h"
#include "pb/client.pb.h"

using namespace model;

namespace {

// The server sends a stat with its feeding counted in: each feed level adds 5 % and one point, and the server cuts
// the unfed stat and the bonus to whole numbers apart. Dividing the sum back can therefore land a point below the
// unfed stat, which would show feeding as taking a point away; the unfed stat is the largest whole number whose
// feeding does not pass the sum.
int feedBonusWithin(int stat, int feedLevel)
{
    const double factor = 1 + 0.05 * feedLevel;
    // A level of -20 or less would divide by zero or flip the sign.
    if (factor <= 0)
        return 0;
    const auto fedFrom = [&](std::int64_t unfed) {
        return unfed + static_cast<std::int64_t>(0.05 * feedLevel * static_cast<double>(unfed) + feedLevel);
    };
    // Dividing back gives the unfed stat or one below it.
    auto unfed = static_cast<std::int64_t>((static_cast<double>(stat) - feedLevel) / factor);
    // A sum of 111 at feed level 1 divides back to 104.76, cut to 104; but 105 gains 6 and makes
    // 111 too, so the bonus is 6, not 7.
    if (feedLevel > 0 && fedFrom(unfed + 1) <= stat)
        ++unfed;
    return saturated(stat - unfed);
}

// Whether a store holds at least the given count of every id.
template <class Store>
bool holdsAll(const Store& store, const std::map<int, int>& needed)
{
    return std::ranges::all_of(needed, [&](const auto& need) {
        const auto stack = recordAt(store, need.first);
        return stack && stack->num >= need.second;
    });
}

} // namespace

PetPtr UserPet::create(int kind)
{
    auto pet = std::make_shared<UserPet>();
    pet->setKind(kind);
    // An unknown kind leaves the fresh pet's catalogue null, which is how it is noticed here.
    return pet->catalogue ? pet : nullptr;
}

PetPtr UserPet::create(const std::string& pid)
{
    const auto* row = GameData::getInstance()->getPetData(pid);
    return row ? create(row->id) : nullptr;
}

// An unknown kind changes nothing: the pet keeps its former catalogue and boost rows.
void UserPet::setKind(int kind)
{
    const GameData& data = *GameData::getInstance();
    if (const auto* row = data.getPetData(kind)) {
        catalogue = row;
        boost = data.getBoostData(kind);
    }
}

void UserPet::adoptCatalogue(GameData::S_DataPet record)
{
    // Keeps the record alive for the bare pointer `catalogue`; copies of the pet share it.
    ownCatalogue_ = std::make_shared<const GameData::S_DataPet>(std::move(record));
    catalogue = ownCatalogue_.get();
}

int UserPet::levelCap(int quality)
{
    const auto* row = GameData::getInstance()->qualityleveldata(quality);
    return row ? row->lv_max : 0;
}

void UserPet::refresh_by_pb(const clientpackage::single_pet_detail& detail)
{
    // Must run before `level` is overwritten. Going from 7 to 9 gives 2, a drop gives 0, and an
    // unchanged level keeps the earlier gain.
    if (detail.level() != level)
        level_gain = std::max(0, saturated(std::int64_t{detail.level()} - level));
    level = detail.level();
    exp = detail.exp();
    atk = detail.att();
    max_hp = detail.hp();
    def = detail.def();
    crit = detail.crit();
    dodge = detail.dodge();
    quality = detail.quality() != 0 ? detail.quality() : 1;
    breakthrough = detail.breakthrough();
    max_level = levelCap(quality);

    // A shorter list leaves the remaining feed levels as they were; a longer one is cut to the
    // array.
    std::copy_n(detail.feed().begin(), std::min<std::size_t>(detail.feed_size(), feed.size()), feed.begin());
    feed_bonus_atk = feedBonusWithin(atk, feed[GameData::FruitAttack]);
    feed_bonus_def = feedBonusWithin(def, feed[GameData::FruitDefence]);
    feed_bonus_hp = feedBonusWithin(max_hp, feed[GameData::FruitHp]);
    feed_bonus_4 = feed[GameData::FruitCrit];
    feed_bonus_5 = feed[GameData::FruitDodge];

    GameUser& user = *GameUser::getInstance();
    user.setopen_evolution_timeer(true);
    user.refreshTips(GameUser::kTipPets);
}

void UserPet::upgrade(int kind, int newLevel, int newExp, int newChara)
{
    if (kind < 0)
        return;
    if (kind > 0)
        setKind(kind);
    else if (catalogue)
        setKind(catalogue->up_pet);
    level = newLevel;
    exp = newExp;
    chara = newChara;
    renew();
}

void UserPet::upgrade(int kind, const clientpackage::single_pet_detail& detail, int newLevel, int newExp, int newChara)
{
    // Needed although the inner call checks too: that one merely returns, and the detail would
    // still be applied.
    if (kind < 0)
        return;
    upgrade(kind, newLevel, newExp, newChara);
    // The detail's level and experience replace the arguments; the character comes from the
    // argument alone.
    refresh_by_pb(detail);
}

void UserPet::addExp(int gain)
{
    addTo(exp, gain);
    int reached = level;
    // With needs of 60 and 80, 150 points leave 10 after two levels. A need of zero or less ends
    // the loop.
    for (int need = getMaxExp(reached); need > 0 && exp >= need; need = getMaxExp(++reached))
        exp -= need;
    if (reached >= max_level)
        GameUser::getInstance()->setopen_evolution_timeer(true);
}

int UserPet::getMaxExp(int atLevel) const
{
    return GameData::getInstance()->getUpExpData(atLevel);
}

void UserPet::renew()
{
    buffers.clear();
    fight_state = kNormal;
    skill_counter = 0;
    hp = max_hp;
}

void UserPet::hurt(int damage)
{
    // The 64-bit difference keeps a large heal from overflowing, and the inner max keeps the upper
    // bound from falling below 0, which std::clamp does not allow.
    hp = std::clamp(saturated(std::int64_t{hp} - damage), 0, std::max(max_hp, 0));
}

void UserPet::addBuffer(GameData::E_Data_EffectType type, S_UserPetBuffer buffer)
{
    S_UserPetBuffer& held = buffers[type];
    if (buffer.rounds < 1) {
        held = {};
        return;
    }
    // Two rounds at 0.1 joined by three at 0.3 become five at 0.3.
    addTo(held.rounds, buffer.rounds);
    held.ratio = std::max(held.ratio, buffer.ratio);
}

int UserPet::skillId(int slot) const
{
    using Row = GameData::S_DataPet;
    // The order must follow SkillSlot, whose values index this table.
    static constexpr std::array kColumns{&Row::skill_normal, &Row::skill_critial, &Row::skill_small,
                                         &Row::skill_big,    &Row::skill_team,    &Row::skill_passive};
    return catalogue && inRange(kColumns, slot) ? catalogue->*kColumns[slot] : 0;
}

const GameData::S_DataSkill* UserPet::getCurSkill(int slot, bool byState) const
{
    if (slot == kSkillCurrent)
        slot = skill_counter;

    // The charge is tested before the state: with a `power` of 3, a charge of 3 gives the small
    // skill even in kBigSkillReady. kDead has no branch and keeps id 0.
    int id = 0;
    if (!byState)
        id = skillId(slot);
    else if (slot < 0 || !catalogue)
        id = 0;
    else if (slot >= catalogue->power)
        id = skillId(kSkillSmall);
    else if (fight_state == kNormal || fight_state == kCharging)
        id = skillId(kSkillNormal);
    else if (fight_state == kBigSkillReady)
        id = skillId(kSkillBig);
    return GameData::getInstance()->getSkill(id);
}

const GameData::S_DataPet* UserPet::evolutionTarget() const
{
    return catalogue ? GameData::getInstance()->getPetData(catalogue->up_pet) : nullptr;
}

int UserPet::getUpgradeid() const
{
    const auto* target = evolutionTarget();
    return target ? target->id : 0;
}

std::string UserPet::getUpgradeKind() const
{
    const auto* target = evolutionTarget();
    return target ? target->pid : std::string();
}

bool UserPet::getIsQuality() const
{
    if (quality == kTopQuality || !catalogue || catalogue->evolution_rows.empty())
        return false;
    const auto* cost = recordAt(catalogue->evolution_rows, quality);
    // A quality without a cost row asks for nothing, so the answer is yes.
    return !cost || holdsAll(GameUser::getInstance()->items, cost->up_item);
}

bool UserPet::getIsEvolution()
{
    const GameUser& user = *GameUser::getInstance();
    can_evolve = catalogue && catalogue->up_pet >= 0 && holdsAll(user.items, catalogue->up_item) &&
                 holdsAll(user.souls, catalogue->soul_stone);
    return can_evolve;
}

bool UserPet::hasBreakThrough() const
{
    return catalogue && !catalogue->newup_soul.empty() &&
           GameData::getInstance()->breakthrough_level_Data(saturated(breakthrough + 1LL));
}

bool UserPet::getIsBreakThrough() const
{
    // The cost is in the present breakthrough's row, while hasBreakThrough looks for the next one
    // and also rules out the null catalogue that the loop below would dereference.
    const auto* cost = GameData::getInstance()->breakthrough_level_Data(breakthrough);
    if (!cost || !hasBreakThrough())
        return false;
    return std::ranges::all_of(catalogue->newup_soul, [&](int kind) {
        const SoulPtr souls = GameUser::getInstance()->getSoulData(kind);
        return souls && souls->num >= cost->num;
    });
}

PetPtr UserPet::preview() const
{
    auto copy = std::make_shared<UserPet>(*this);
    copy->buffers.clear();
    return copy;
}

PetPtr UserPet::get_quality_after_pet_info() const
{
    PetPtr after = preview();
    addTo(after->quality, 1);
    after->max_level = levelCap(after->quality);
    return after;
}

PetPtr UserPet::get_Upgrade_after_pet_info() const
{
    PetPtr after = preview();
    if (const auto* target = evolutionTarget())
        after->catalogue = target;
    // Evolving leaves the quality alone, so the cap follows the present one.
    after->max_level = levelCap(quality);
    return after;
}

PetPtr UserPet::get_BreakThrough_after_pet_info() const
{
    PetPtr after = preview();
    addTo(after->breakthrough, 1);
    return after;
}
