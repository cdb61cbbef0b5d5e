#pragma once

#include "devserver/account/Award.h"

/// The protocol has several messages of one shape for stacks, badges and awards; these fill any of them.
namespace devserver {

void fillStack(auto& out, int id, int count)
{
    out.set_id(id);
    out.set_num(count);
}

/// Appends to a repeated field of {id, num} messages.
void fillStacks(auto& list, const Stacks& stacks)
{
    for (const auto& [id, count] : stacks)
        fillStack(*list.Add(), id, count);
}

void fillBadge(auto& out, int id, int level)
{
    out.set_id(id);
    out.set_level(level);
}

/// All of an award but its pets. Amounts of 0 stay absent, because the client shows any amount that is present.
void fillAmountsAndStacks(auto& out, const Award& award)
{
    if (award.exp > 0)
        out.set_exp(award.exp);
    if (award.gold > 0)
        out.set_money(award.gold);
    if (award.diamonds > 0)
        out.set_diamond(award.diamonds);
    if (award.honour > 0)
        out.set_honour(award.honour);
    fillStacks(*out.mutable_items(), award.items);
    fillStacks(*out.mutable_chips(), award.souls);
    fillStacks(*out.mutable_pieces(), award.pieces);
    for (const int badge : award.badges)
        fillBadge(*out.add_badges(), badge, 1);
}

} // namespace devserver
