#pragma once

#include "devserver/account/Saved.h"
#include "pb/Forward.h"

#include <map>
#include <vector>

namespace devserver {

/// Counts by id. A stack that reaches 0 is erased.
using Stacks = std::map<int, int>;

inline int countOf(const Stacks& stacks, int id)
{
    const auto found = stacks.find(id);
    return found == stacks.end() ? 0 : found->second;
}

/// Something to give: a table's reward, a fight's loot, a mail's attachments.
struct Award {
    int exp = 0;
    int gold = 0;
    int diamonds = 0;
    int honour = 0;
    Stacks items = {};
    /// By pet kind.
    Stacks souls = {};
    /// By the item that they make.
    Stacks pieces = {};
    /// One kind for each new pet.
    std::vector<int> pets = {};
    std::vector<int> badges = {};
    SAVED_FIELDS(exp, gold, diamonds, honour, items, souls, pieces, pets, badges)

    /// Adds a reward as the tables write it, by its E_Data_AwardType. Unknown kinds and counts below 1 add nothing.
    Award& add(int kind, int id, int count);
    Award& add(const Award& other);

    bool operator==(const Award&) const = default;
    bool empty() const { return *this == Award{}; }
};

/// Something to pay.
struct Cost {
    int gold = 0;
    int diamonds = 0;
    int honour = 0;
    int stamina = 0;
    Stacks items = {};
    Stacks souls = {};
    Stacks pieces = {};
};

/// Describes an award for display. Giving it is Player::grant's job.
void fill(clientpackage::award_ungiven& out, const Award& award);

} // namespace devserver
