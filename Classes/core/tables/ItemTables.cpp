/*
 * Loads items, pieces, soul stones and badges and looks them up by key. Small functions build the
 * fields that need several columns, and the column lists call them for each row. loadItems starts
 * everything, and loadBadges then joins badges with their skill levels into a table of its own,
 * keyed by badge and level. The getters rely on that load.
 */
#include "core/tables/ItemTables.h"

#include "core/tables/Lookup.h"
#include "core/tables/SkillColumns.h"

namespace {

using Item = ItemTables::S_DataItem;
using Piece = ItemTables::S_Data_ItemPiece;
using Soul = ItemTables::S_Data_Soul;
using Badge = ItemTables::S_DataBadge;
using BadgeSkill = ItemTables::S_Data_BadgeSkill_Info;

// Has no extension because the users add their own: `.png` for the icon, and `w.png` or `.png` for
// the picture.
constexpr const char* kDefaultIcon = "baoshi/stone_fire_01";

/// Item types 1 and 2 have a picture of their own beside the icon.
std::string itemPicture(const table::Row& row)
{
    const int type = row.integer("type");
    // A type 1 item with no icon of its own gets `baoshi/stone_fire_01w.png`, a type 3 item the
    // same path with `.png`.
    return row.text("icon", kDefaultIcon) + (type == 1 || type == 2 ? "w.png" : ".png");
}

table::Columns<Item> itemColumns()
{
    return {
        {"id", &Item::id},
        {"name", &Item::name},
        {"type", &Item::type},
        {"info", &Item::info},
        {"sale", &Item::sale},
        {"use", &Item::use},
        {"gold", &Item::gold},
        {"jump_type", &Item::jump_type},
        {"icon", &Item::icon, kDefaultIcon, ".png"},
        {&Item::pic, itemPicture},
        {"use_type", &Item::use_type},
        {"cost_num", &Item::cost_num},
        {"hatch", &Item::hatch},
        {"map", &Item::map},
        {"egg", &Item::egg},
        {&Item::dungeon, table::sources<0>},
    };
}

/// Pieces and soul stones differ only in the column that names what they make.
template <class Fragment>
std::map<int, Fragment> readFragments(const char* fileName, const char* productKey, int Fragment::*product)
{
    const table::Columns<Fragment> columns = {
        {"id", &Fragment::id},       {productKey, product},
        {"need", &Fragment::need},   {"price", &Fragment::price},
        {"name", &Fragment::name},   {"text", &Fragment::text},
        {"egg", &Fragment::egg},     {"map", &Fragment::map},
        {"hatch", &Fragment::hatch}, {&Fragment::dungeon, table::sources<-1>},
    };
    // The key is the product, not the fragment's id. If two rows make the same product, the later
    // one replaces the earlier.
    return table::readMap(fileName, product, columns);
}

SkillTables::S_DataSkill badgeSkill(const table::Row& row)
{
    // Built on the first call and kept, as this runs for every row of the badge skill file. The
    // skill's id comes from skill_id because the row's id column names the badge.
    static const auto columns = skillColumns("skill_id");
    return table::readRow(row, columns);
}

std::vector<BadgeSkill::ExpendItem> badgeCosts(const table::Row& row)
{
    std::vector<BadgeSkill::ExpendItem> costs;
    for (int n = 1; n <= 4; ++n) {
        const std::string key = table::numbered("up_item", n);
        const BadgeSkill::ExpendItem cost{row.integer(key + "_type", -1), row.integer(key, -1),
                                          row.integer(key + "_num", -1)};
        // A cost counts only when type, id and number are all given; the fallback of -1 marks a
        // missing one, and 0 is accepted. Costs after a gap move up.
        if (cost.type >= 0 && cost.id >= 0 && cost.num >= 0)
            costs.push_back(cost);
    }
    return costs;
}

} // namespace

void ItemTables::loadItems()
{
    itemPieceMap = readFragments("item_piece.json", "item", &Piece::item);
    soulMap = readFragments("clip_tiem.json", "pet", &Soul::pet);
    itemMap = table::readMap("data_item.json", &Item::id, itemColumns());
    loadBadges();
}

void ItemTables::loadBadges()
{
    const table::Columns<BadgeSkill> skill = {
        {"id", &BadgeSkill::id},          {"lv", &BadgeSkill::lv},           {"info", &BadgeSkill::info},
        {&BadgeSkill::skill, badgeSkill}, {&BadgeSkill::expend, badgeCosts},
    };
    const table::Columns<Badge> badge = {
        {"id", &Badge::id},
        {"type", &Badge::type},
        {"text", &Badge::text},
        {"name", &Badge::name},
        {"icon", &Badge::icon, "", ".png"},
    };
    badgeSkillList = table::readList("badge_skill.json", skill);
    badgeGoldMap = table::readPairs("badge_gold.json", "lv", "gold");
    badgeMap = table::readMap("data_badge.json", &Badge::id, badge);

    // Needs both badgeSkillList and badgeMap filled. Each level gets a full copy of its badge with
    // that level's skill added, so badge 3 with levels 1 to 5 yields five entries, {3, 1} to {3,
    // 5}. Levels of an unknown badge are skipped, and the entry in badgeMap stays without a skill.
    for (const BadgeSkill& level : badgeSkillList) {
        if (const Badge* plain = table::find(badgeMap, level.id)) {
            Badge& atLevel = badgesByLevel_[{level.id, level.lv}] = *plain;
            atLevel.skill_info = level;
        }
    }
}

const Item* ItemTables::getItemData(int itemId) const
{
    return table::find(itemMap, itemId);
}

int ItemTables::getItemCount() const
{
    return static_cast<int>(itemMap.size());
}

const Piece* ItemTables::getPieceData(int itemId) const
{
    // itemId is the item that the pieces make, not the id of the piece.
    return table::find(itemPieceMap, itemId);
}

const Soul* ItemTables::getSoulClip(int petId) const
{
    return table::find(soulMap, petId);
}

int ItemTables::getSoulClipNum(int petId) const
{
    return table::orZero(getSoulClip(petId), &Soul::need);
}

const Badge* ItemTables::getBadgeData(int badgeId, int level) const
{
    // Both parts must match: a known badge at a level without a skill row is not found.
    return table::find(badgesByLevel_, {badgeId, level});
}

int ItemTables::getBadgeCount() const
{
    // Counts badges, not their levels.
    return static_cast<int>(badgeMap.size());
}

int ItemTables::getBadgeUpGold(int level) const
{
    return table::orZero(table::find(badgeGoldMap, level));
}
