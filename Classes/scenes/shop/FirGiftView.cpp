/*
 * Shows the first-recharge gift from the gift table and offers one of two actions, depending on
 * whether the award has been pushed to the player. init() reads that flag once to choose the
 * buttons, then fills the slots row by row through slotFor(). A tap on the claim button sums the
 * whole table with giftValue() and hands it to the reward dialog. Both paths read the same table,
 * but the slots show fewer award types than the sum covers.
 */
#include "scenes/shop/FirGiftView.h"

#include "ui/Screen.h"
#include "ui/faces/GoldFace.h"
#include "ui/faces/ItemFace.h"
#include "ui/faces/PetFace.h"
#include "ui/faces/SoulFace.h"

namespace {

// The order matters: the index of a name is the position asked of the gift table, and the name
// with "_pan" or "_text" added gives the slot's two widgets. Position 1, for example, fills
// jinbi_pan and jinbi_text.
constexpr const char* kSlots[] = {"pet", "jinbi", "guoshi01", "guoshi02", "guoshi03"};

struct Slot {
    Face* face = nullptr;
    std::string text;
};

/// Nothing for a type that the slots do not show.
std::optional<Slot> slotFor(const GameData::S_Data_FirGift& row)
{
    const GameData& data = *GameData::getInstance();
    switch (row.Award_type) {
    case GameData::AwardGold:
    case GameData::AwardDiamond: {
        GoldFace* face = GoldFace::create(row.Award_type);
        if (face)
            face->setShowNum(row.Num);
        return Slot{face, gameText(row.Award_type == GameData::AwardGold ? "tips_136" : "tips_111", "tips")};
    }
    case GameData::AwardItem: {
        ItemFace* face = ItemFace::create(row.Id, Face::kPlain);
        if (face)
            face->setShowNum(row.Num);
        const auto* item = data.getItemData(row.Id);
        return Slot{face, item ? gameText(item->name) : ""};
    }
    // A soul has no picture id of its own here: the same id finds the pet, whose pid makes the
    // face, and the soul clip, which gives the name. Either lookup can miss without losing the
    // other half of the slot.
    case GameData::AwardSoul: {
        const auto* pet = data.getPetData(row.Id);
        SoulFace* face = pet ? SoulFace::create(pet->pid, Face::kPlain) : nullptr;
        if (face)
            face->setShowNum(row.Num);
        const auto* soul = data.getSoulClip(row.Id);
        return Slot{face, soul ? gameText(soul->name) : ""};
    }
    case GameData::AwardPet: {
        const auto* pet = data.getPetData(row.Id);
        return Slot{pet ? PetFace::create(pet->pid, Face::kPlain) : nullptr, pet ? gameText(pet->name) : ""};
    }
    default: return std::nullopt;
    }
}

} // namespace

bool FirGiftView::init()
{
    loadDimmed("shop/shop_view_4.ExportJson");
    Widget* panel = widgetAt(rootWidget, "shouchongbg");
    if (!panel)
        return false;
    // Exactly one side is live: recharge and exit before the grant, claim after it. Touch is
    // switched along with visibility, so each button's two states stay in step.
    const bool granted = GameUser::getInstance()->first_charge_award_pushed;
    for (const char* button : {"butten_chongzhi", "Button_exit"})
        if (Widget* shown = fill::visible(panel, button, !granted))
            shown->setTouchable(!granted);
    if (Widget* claim = fill::visible(panel, "butten_lingqu", granted))
        claim->setTouchable(granted);
    fillSlots();
    return true;
}

void FirGiftView::fillSlots()
{
    const GameData& data = *GameData::getInstance();
    for (int position = 0; position < std::ssize(kSlots); ++position) {
        const auto* row = data.getfirgiftData(position);
        if (!row)
            continue;
        const auto slot = slotFor(*row);
        if (!slot)
            return;
        fill::holder(rootWidget, std::string(kSlots[position]) + "_pan", slot->face);
        fill::text(rootWidget, std::string(kSlots[position]) + "_text", slot->text);
    }
}

// Gold and diamonds add up, while the other types append one entry per row. Rows of 100 and 200
// gold give 300 gold, but two rows of the same item stay two entries. Types outside the switch are
// left out.
RewardDlg::S_REWARD_VALUE FirGiftView::giftValue()
{
    RewardDlg::S_REWARD_VALUE value = RewardDlg::ZERO;
    std::vector<GameData::S_Data_FirGift> rows;
    GameData::getInstance()->getfirgiftList(rows);
    for (const auto& row : rows) {
        switch (row.Award_type) {
        case GameData::AwardGold: value.gold += row.Num; break;
        case GameData::AwardDiamond: value.diamond += row.Num; break;
        case GameData::AwardItem: value.items.push_back({row.Id, row.Num}); break;
        case GameData::AwardSoul: value.souls.push_back({row.Id, row.Num}); break;
        case GameData::AwardPet: value.pets.push_back({row.Id, row.Num, 1}); break;
        case GameData::AwardBadge: value.badges.push_back({row.Id, row.Num, 1}); break;
        default: break;
        }
    }
    return value;
}

void FirGiftView::menuAfterTouch(Button* button)
{
    const std::string& name = button->name();
    if (name == "butten_chongzhi") {
        screenLinks().jump("_jump_shop");
    } else if (name == "butten_lingqu") {
        // No request goes out here: the dialog only shows what the table lists, and
        // first_charge_open is cleared in the local model.
        RewardDlg::show(giftValue());
        GameUser::getInstance()->first_charge_open = false;
    }
    close();
}
