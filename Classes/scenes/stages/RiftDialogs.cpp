/*
 * Offers the three difficulties of a rift, a daily chapter or the tower, and sells further tries
 * for rifts and the tower. Each init looks up today's counters and hands them to the shared open,
 * which asks the subclass for the costs and binds each button to its choose. choose then either
 * goes on to the helper dialog and closes, or offers a purchase through DiamondTip. A purchase
 * changes the player's counters only when a successful reply arrives, by which time the dialog may
 * be gone.
 */
#include "scenes/stages/RiftDialogs.h"

#include "platform/Analytics.h"
#include "scenes/stages/FubenView.h"
#include "scenes/stages/RiftView.h"
#include "ui/Screen.h"
#include "ui/dialogs/DiamondTip.h"

namespace {

// The prefixes of the layout's widget names, in the order of difficulties 1, 2 and 3.
constexpr const char* kDifficulties[] = {"chuji", "zhongji", "gaoji"};
constexpr int kLayoutTag = 1;
constexpr int kLightAndDarkRules = 2;
constexpr int kLevelsPerTowerDifficulty = 20;

// Fills the level argument when a rift or tower row describes the fight instead; the id of -1
// marks it as no level.
const campaign::Level kNoLevel = [] {
    campaign::Level level;
    level.ID = -1;
    return level;
}();

// Works for each of the table row types that has a Nedd_point. A missing row becomes an empty
// result, which makes open disable that difficulty's button.
std::optional<int> staminaOf(const auto* row)
{
    return row ? std::optional(row->Nedd_point) : std::nullopt;
}

// Without a VIP row the tower grants no tries.
int towerTriesPerDay()
{
    const auto* vip = GameData::getInstance()->getVIPFunction(campaign::vipLevel());
    return vip ? vip->Town_Num : 0;
}

void offerTries(DiamondTip::Kind kind, int purchasesLeft, int price, std::function<void()> buy)
{
    // The difference can fall below zero when the allowance is smaller than what was already
    // bought, so the test is not for zero alone.
    if (purchasesLeft <= 0) {
        prompt::fading("tips_92");
        return;
    }
    // Kept in shared state because reportPurchase needs the price after the reply, when this call
    // is long over. It has to be stored with each offer, or analytics would get the price of an
    // earlier one.
    MainSceneState::talking_buy_rift_diamond = static_cast<float>(price);
    DiamondTip::create(kind, price, 0, std::move(buy));
}

/// Tells the player how a purchase went, and analytics of one that succeeded.
bool reportPurchase(const clientall& reply, int requestType, const char* item)
{
    // Both outcomes get a notice. Callers go on to change the counters only when this returns
    // true.
    const bool bought = wire::succeeded(reply, requestType);
    prompt::notice(bought ? "tips_30" : "tips_31");
    if (bought)
        TDCCItem::onUse(item, static_cast<int>(MainSceneState::talking_buy_rift_diamond));
    return bought;
}

} // namespace

// Call it from init and not from a constructor, since it relies on the subclass's costOf. It
// returns false only when the layout did not load.
bool DifficultyDlg::open(const std::string& name, int triesLeft, int triesPerDay)
{
    loadDimmed("rift/" + name + ".ExportJson");
    if (!rootWidget)
        return false;
    rootWidget->setTag(kLayoutTag);
    fill::number(rootWidget, "cs_text01", triesLeft);
    fill::number(rootWidget, "cs_text03", triesPerDay);
    onButton("x_butten", &GameDlg::close);

    int difficulty = 0;
    for (const std::string grade : kDifficulties) {
        // The increment comes first, so "chuji" is bound to 1 and "gaoji" to 3, and costOf below
        // is asked for the same number.
        onButton(grade + "_butten", &DifficultyDlg::choose, ++difficulty);
        if (const std::optional<int> cost = costOf(difficulty))
            fill::number(rootWidget, grade + "_number", *cost);
        else if (Widget* button = widgetAt(rootWidget, grade + "_butten"))
            button->setEnabled(false);
    }
    return true;
}

bool RiftDlg::init()
{
    const GameData* data = GameData::getInstance();
    const auto* today = GameUser::getInstance()->getRiftData(id_);
    const auto* vip = data->getvipRiftData(campaign::vipLevel());
    const auto* easiest = data->getRiftData(id_, 1);
    const bool lightAndDark = easiest && easiest->Rules == kLightAndDarkRules;
    // The order matters: today is tested before open reads its tries. The layout follows the rules
    // of difficulty 1, so all three difficulties share one look.
    if (!today || !open(lightAndDark ? "nandu_02" : "nandu_03", today->times, vip ? vip->fight : 0))
        return false;
    if (lightAndDark) {
        fill::picture(rootWidget, "element01", "element/light.png");
        fill::picture(rootWidget, "element02", "element/dark.png");
    }
    return true;
}

std::optional<int> RiftDlg::costOf(int difficulty) const
{
    return staminaOf(GameData::getInstance()->getRiftData(id_, difficulty));
}

void RiftDlg::choose(int difficulty)
{
    RiftView::Cur_RiftID = id_;
    const GameData* data = GameData::getInstance();
    const auto* row = data->getRiftData(id_, difficulty);
    const auto* today = GameUser::getInstance()->getRiftData(id_);
    // The row is tested first because requireLevel reads its limit. requireLevel also shows its
    // own prompt, so nothing more is said here.
    if (!row || !prompt::requireLevel(row->LV_LIMIT, "tips_102") || !today)
        return;
    // times counts the tries still left, not those used.
    if (today->times > 0) {
        FubenView::showLevelAssistDlg(kNoLevel, nullptr, row, nullptr, false);
        return close();
    }
    const auto* vip = data->getvipRiftData(campaign::vipLevel());
    // With Buy_num at 3 and one purchase made today, two remain, and the price is looked up for
    // one earlier purchase. The dialog stays open meanwhile, so buyTry can update its label.
    offerTries(DiamondTip::kRiftTries, (vip ? vip->Buy_num : 0) - today->buy_times,
               data->getBuyRiftPrice(today->buy_times), whileAlive(this, &RiftDlg::buyTry));
}

void RiftDlg::buyTry()
{
    clientall request;
    request.mutable_req_buy_riftraid_times()->set_raid_id(id_);
    // The reply may come after the dialog has closed, so the callback holds it weakly. The
    // player's counters are updated either way, and only the label needs the dialog.
    send(clientall::MSG_REQ_BUY_RIFTRAID_TIMES, request, [dialog = WeakPtr(this)](const clientall& reply) {
        if (!reportPurchase(reply, clientall::MSG_REQ_BUY_RIFTRAID_TIMES, "buy_rift_diamond"))
            return;
        GameUser* user = GameUser::getInstance();
        // Taken from the reply, as id_ would need a living dialog.
        const int rift = reply.ret_buy_riftraid_times().raid_id();
        // Both counters move: this one uses up a purchase and sets the next price, the other
        // grants the try.
        user->addRiftBuyTimes(rift, 1);
        user->addRiftTimes(rift, 1);
        if (const auto* today = user->getRiftData(rift); today && dialog)
            fill::number(dialog->rootWidget, "cs_text01", today->times);
    });
}

bool RiftDayDlg::init()
{
    GameData* data = GameData::getInstance();
    const auto* today = GameUser::getInstance()->getDailyLevelData(id_);
    const auto* vip = data->getvipDailyData(campaign::vipLevel());
    if (!today || !open("baozang_tips", today->times, vip ? vip->fight : 0))
        return false;
    if (const auto* chapter = data->getStageData(id_, true, false)) {
        fill::text(rootWidget, "chapter_name", campaign::nameOf(chapter->world_namme));
        fill::picture(rootWidget, "scenery", fmt::format("explore_view/daily_{}.png", id_));
    }
    // Reached only when the dialog could open, so a failed attempt does not mark the chapter as
    // opened.
    data->markDailyStageOpened(id_);
    return true;
}

std::optional<int> RiftDayDlg::costOf(int difficulty) const
{
    return staminaOf(GameData::getInstance()->getLevelData(id_, difficulty, true));
}

void RiftDayDlg::choose(int difficulty)
{
    const auto* level = GameData::getInstance()->getLevelData(id_, difficulty, true);
    if (!level || !prompt::requireLevel(level->LV_LIMIT, "tips_102"))
        return;
    FubenView::showLevelAssistDlg(*level, nullptr, nullptr, nullptr, true);
    close();
}

bool RiftPagodaDlg::requireLevelFor(int difficulty)
{
    // Difficulty 1 needs level 20, 2 needs 40 and 3 needs 60. The limit is worked out here and not
    // read from the tower's rows.
    const int needed = kLevelsPerTowerDifficulty * difficulty;
    if (campaign::playerLevel() >= needed)
        return true;
    prompt::withNumber("tips_102", needed, PromptInfo::OneButton);
    return false;
}

bool RiftPagodaDlg::init()
{
    const auto* today = GameUser::getInstance()->getPagodaData(id_);
    // The test of today guards the read of its tries, and a failure of either part makes init
    // fail.
    return today && open("shenmo_tips", today->times, towerTriesPerDay());
}

std::optional<int> RiftPagodaDlg::costOf(int difficulty) const
{
    return staminaOf(GameData::getInstance()->getPagodaLevelData(id_, difficulty));
}

void RiftPagodaDlg::choose(int difficulty)
{
    const GameData* data = GameData::getInstance();
    const auto* row = data->getPagodaLevelData(id_, difficulty);
    if (!row || !requireLevelFor(difficulty))
        return;
    const auto* today = GameUser::getInstance()->getPagodaData(id_);
    // Without counters the choice goes on to the helper dialog instead of an offer. Past this
    // block today is therefore not null, and the purchase code can read it.
    if (!today || today->times > 0) {
        FubenView::showLevelAssistDlg(kNoLevel, nullptr, nullptr, row, false);
        return close();
    }
    RiftView::Cur_RiftID = id_;
    const auto* vip = data->getVIPFunction(campaign::vipLevel());
    // The allowance and the price follow the same pattern as for a rift, but from the VIP function
    // row and the tower's price table.
    offerTries(DiamondTip::kTowerTries, (vip ? vip->Buy_Town_Num : 0) - today->buy_times,
               data->getBuyPagodaPrice(today->buy_times), whileAlive(this, &RiftPagodaDlg::buyTries));
}

void RiftPagodaDlg::buyTries()
{
    clientall request;
    request.mutable_req_buy_activefight_times()->set_raid_id(id_);
    send(clientall::MSG_REQ_BUY_ACTIVEFIGHT_TIMES, request, [dialog = WeakPtr(this)](const clientall& reply) {
        if (!reportPurchase(reply, clientall::MSG_REQ_BUY_ACTIVEFIGHT_TIMES, "buy_Pagoda_diamond"))
            return;
        GameUser* user = GameUser::getInstance();
        const int tower = reply.ret_buy_activefight_times().raid_id();
        user->addPagodaBuyTimes(tower, 1);
        // One purchase grants the daily number for the VIP level held when the reply arrives: with
        // Town_Num at 3, three tries are added for one purchase counted.
        user->addPagodaTimes(tower, towerTriesPerDay());
        // Unlike the rift's dialog, this one does not refresh its label but closes, and shows the
        // new number when opened again.
        if (dialog)
            dialog->close();
    });
}
