/*
 * Builds a fixed list of computer-run accounts, strongest first, one for each name. Levels fall
 * evenly along the list, and each level decides which kinds of pet kindsFor offers and how large
 * the team is.
 */
#include "devserver/Rules.h"
#include "devserver/world/Presets.h"

#include <algorithm>
#include <random>

namespace devserver {
namespace {

constexpr int kTrainingPuff = 4;
constexpr int kTopLevel = 55;
constexpr int kBottomLevel = 3;

constexpr const char* kNames[] = {
    "Linnet", "Bramble", "Marigold", "Otto",   "Saffron", "Rowan", "Bryony", "Caspar", "Hazel",
    "Fennel", "Poppy",   "Jasper",   "Clover", "Linus",   "Olive", "Basil",  "Tansy",  "Milo",
    "Willow", "Flint",   "Posy",     "Alder",  "Nettie",  "Robin", "Ivy",    "Barley", "Mabel",
    "Hugo",   "Fern",    "Hob",      "Daisy",  "Pip",     "Tilly", "Ned",    "Lark",   "Moss",
};

constexpr const char* kIntros[] = {
    "Out for a walk. Back never.",  "I send stamina every day!", "My pets are stronger than they look.",
    "Collecting every last egg.",   "Duel me, I dare you.",      "Here for the snacks.",
    "Have you seen my other sock?", "One more level, then bed.", "Gardener first, fighter second.",
    "Lost again, and loving it.",   "Small team, big dreams.",
};

/// The kinds that a player of that level would plausibly have: more stars at higher levels.
std::vector<int> kindsFor(int level)
{
    // Whole-number division: level 3 gives 2 and admits one or two stars, level 55 gives 6 and
    // admits five or six.
    const int stars = 2 + level / 13;
    std::vector<int> kinds;
    for (const auto& kind : tables().petList)
        if (kind.pet_type != kTrainingPuff && kind.star >= stars - 1 && kind.star <= stars)
            kinds.push_back(kind.id);
    return kinds;
}

} // namespace

std::vector<Account> computerPlayers()
{
    // A seed of its own makes them the same in every world.
    std::minstd_rand random(1);
    // The levels are spread by dividing by count - 1, so at least two names are needed.
    const int count = std::ssize(kNames);
    std::vector<Account> accounts;
    for (int index = 0; index < count; ++index) {
        // Counts the players further down the list. The first of 36 has 35 and gets level 55, the
        // last has 0 and gets level 3.
        const int weaker = count - 1 - index;
        Account account{.name = kNames[index],
                        .sex = index % 2,
                        .intro = kIntros[index % std::size(kIntros)],
                        .level = kBottomLevel + (kTopLevel - kBottomLevel) * weaker / (count - 1),
                        .vip = index % 3 == 0 ? weaker / 5 : 0};

        std::vector<int> kinds = kindsFor(account.level);
        const int teamSize = std::min(2 + account.level / 5, kTeamSize);
        while (std::ssize(account.team) < teamSize && !kinds.empty()) {
            // The kind is read before erase invalidates the iterator. Erasing it keeps a team free
            // of duplicates and ends the loop early when kinds run out. All players draw from one
            // generator, so an extra draw changes those after it.
            const auto kind = kinds.begin() + static_cast<std::ptrdiff_t>(random() % kinds.size());
            account.adoptIntoTeam(grownPet(*kind, usualPetLevel(account.level)));
            kinds.erase(kind);
        }
        if (const Pet* leader = account.leader())
            account.icon = leader->kind;
        accounts.push_back(std::move(account));
    }
    return accounts;
}

} // namespace devserver
