/*
 * Opens battles from a script and checks that the client's replay of a fight agrees with the
 * server's calculation. Both verbs build a Match, the setup with its stakes and occasion, and hand
 * it to begin(), which has the server code compute the outcome and write the record that the
 * battle scene then plays. The fight verb takes its sides from an id and lets its options alter
 * them, then leaves the scene open for the script. The replay verb derives a match from each seed,
 * plays it to the end and compares result, turns, stars and hit points. Both need an account with
 * a role, since the fight is started for the player of the last login.
 */
#include "devserver/fight/PendingFight.h"
#include "engine/scene/Engine.h"
#include "model/GameUser.h"
#include "pb/client.pb.h"
#include "scenes/FightScene/FightScene.h"
#include "tests/drive/FullSides.h"
#include "tests/drive/GameServer.h"
#include "tests/drive/Screen.h"

#include <fmt/ranges.h>

#include <algorithm>

namespace drive {
namespace {

using clientpackage::clientall;
using clientpackage::fightinfo;

constexpr int kFirstDifficulty = 1;
constexpr std::uint32_t kSeedsPerTimeOut = 20;
constexpr double kLongestFight = 1200;

// Marks one kind of reply as accepted and returns the fight record inside that same reply, so that
// whatever fills the record also fills the envelope. Each kind of fight has its own reply field,
// hence the template.
template <auto reply>
fightinfo& accept(clientall& envelope)
{
    (envelope.*reply)()->set_isok(0);
    return *(envelope.*reply)()->mutable_fightinfos();
}

// Fits an encounter function that also takes a difficulty to the one-argument pointer in Kind.
template <auto encounter>
std::optional<devserver::Encounter> easiest(int id)
{
    return encounter(id, kFirstDifficulty);
}

struct Kind {
    std::string_view name;
    GameData::E_Data_FightType type;
    fightinfo& (*record)(clientall&);
    /// Null where the id is a player's.
    std::optional<devserver::Encounter> (*encounter)(int id);
};

// A null encounter is what makes a kind a fight between players, both for the fight verb and for
// seeded matches. The story function is used directly because it takes no difficulty.
constexpr Kind kKinds[] = {
    {"story", GameData::FightStory, accept<&clientall::mutable_ret_raid_fight>, devserver::storyEncounter},
    {"map", GameData::FightMapRaid, accept<&clientall::mutable_ret_mapraid_fight>,
     easiest<devserver::mapRaidEncounter>},
    {"daily", GameData::FightDailyRaid, accept<&clientall::mutable_ret_dailyraid_fight>,
     easiest<devserver::dailyEncounter>},
    {"rift", GameData::FightRift, accept<&clientall::mutable_ret_rift_fight>, easiest<devserver::riftEncounter>},
    {"tower", GameData::FightTower, accept<&clientall::mutable_ret_active_fight>, easiest<devserver::towerEncounter>},
    {"arena", GameData::FightArena, accept<&clientall::mutable_ret_jjc_challenge>, nullptr},
    {"duel", GameData::FightFriendDuel, accept<&clientall::mutable_ret_friend_pk>, nullptr},
};

const Kind& kindNamed(const std::string& name)
{
    const auto kind = std::ranges::find(kKinds, name, &Kind::name);
    if (kind == std::end(kKinds))
        throw Failure("there is no fight of the kind '{}'", name);
    return *kind;
}

/// A fight as the server has set it up, before it starts.
struct Match {
    devserver::FightSetup setup;
    devserver::Stakes stakes = {};
    FightOccasion occasion = {};
};

// The stakes stay empty, so they grant no experience; the opponent's name and icon travel in the
// occasion instead.
Match againstPlayer(const Kind& kind, devserver::Player own, devserver::Player opponent, std::uint32_t seed)
{
    return {devserver::playerFight(kind.type, own.account(), opponent.account(), seed),
            {},
            {.opponentName = opponent->name, .opponentIcon = opponent->icon}};
}

Match againstWildPets(const Kind& kind, devserver::Player own, const devserver::Encounter& wild, std::uint32_t seed)
{
    return {devserver::encounterFight(kind.type, devserver::lineupOf(own.account()), wild, seed),
            {.exp = wild.exp, .petExp = wild.petExp}};
}

devserver::FightOutcome begin(Driver& driver, const Kind& kind, const Match& match)
{
    clientall reply;
    // The outcome is settled here, before the scene opens, and the scene only receives the reply.
    // Every change to the match must therefore be made before this call.
    const auto outcome =
        devserver::startFight(driver.state<GameServer>().player(), match.setup, match.stakes, kind.record(reply));
    if (!FightScene::start(reply, match.occasion))
        throw Failure("the battle scene does not open");
    driver.step();
    return outcome;
}

constexpr const char* kCastPrefix = "as:";

// Every fighter of both sides takes the next of the kinds in turn, so that a field shows the ones named.
void cast(devserver::FightSetup& setup, const std::string& names)
{
    std::vector<const GameData::S_DataPet*> kinds;
    // The loop runs at least once and each pass adds a kind or throws, so the modulo below never
    // divides by zero. For "A,B" it reads from 0 to 1 and from 2 to 3, then stops at 4. A trailing
    // comma leads to a lookup of an empty name.
    for (std::size_t from = 0; from <= names.size();) {
        const std::size_t to = std::min(names.find(',', from), names.size());
        const std::string pid = names.substr(from, to - from);
        const auto* kind = GameData::getInstance()->getPetData(pid);
        if (!kind)
            throw Failure("there is no pet kind '{}'", pid);
        kinds.push_back(kind);
        from = to + 1;
    }
    // The count carries on from the own side into the waves: with kinds A and B and three own
    // pets, these become A, B, A and the first enemy becomes B. Only the kind changes; level and
    // hit points stay as they were.
    std::size_t next = 0;
    const auto recast = [&](devserver::Lineup& side) {
        for (devserver::Fighter& fighter : side)
            fighter.kind = kinds[next++ % kinds.size()];
    };
    recast(setup.own);
    std::ranges::for_each(setup.waves, recast);
}

void fight(Driver& driver, const Command& command)
{
    const devserver::Player own = driver.state<GameServer>().player();
    const Kind& kind = kindNamed(command.word(0));
    const int id = static_cast<int>(command.number(1));
    // At most one of the two is filled, depending on the kind, and the check below ensures that
    // one is. The choice between them further down relies on that.
    const auto wild = kind.encounter ? kind.encounter(id) : std::nullopt;
    const auto opponent = kind.encounter ? std::nullopt : own.world().player(id);
    if (!wild && !opponent)
        throw Failure("there is no {} fight {}", kind.name, id);

    // The id also serves as the seed, so repeating a line repeats the seed.
    Match match = wild ? againstWildPets(kind, own, *wild, id) : againstPlayer(kind, own, *opponent, id);
    if (kind.type == GameData::FightStory) {
        match.occasion.levelId = id;
        GameUser::getInstance()->cur_level =
            *GameData::getInstance()->getLevelData(id, false, id > GameData::kNoEliteProgress);
    }
    // Options apply in the order written. With one own pet, "full as:A,B" gives a side that
    // alternates A and B, while "as:A,B full" copies the first pet after its recast and gives a
    // side of A only.
    for (std::size_t index = 2; index < command.size(); ++index) {
        if (command.word(index) == "cutscenes") {
            match.occasion.cutscenes = true;
        } else if (command.word(index) == "full") {
            fillSide(match.setup.own);
            for (devserver::Lineup& wave : match.setup.waves) {
                // A wave with a boss keeps its line-up, since filling it could copy the boss into
                // the free places.
                if (std::ranges::none_of(wave, &devserver::Fighter::boss))
                    fillSide(wave);
            }
        } else if (command.word(index).starts_with(kCastPrefix)) {
            cast(match.setup, command.word(index).substr(std::string_view(kCastPrefix).size()));
        } else {
            // This branch has to stay last, because it reads whatever word is left as a number.
            match.setup.loot.pets.push_back(static_cast<int>(command.number(index)));
        }
    }
    begin(driver, kind, match);
}

// Line-ups come from the computer players, who range from beginners to veterans, and wild pets are about as strong.
Match seededMatch(const Kind& kind, devserver::World& world, std::uint32_t seed)
{
    std::vector<devserver::Player> players = world.players();
    // Accounts that scripts have made are left out, so that they do not shift which players a seed
    // picks.
    std::erase_if(players, [](devserver::Player player) { return !player->isComputer(); });
    std::mt19937 dice(seed);
    // Every draw depends on the ones before it, so adding, removing or reordering draws changes
    // the match of a given seed. The braces below evaluate their members from left to right, which
    // fixes the order there too. At least one computer player must exist for the modulo.
    const auto kindOfPet = [&] { return players[dice() % players.size()]->leader()->kind; };
    const devserver::Player own = players[dice() % players.size()];
    if (!kind.encounter)
        return againstPlayer(kind, own, players[dice() % players.size()], seed);

    // Enemies are 0 to 23 levels above the own leader, and backgrounds run from 1 to 6: seed 13
    // leaves 1, which gives background 2.
    const devserver::Encounter wild{.enemyLevel = own->leader()->level + static_cast<int>(dice() % 24),
                                    .background = 1 + static_cast<int>(seed % 6),
                                    .boss = kindOfPet(),
                                    .minions = {kindOfPet(), kindOfPet(), kindOfPet()},
                                    .gold = 100,
                                    .drops = {{GameData::AwardItem, 1}, {GameData::AwardSoul, 4}}};
    return againstWildPets(kind, own, wild, seed);
}

// Two pets that cannot beat each other, so that the turns run out.
void makeEndless(devserver::FightSetup& setup)
{
    for (devserver::Lineup* side : {&setup.own, &setup.waves.front()}) {
        side->resize(1);
        side->front().hp *= 1000;
    }
}

void expectHitPoints(const std::vector<PetPtr>& pets, const std::vector<devserver::Lineup>& waves,
                     const std::vector<int>& computed)
{
    std::vector<int> replayed;
    for (std::size_t wave = 0; wave < waves.size(); ++wave) {
        // The scene's list holds kPositions slots per wave, so with six positions the pet at place
        // 2 of the second wave is number 8. Values are gathered in line-up order, which the
        // server's list has to share.
        for (const devserver::Fighter& fighter : waves[wave])
            replayed.push_back(pets.at(wave * FightCtr::kPositions + fighter.place)->hp);
    }
    if (replayed != computed)
        throw Failure("the replay ends with hit points {}, the server with {}", replayed, computed);
}

void replayOne(Driver& driver, const Kind& kind, std::uint32_t seed)
{
    GameUser& user = *GameUser::getInstance();
    // Nobody taps during a replay, so the fight must play itself. Even seeds run at one speed and
    // odd seeds at the other, which covers both.
    user.fight_auto = true;
    user.fight_speed = seed % 2 == 0 ? GameUser::UserFightSpeed : GameUser::UserFightSpeedUp;
    Match match = seededMatch(kind, driver.state<GameServer>().local().world(), seed);
    // Seeds 0, 20, 40 and so on run into the turn limit; being even, they do so at UserFightSpeed.
    if (seed % kSeedsPerTimeOut == 0)
        makeEndless(match.setup);
    const devserver::FightOutcome outcome = begin(driver, kind, match);
    driver.waitFor([] { return FightScene::fightResult == FightScene::kUndecided ? "the fight does not end" : ""; },
                   kLongestFight);

    // Stars are compared only after a win, so a difference in them after a defeat is ignored.
    if ((FightScene::fightResult > FightScene::kLost) != outcome.won || FightScene::fightTurns != outcome.rounds ||
        (outcome.won && FightScene::fightStar != outcome.stars)) {
        throw Failure("the replay ends in turn {} with result {} and {} stars, the server in turn {} with {} stars",
                      FightScene::fightTurns, FightScene::fightResult, FightScene::fightStar, outcome.rounds,
                      outcome.stars);
    }
    expectHitPoints(FightScene::teamList, {match.setup.own}, outcome.ownHp);
    expectHitPoints(FightScene::enemyList, match.setup.waves, outcome.enemyHp);
    driver.waitForNode("<FightReward>");
    // Leaves the battle and runs a frame, so that the next seed does not begin inside this one.
    FightScene::leave();
    driver.step();
}

void replay(Driver& driver, const Command& command)
{
    const Kind& kind = kindNamed(command.word(0));
    // The last seed is included, and a first seed above it plays nothing. The first failure ends
    // the run and names its seed, which can then be given as both bounds to replay that match
    // alone.
    for (auto seed = static_cast<std::uint32_t>(command.number(1)); seed <= command.number(2); ++seed) {
        try {
            replayOne(driver, kind, seed);
        } catch (const Failure& failure) {
            throw Failure("seed {}: {}", seed, failure.what());
        }
    }
}

const Verbs verbs{
    {"fight story|map|daily|rift|tower|arena|duel ID [cutscenes] [full] [as:PID,PID...] [PET_KIND_WON ...]", fight},
    {"replay KIND FIRST_SEED LAST_SEED", replay},
};

} // namespace
} // namespace drive
