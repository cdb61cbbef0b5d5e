#include "ui/dialogs/RewardItem.h"

#include "ui/Screen.h"

namespace {

constexpr float kFadeSeconds = 2;

struct Currency {
    RewardItem::Kind kind;
    const char* picture;
    const char* nameId;
};

constexpr Currency kCurrencies[] = {
    {RewardItem::kGold, "misson_view/money_icon.png", "reward_gold"},
    {RewardItem::kDiamonds, "misson_view/zuan_icon.png", "reward_diamonds"},
    {RewardItem::kExperience, "misson_view/ZHexp_icon.png", "reward_experience"},
    {RewardItem::kStamina, "misson_view/tili_icon.png", "reward_stamina"},
    {RewardItem::kHonour, "misson_view/doubi_icon.png", "reward_honour"},
};

const Currency* currencyOf(RewardItem::Kind kind)
{
    const Currency* found = std::ranges::find(kCurrencies, kind, &Currency::kind);
    return found == std::end(kCurrencies) ? nullptr : found;
}

} // namespace

RewardItem* RewardItem::create(Kind kind, int amount, int id, int level)
{
    auto* item = engine::create<RewardItem>();
    if (!item->build(kind, amount, id, level))
        return nullptr;
    item->rootWidget->setOpacity(0);
    item->rootWidget->runAction(act::fadeIn(kFadeSeconds));
    return item;
}

std::string RewardItem::pictureOf(Kind kind)
{
    const Currency* currency = currencyOf(kind);
    return currency ? currency->picture : "";
}

bool RewardItem::build(Kind kind, int amount, int /*id*/, int /*level*/)
{
    if (const Currency* currency = currencyOf(kind)) {
        loadView("tip/reward01.ExportJson");
        fill::picture(rootWidget, "icon", currency->picture);
        fill::text(rootWidget, "getitem_name", gameText(currency->nameId));
    } else if (kind == kNote124 || kind == kNote125) {
        loadView("tip/getitem_lay01_0.ExportJson");
        fill::text(rootWidget, "getitem_text", gameText(kind == kNote124 ? "tips_124" : "tips_125", "tips"));
    }
    fill::number(rootWidget, "getitem_num01", amount);
    return rootWidget != nullptr;
}
