/*
 * Holds the player's items, souls, pieces and badges in vectors indexed by id, where a null
 * element is a stack that does not exist. The add methods get or make the stack through stackFor
 * and then change its count; the use methods drop a whole stack, whatever its count. Adding never
 * grows a vector, so the stores must have been sized first, as the constructor of GameUser does.
 */
#include "model/GameUser.h"
#include "model/Helpers.h"

using namespace model;

namespace {

// The stack of an id, made by `describe` when the slot is empty; null outside the store.
template <class Stack, class Describe>
std::shared_ptr<Stack> stackFor(std::vector<std::shared_ptr<Stack>>& store, int id, Describe describe)
{
    if (!inRange(store, id))
        return nullptr;
    if (!store[id]) {
        store[id] = std::make_shared<Stack>();
        store[id]->id = id;
        describe(*store[id], *GameData::getInstance());
    }
    return store[id];
}

template <class Pointer>
void emptySlot(std::vector<Pointer>& store, const Pointer& stack)
{
    // The slot is found by the stack's own id. Whoever still holds the pointer keeps the record
    // alive after it has left the store.
    if (stack && inRange(store, stack->id))
        store[stack->id] = nullptr;
}

} // namespace

ItemPtr GameUser::getItemData(int id) const
{
    return recordAt(items, id);
}

SoulPtr GameUser::getSoulData(int id) const
{
    return recordAt(souls, id);
}

PiecePtr GameUser::getPieceData(int id) const
{
    return recordAt(pieces, id);
}

BadgePtr GameUser::getBadgeData(int id) const
{
    return recordAt(badges, id);
}

void GameUser::getBadgeList(std::vector<BadgePtr>& all, std::vector<BadgePtr>& missing) const
{
    all = badges;
    missing = badges;
    std::erase_if(missing, [](const BadgePtr& badge) { return !badge || badge->num >= 1; });
}

int GameUser::getFeedNum(int id) const
{
    const ItemPtr item = getItemData(id);
    return item ? item->num : 0;
}

ItemPtr GameUser::addItem(int id, int n)
{
    // This comes before the id is checked, so even an item outside the store asks for a recount.
    setopen_evolution_timeer(true);
    ItemPtr item =
        stackFor(items, id, [id](UserItem& fresh, const GameData& data) { fresh.catalogue = data.getItemData(id); });
    if (item)
        addTo(item->num, n);
    return item;
}

SoulPtr GameUser::addSoul(int id, int n)
{
    SoulPtr soul = stackFor(souls, id, [id](UserSoul& fresh, const GameData& data) {
        fresh.need = data.getSoulClipNum(id);
        fresh.catalogue = data.getPetData(id);
    });
    if (!soul)
        return nullptr;
    addTo(soul->num, n);
    soul->enough = soul->num >= soul->need;
    // Looks at every soul held, not just the one that changed. The flag is raised here but not
    // lowered.
    if (std::ranges::any_of(souls, [](const SoulPtr& held) { return held && held->enough; }))
        GameData::pack_prompt = true;
    return soul;
}

PiecePtr GameUser::addPiece(int id, int n)
{
    PiecePtr piece = stackFor(pieces, id, [id](UserPiece& fresh, const GameData& data) {
        fresh.catalogue = data.getPieceData(id);
        fresh.need = fresh.catalogue ? fresh.catalogue->need : 0;
    });
    if (!piece)
        return nullptr;
    addTo(piece->num, n);
    piece->enough = piece->num >= piece->need;
    return piece;
}

BadgePtr GameUser::addBadge(int id, int level, int n)
{
    // Slot 0 exists in the store but belongs to no badge, so id 0 is refused.
    BadgePtr badge = id != 0 ? stackFor(badges, id, [](UserBadge&, const GameData&) {}) : nullptr;
    if (!badge)
        return nullptr;
    addTo(badge->num, n);
    // Level and catalogue row are renewed on every call, because a badge's row depends on its
    // level as well as its id.
    badge->level = level;
    badge->catalogue = GameData::getInstance()->getBadgeData(id, level);
    return badge;
}

void GameUser::useItem(const ItemPtr& item)
{
    emptySlot(items, item);
}

void GameUser::useSoul(const SoulPtr& soul)
{
    emptySlot(souls, soul);
}

void GameUser::usePiece(const PiecePtr& piece)
{
    emptySlot(pieces, piece);
}
