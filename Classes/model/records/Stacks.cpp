/*
 * Changes an item's count and builds the preview of a badge's next level.
 */
#include "model/records/Stacks.h"

#include "model/Helpers.h"

int UserItem::addNum(int n)
{
    model::addTo(num, n);
    num = std::max(num, 0);
    return num;
}

BadgePtr UserBadge::getUpBadge(const BadgePtr& badge)
{
    if (!badge)
        return nullptr;
    // Works on a copy, so the given badge keeps its level.
    auto after = std::make_shared<UserBadge>(*badge);
    model::addTo(after->level, 1);
    after->catalogue = GameData::getInstance()->getBadgeData(after->id, after->level);
    return after;
}
