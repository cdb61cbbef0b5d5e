/*
 * Keeps an account's pets, team, handbook and guide steps in agreement, and refills its timed
 * points. The team holds only inner ids, so pets are found through the map, and removal has to
 * touch both containers.
 */
#include "devserver/account/Account.h"

#include <algorithm>

namespace devserver {

// The first call only starts the timer and adds nothing.
void Refill::catchUp(std::time_t now, int period, int limit)
{
    // The second test recovers from a clock that was set back.
    if (nextAt == 0 || nextAt > now + period)
        nextAt = now + period;
    if (nextAt > now)
        return;
    // With a period of 300, nextAt 1000 and now 1650, due is 650 / 300 + 1 = 3 and nextAt becomes
    // 1900.
    const std::time_t due = (now - nextAt) / period + 1;
    nextAt += due * period;
    // Points already above the limit are left as they are, not cut down.
    if (points < limit)
        points = static_cast<int>(std::min<std::time_t>(points + due, limit));
}

Pet* Account::pet(int innerId)
{
    const auto found = pets.find(innerId);
    return found == pets.end() ? nullptr : &found->second;
}

const Pet* Account::pet(int innerId) const
{
    return const_cast<Account*>(this)->pet(innerId);
}

const Pet* Account::leader() const
{
    return team.empty() ? nullptr : pet(team.front().innerId);
}

bool Account::isInTeam(int innerId) const
{
    return std::ranges::count(team, innerId, &TeamMember::innerId) > 0;
}

bool Account::canSpare(const std::vector<int>& innerIds) const
{
    std::set<int> seen;
    return !innerIds.empty() && std::ranges::all_of(innerIds, [&](int innerId) {
        // The insert fails on a repeated id, so one pet cannot be spent twice.
        return pet(innerId) && !isInTeam(innerId) && seen.insert(innerId).second;
    });
}

Pet& Account::adopt(Pet pet)
{
    pet.innerId = ++lastInnerId;
    handbook.insert(pet.kind);
    return pets[lastInnerId] = std::move(pet);
}

void Account::adoptIntoTeam(Pet pet)
{
    team.push_back({adopt(std::move(pet)).innerId, static_cast<int>(team.size())});
}

void Account::removePet(int innerId)
{
    pets.erase(innerId);
    std::erase_if(team, [innerId](const TeamMember& member) { return member.innerId == innerId; });
}

void Account::reachGuideStep(int guide, int step)
{
    int& reached = guides[guide];
    reached = std::max(reached, step);
}

} // namespace devserver
