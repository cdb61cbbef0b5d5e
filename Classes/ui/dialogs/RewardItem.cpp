/*
 * Builds one row of the reward list, be it a currency, a note or goods with a face, and fades it
 * in. build picks the layout by kind: the kCurrencies table is tried first, then the two notes,
 * then goodsOf. A kind that none of them knows loads no layout, and create turns that into null.
 */
#include "ui/dialogs/RewardItem.h"

#include "ui/Screen.h"
#include "ui/faces/BadgeFace.h"
#include "ui/faces/ItemFace.h"
#include "ui/faces/PetFace.h"
#include "ui/faces/PieceFace.h"
#include "ui/faces/SoulFace.h"

namespace {

constexpr float kFadeSeconds = 2;

struct Currency {
    RewardItem::Kind kind;
    const char* picture;
    const char* nameId;
};

// A kind listed here gets the currency layout in build and an answer from pictureOf.
constexpr Currency kCurrencies[] = {
    {RewardItem::kGold, "misson_view/money_icon.png", "reward_gold"},
    {RewardItem::kDiamonds, "misson_view/zuan_icon.png", "reward_diamonds"},
    {RewardItem::kExperience, "misson_view/ZHexp_icon.png", "reward_experience"},
    {RewardItem::kStamina, "misson_view/tili_icon.png", "reward_stamina"},
    {RewardItem::kHonour, "misson_view/doubi_icon.png", "reward_honour"},
};

// Null tells build that the kind is not a currency.
const Currency* currencyOf(RewardItem::Kind kind)
{
    const Currency* found = std::ranges::find(kCurrencies, kind, &Currency::kind);
    return found == std::end(kCurrencies) ? nullptr : found;
}

/// Both are empty for an id that the tables lack.
struct Goods {
    Face* face;
    std::string name;
};

template <class Row>
std::string nameOf(const Row* row)
{
    // A missing row gives an empty name instead of a null access.
    return row ? gameText(row->name) : "";
}

// level is the quality of a pet and helps pick the table row of a badge; the other kinds ignore
// it.
std::optional<Goods> goodsOf(RewardItem::Kind kind, int id, int level)
{
    const GameData& data = *GameData::getInstance();
    switch (kind) {
    case RewardItem::kPet: {
        PetFace* face = PetFace::create(id);
        if (face)
            face->setPetQuality(level);
        return Goods{face, nameOf(data.getPetData(id))};
    }
    case RewardItem::kItem: return Goods{ItemFace::create(id, Face::kPlain), nameOf(data.getItemData(id))};
    case RewardItem::kSoul:
        // A soul is looked up by its id in the pet table, so it takes the pet's name followed by
        // the "reward_soul" text.
        return Goods{SoulFace::create(id, Face::kPlain), nameOf(data.getPetData(id)) + " " + gameText("reward_soul")};
    case RewardItem::kPiece: return Goods{PieceFace::create(id), nameOf(data.getPieceData(id))};
    case RewardItem::kBadge: {
        const auto* row = data.getBadgeData(id, level);
        // Unlike the other names, the badge's is used as stored, without a lookup through
        // gameText.
        return Goods{BadgeFace::create(id, level, Face::kPlain), row ? row->name : ""};
    }
    default: return std::nullopt;
    }
}

} // namespace

RewardItem* RewardItem::create(Kind kind, int amount, int id, int level)
{
    auto* item = engine::create<RewardItem>();
    if (!item->build(kind, amount, id, level))
        return nullptr;
    // Starts invisible so that the 2-second fade begins from nothing.
    item->rootWidget->setOpacity(0);
    item->rootWidget->runAction(act::fadeIn(kFadeSeconds));
    return item;
}

std::string RewardItem::pictureOf(Kind kind)
{
    const Currency* currency = currencyOf(kind);
    return currency ? currency->picture : "";
}

bool RewardItem::build(Kind kind, int amount, int id, int level)
{
    if (const Currency* currency = currencyOf(kind)) {
        loadView("tip/reward01.ExportJson");
        fill::picture(rootWidget, "icon", currency->picture);
        fill::text(rootWidget, "getitem_name", gameText(currency->nameId));
    } else if (kind == kNote124 || kind == kNote125) {
        loadView("tip/getitem_lay01_0.ExportJson");
        fill::text(rootWidget, "getitem_text", gameText(kind == kNote124 ? "tips_124" : "tips_125", "tips"));
    } else if (const std::optional<Goods> goods = goodsOf(kind, id, level)) {
        loadView("tip/reward02.ExportJson");
        fill::holder(rootWidget, "pet_face", goods->face);
        fill::text(rootWidget, "getitem_name", goods->name);
    }
    fill::number(rootWidget, "getitem_num01", amount);
    // Still null here when no branch loaded a layout.
    return rootWidget != nullptr;
}
