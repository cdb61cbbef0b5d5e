/*
 * Counts the dots that the tips show for each kind and stores them in tip_counts. countTips works
 * out one kind afresh from the model's present state, so it has to run after that state has
 * changed. refreshTips also marks the new count as seen.
 */
#include "model/GameUser.h"

#include <algorithm>

namespace {

template <class States>
int countUnclaimed(const States& states)
{
    return static_cast<int>(
        std::ranges::count_if(states, [](const auto& state) { return state.completed && !state.award_taken; }));
}

} // namespace

bool GameUser::PetEvolvableList(int upgrade)
{
    open_evolution_timeer = false;
    // The search ends at the first pet that matches, so the pets after it are not asked.
    const bool found = std::ranges::any_of(pets, [upgrade](const auto& entry) {
        // Asked for either upgrade, since it also refreshes the pet's can_evolve.
        const bool canEvolve = entry.second->getIsEvolution();
        return upgrade == kEvolution ? canEvolve : upgrade == kBreakThrough && entry.second->getIsBreakThrough();
    });
    if (upgrade == kEvolution)
        has_evolvable_pet = found;
    else if (upgrade == kBreakThrough)
        has_breakthrough_pet = found;
    return found;
}

void GameUser::countTips(int kind)
{
    int& dots = tip_counts[kind];
    dots = 0;
    switch (kind) {
    case kTipHome:
    // Home has no dots of its own: its count stays 0 and the gather count is renewed instead.
    case kTipGather: tip_counts[kTipGather] = gatherState(); break;
    case kTipPets:
        dots = PetEvolvableList(kEvolution);
        // Called on its own rather than joined by ||, since each call also sets its own flag,
        // has_evolvable_pet or has_breakthrough_pet.
        if (PetEvolvableList(kBreakThrough))
            dots = 1;
        break;
    case kTipFreeDraw: dots = lottery_money_timer == 0 || lottery_diamond_timer == 0; break;
    case kTipMissions: dots = countUnclaimed(mission_states) + countUnclaimed(achive_states); break;
    case kTipFriends:
        dots = friend_require_count > 0 || recv_lp_count > 0 || friend_added > 0 || !new_friend_chats.empty();
        break;
    default: break;
    }
}

void GameUser::refreshTips(int kind)
{
    countTips(kind);
    tip_seen[kind] = tip_counts[kind];
}
