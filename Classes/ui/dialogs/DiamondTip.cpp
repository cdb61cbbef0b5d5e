/*
 * Builds a question about spending diamonds, with the layout picked by the kind of purchase.
 * create looks the kind up in a table, hands layout and callback to loadQuestion, fills in the
 * figures and opens the result. Rift and tower questions also show how many purchases remain,
 * worked out from the VIP tables and today's record.
 */
#include "ui/dialogs/DiamondTip.h"

#include "ui/Screen.h"

namespace {

struct Purchase {
    int kind;
    const char* layout;
};

// The rift and the tower share one layout, so they differ in the number that purchasesLeft
// supplies.
constexpr Purchase kPurchases[] = {
    {DiamondTip::kArenaCoolDown, "pvp_tishi_popup01"},    {DiamondTip::kArenaTries, "pvp_tishi_popup02"},
    {DiamondTip::kExplores, "tansuocishu_tishi_popup"},   {DiamondTip::kGatherRefill, "puchongcaiji_tishi_popup"},
    {DiamondTip::kRiftTries, "mijinggoumai_tishi_popup"}, {DiamondTip::kTowerTries, "mijinggoumai_tishi_popup"},
    {DiamondTip::kSweeps, "saodang_tishi_popup"},
};

/// The tries that the player may still buy today for the rift or tower under way.
int purchasesLeft(bool tower)
{
    GameUser& user = *GameUser::getInstance();
    const GameData& data = *GameData::getInstance();
    const int vip = user.self_player ? user.self_player->vip_level : 0;
    const int id = screenLinks().currentRiftId();
    const GameUser::S_User_DayLevel* today = tower ? user.getPagodaData(id) : user.getRiftData(id);
    const auto* towerRow = data.getVIPFunction(vip);
    const auto* riftRow = data.getvipRiftData(vip);
    const int allowed = tower ? (towerRow ? towerRow->Buy_Town_Num : 0) : (riftRow ? riftRow->Buy_num : 0);
    // With 5 purchases allowed and 2 made today, 3 are left. A missing VIP row allows 0, and a
    // missing record counts as 0 bought.
    return allowed - (today ? today->buy_times : 0);
}

} // namespace

DiamondTip* DiamondTip::create(int kind, int diamonds, int count, std::function<void()> onConfirm)
{
    const Purchase* purchase = std::ranges::find(kPurchases, kind, &Purchase::kind);
    if (purchase == std::end(kPurchases))
        return nullptr;
    auto* tip = engine::create<DiamondTip>();
    tip->loadQuestion(fmt::format("tip/{}.ExportJson", purchase->layout), std::move(onConfirm));

    Widget* panel = widgetAt(tip->rootWidget, "butten_tip_popup");
    fill::number(panel, "zuanshi_text_number", diamonds);
    if (kind == kRiftTries || kind == kTowerTries)
        fill::number(panel, "tili_text2_1", purchasesLeft(kind == kTowerTries));
    if (kind == kSweeps)
        fill::number(panel, "saodang_text_number", count);
    tip->openOnRunningScene();
    return tip;
}
