/*
 * Creates fresh accounts and the prepared ones that certain nicknames ask for.
 * createPreparedAccount splits the nickname into preset and suffix, makes a starter account, adds
 * it to the world and lets the preset's function change it there. The richer presets build on
 * makeVeteran, whose steps depend on the level that it sets first. The new role is announced last,
 * when the account is complete.
 */
#include "devserver/world/Presets.h"

#include "devserver/Rules.h"
#include "devserver/world/World.h"
#include "pb/client.pb.h"

#include <algorithm>
#include <cctype>

namespace devserver {
namespace {

/// Red, blue and green, in the order in which the client offers them.
constexpr int kStarters[] = {1, 10, 19};
constexpr int kStartingGold = 2000;

constexpr int kGuides[] = {10, 20, 21, 29, 30, 31, 32, 40, 50, 60, 80, 90, 100, 160, 200, 2001};

constexpr int kVeteranLevel = 30;
constexpr int kVeteranTeam[] = {2, 11, 20, 29, 38};
/// Pets to evolve, compound, release and sell, and the training puffs to strengthen with.
constexpr int kVeteranBench[] = {46, 4, 7, 7, 13, 16, 16, 22, 25, 31, 34, 40, 43, 48, 56, 56, 57, 57, 58, 59, 60};
constexpr int kPatronVip = 6;

void skipTheIntroduction(Player player)
{
    for (const int guide : kGuides)
        player->reachGuideStep(guide, kGuideFinished);
    // Sets the count of login days to the number of entries in the login gift table.
    player->rewards.loginDays = static_cast<int>(tables().loginGiftMap.size());
}

/// The first level of the newest chapter that is open at that player level.
int lastLevelCleared(int playerLevel, bool elite)
{
    int chapter = 0;
    // The last match in list order wins, not the highest ID, so the result relies on the order of
    // the stage list. Chapter 12 gives level 12001, and a player level below every limit gives 0.
    for (const auto& stage : elite ? tables().eliteStageList : tables().stageList)
        if (stage.LV_LIMIT <= playerLevel)
            chapter = stage.ID;
    return chapter > 0 ? chapter * 1000 + 1 : 0;
}

void raisePets(Player player)
{
    // The starter goes first, and the inner ids start over, so the veteran's pets are numbered as
    // in an empty account. The player's level must already be set, because the team's level is
    // derived from it.
    player->pets.clear();
    player->team.clear();
    player->lastInnerId = 0;
    for (const int kind : kVeteranTeam)
        player->adoptIntoTeam(grownPet(kind, usualPetLevel(player->level)));
    for (const int kind : kVeteranBench)
        player->adopt({.kind = kind});
    player->icon = kVeteranTeam[0];
}

void fillBag(Player player)
{
    Award goods{.gold = 500'000, .diamonds = 10'000, .honour = 3000, .badges = {1, 2, 3, 4}};
    for (const auto& [id, item] : tables().itemMap)
        goods.items[id] = 40;
    // Every other stack is enough to use.
    bool enough = false;
    // The flag flips with every entry, beginning with a full stack: with a need of 10 the first
    // soul gets 20 and the second 5. The pieces below go on from where the souls left off.
    for (const auto& [kind, soul] : tables().soulMap)
        goods.souls[kind] = (enough = !enough) ? 2 * soul.need : soul.need / 2;
    for (const auto& [item, piece] : tables().itemPieceMap)
        goods.pieces[item] = (enough = !enough) ? 2 * piece.need : piece.need / 2;
    player.grant(goods);
    // Put on after the grant, which brings badges 1 and 2.
    player->wornBadges = {{0, 1}, {1, 2}};
}

// Goes through the world's computer players up to three levels above the player, so a veteran of
// level 30 meets those up to 33. The first six become friends, two of them with a gift waiting,
// and the next two send requests; the rest are passed over.
void meetPeople(Player player)
{
    constexpr std::size_t kFriends = 6;
    constexpr std::size_t kGifts = 2;
    constexpr std::size_t kRequests = 2;
    Social& social = player->social;
    for (const Player other : player.world().players()) {
        if (!other->isComputer() || other->level > player->level + 3)
            continue;
        if (social.friends.size() < kFriends) {
            social.friends.insert(other->id);
            // Friendship is entered on both sides, while a request below is noted only with the
            // player who receives it.
            other->social.friends.insert(player->id);
            if (social.giftsWaiting.size() < kGifts)
                social.giftsWaiting.insert(other->id);
        } else if (social.requests.size() < kRequests) {
            social.requests.insert(other->id);
        }
    }
}

// The three letters cover different cases: plain goods, goods together with souls and a pet, and a
// letter without an award.
void fillMailbox(Player player)
{
    const std::string post = "Meadow Post";
    player.receiveMail({.from = post,
                        .title = "Welcome back",
                        .content = "Your pets missed you. Here is something for the road.",
                        .award = {.gold = 5000, .diamonds = 100, .items = {{21, 5}, {22, 2}}}});
    player.receiveMail({.from = post,
                        .title = "A stray at your door",
                        .content = "This little one followed the postman, and will not leave. It brought its things.",
                        .award = {.items = {{21, 1}, {22, 3}}, .souls = {{4, 5}, {1, 2}}, .pets = {58}}});
    player.receiveMail({.from = post,
                        .title = "Road report",
                        .content = "The paths are dry and the eggs are warm. A fine day for a walk!"});
}

void makeVeteran(Player player)
{
    skipTheIntroduction(player);
    // The level comes before everything that reads it: the pets' level in raisePets and the choice
    // of people in meetPeople.
    player->level = kVeteranLevel;
    player->stamina.points = staminaLimit(kVeteranLevel);
    player->intro = "Been everywhere, petted everything.";
    player->stages = {lastLevelCleared(kVeteranLevel, false), lastLevelCleared(kVeteranLevel, true)};
    player->draws.draws = 10;
    raisePets(player);
    fillBag(player);
    meetPeople(player);
    fillMailbox(player);
}

void makePatron(Player player)
{
    makeVeteran(player);
    player->vip = kPatronVip;
    // The amount paid is taken from the table row of that VIP level, so that the two agree.
    // Without a row it stays as it was.
    if (const auto* row = tables().getVIPData(kPatronVip))
        player->payment.paid = row->Consumption;
}

// Empties the purse, the points and the bags only after the veteran is made, because fillBag would
// fill them again. Pets, friends and mail remain, and so do the awards inside the mail.
void makePauper(Player player)
{
    makeVeteran(player);
    player->gold = player->diamonds = player->honour = 0;
    player->stamina.points = player->map.visits.points = player->map.gathers.points = 0;
    player->items = player->souls = player->pieces = {};
}

struct Preset {
    std::string_view name;
    void (*prepare)(Player player);
};

// The names are matched exactly, capitals included. A starter needs no preparation, as it is the
// fresh account itself.
constexpr Preset kPresets[] = {
    {"starter", [](Player) {}}, {"rookie", skipTheIntroduction}, {"veteran", makeVeteran},
    {"patron", makePatron},     {"pauper", makePauper},
};

} // namespace

int usualPetLevel(int playerLevel)
{
    // The cap is raised to at least 1 because std::clamp needs a lower bound that is not above the
    // upper one. Player level 30 gives 28 if the cap allows it, and levels 1 to 3 give 1.
    return std::clamp(playerLevel - 2, 1, std::max(tables().getPlayerlimitPetLv(playerLevel), 1));
}

std::optional<Account> newAccount(int starterChoice)
{
    if (starterChoice < 0 || starterChoice >= std::ssize(kStarters))
        return std::nullopt;
    Account account{.icon = kStarters[starterChoice], .gold = kStartingGold};
    account.adoptIntoTeam({.kind = kStarters[starterChoice]});
    return account;
}

std::optional<Player> createPreparedAccount(World& world, const std::string& nickname)
{
    // Without a dash, find answers npos and the whole nickname is taken. "veteran-2" gives
    // "veteran" here and "-2" as the suffix, dash included.
    const std::string_view asked = std::string_view(nickname).substr(0, nickname.find('-'));
    const auto* preset = std::ranges::find(kPresets, asked, &Preset::name);
    if (preset == std::end(kPresets))
        return std::nullopt;
    // Another account of a preset ("veteran-2") starts with another pet and wears another face, so that players tell
    // them apart; the preset's own account stays as it is.
    const std::string_view suffix = std::string_view(nickname).substr(asked.size());
    // The sum of the suffix's bytes: "-2" is 45 + 50 = 95. The same nickname therefore leads to
    // the same choices each time.
    int variant = 0;
    for (const char letter : suffix)
        variant += static_cast<unsigned char>(letter);

    // A suffix picks among the starters other than the first: 95 % 2 is 1, so "-2" takes index 2,
    // which is pet 19.
    std::optional<Account> fresh =
        newAccount(suffix.empty() ? 0 : 1 + variant % static_cast<int>(std::size(kStarters) - 1));
    if (!fresh)
        return std::nullopt;
    Account account = std::move(*fresh);
    account.nickname = account.name = nickname;
    // There is a first letter to raise, since an empty nickname matches no preset. The nickname
    // itself stays as typed; only the shown name is changed, and lengthened until no other player
    // has it.
    account.name[0] = static_cast<char>(std::toupper(nickname[0]));
    while (world.playerNamed(account.name))
        account.name += '+';

    const Player player = world.addAccount(std::move(account));
    preset->prepare(player);
    const auto& team = player->team;
    // Done after the preparation, which sets an icon of its own. The first team member is left
    // out: with a team of five, 95 % 4 is 3, so "-2" shows the member at index 4. A team of one
    // keeps its icon.
    if (!suffix.empty() && team.size() > 1)
        if (const Pet* face = player->pet(team[1 + static_cast<std::size_t>(variant) % (team.size() - 1)].innerId))
            player->icon = face->kind;
    player.announce({GameEvent::RoleCreated});
    return player;
}

} // namespace devserver
