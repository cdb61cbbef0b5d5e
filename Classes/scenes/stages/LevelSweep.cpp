// The sweep buttons of the level dialog.

#include "platform/Analytics.h"
#include "scenes/stages/FuBenTimesTip.h"
#include "scenes/stages/FubenView.h"
#include "scenes/stages/LevelTip.h"
#include "scenes/stages/SaoDang.h"
#include "ui/Screen.h"
#include "ui/dialogs/DiamondTip.h"
#include "ui/dialogs/PurchaseTips.h"

namespace {

constexpr int kSweepLevel = 15;
constexpr int kSweepVip = 1;
constexpr int kManySweepsVip = 2;

/// The prompt that keeps the player from sweeping a level; null when nothing does.
const char* sweepRefusal(int levelId, bool many)
{
    // For a single sweep either condition is enough: a level 10 player with VIP 1 passes, and so
    // does a level 15 player without VIP. Many sweeps ask for VIP 2 whatever the level.
    if (!many && campaign::playerLevel() < kSweepLevel && campaign::vipLevel() < kSweepVip)
        return "tips_88";
    if (many && campaign::vipLevel() < kManySweepsVip)
        return "tips_101";
    // Checked last, so a player who lacks the level or VIP hears of that first. Clearing counts
    // for the campaign that is currently chosen.
    return campaign::isCleared(levelId, FubenView::isEliteFuben) ? nullptr : "tips_90";
}

// Converts one sweep result for display and also adds its pets to the user model. Because of that
// side effect it must run exactly once for each result.
SaoDang::SAODANG_TIP takeRun(const clientpackage::farm_result& result)
{
    SaoDang::SAODANG_TIP run{.gold = result.gold(), .teamExp = result.team_exp(), .petExp = result.pet_exp()};
    for (const auto& pet : result.pets())
        run.pets.push_back(pet.petid());
    for (const auto& item : result.items())
        run.items.push_back(item.id());
    for (const auto& soul : result.chips())
        run.souls.push_back(soul.id());
    for (const auto& pet : result.self_pets())
        GameUser::getInstance()->addPet(pet);
    return run;
}

} // namespace

void LevelTip::showSweepButtons()
{
    // A sweep that would be refused looks greyed out, and its tap still tells why.
    for (const auto& [name, many] : {std::pair{"1saodang_butten", false}, {"10saodang_butten", true}})
        if (Widget* button = widgetAt(rootWidget, name))
            button->setBright(sweepRefusal(level_.ID, many) == nullptr);

    // The many-sweep button spells its caption in labels of its own, which grey with it as a caption does.
    Widget* many = widgetAt(rootWidget, "10saodang_butten");
    if (!many)
        return;
    // The laid-out styles are recorded once, before any greying. Recording them on a later call
    // could take the grey for the original colours.
    if (manyCaption_.empty()) {
        for (const auto& child : many->children()) {
            if (auto* label = dynamic_cast<engine::Text*>(child.get()))
                manyCaption_.emplace_back(label, label->style());
        }
    }
    for (const auto& [label, laidOut] : manyCaption_) {
        // Starts from the recorded style instead of the current one, so the caption regains its
        // colours when the button turns bright again.
        engine::TextStyle style = laidOut;
        if (!many->isBright())
            style.outlineColor = style.shadowColor = Button::kGreyedOutline;
        label->setStyle(style);
    }
}

void LevelTip::offerSweep(int count)
{
    // The checks run from refusal to tries, stamina and tickets, and each one that fails ends the
    // attempt with its own prompt or dialog. The count may shrink on the way, so the later checks
    // depend on the earlier ones.
    const bool many = count == kManySweeps;
    if (const char* refusal = sweepRefusal(level_.ID, many)) {
        prompt::fading(refusal);
        return;
    }
    const campaign::Tries tries = campaign::triesAt(level_.ID);
    if (tries.usedUp())
        return FuBenTimesTip::show(level_, this);
    // A limited level with 3 tries left is swept 3 times. The count cannot become 0 here, because
    // used-up tries have returned above.
    if (tries.limited && many)
        count = tries.left;

    const GameUser* user = GameUser::getInstance();
    // Measured after the count was cut, so the player needs stamina just for the sweeps that will
    // be asked for.
    if (user->live_point < kLeastStamina * count)
        return StaminaTip::show(this);
    // Tickets are used first and diamonds cover the rest: for 10 sweeps with 4 tickets, 6 are
    // missing and the price is that of 6. The dialog still gets the full count of 10.
    const int missing = count - user->getFeedNum(kSweepTicket);
    if (missing <= 0)
        return sweep(count, false);

    const int price = GameData::getInstance()->getbuyCouponData(missing);
    MainSceneState::talking_saodang_need_diamond = static_cast<float>(price);
    // The dialog may outlive this one, so the callback holds a weak pointer and sends nothing once
    // the level dialog has gone.
    DiamondTip::create(DiamondTip::kSweeps, price, count, [count, tip = WeakPtr(this)] {
        if (tip)
            tip->sweep(count, true);
    });
}

void LevelTip::sweep(int count, bool withDiamonds)
{
    clientall envelope;
    auto& farm = *envelope.mutable_req_farmraid();
    farm.set_raidid(level_.ID);
    farm.set_farmtimes(count);
    farm.set_usediamond(withDiamonds);
    // The level ID is captured on its own, because the model must be updated even when the dialog
    // was closed before the reply.
    send(clientall::MSG_REQ_FARMRAID, envelope,
         [withDiamonds, levelId = level_.ID, tip = WeakPtr(this)](const clientall& reply) {
             if (!accepted(reply, clientall::MSG_REQ_FARMRAID))
                 return;
             std::vector<SaoDang::SAODANG_TIP> runs;
             for (const auto& result : reply.ret_farmraid().results())
                 runs.push_back(takeRun(result));
             // Counts the runs that the server returned, not the number asked for.
             if (auto* today = GameUser::getInstance()->getRaidInfo(levelId))
                 today->fight_times += static_cast<int>(runs.size());
             SaoDang::create(std::move(runs));
             if (tip)
                 tip->showTickets();
             // Reports the price that offerSweep() stored when it made the diamond offer. A sweep
             // paid with tickets alone reports nothing.
             if (withDiamonds)
                 TDCCItem::onUse("saodang_need_diamond",
                                 static_cast<int>(MainSceneState::talking_saodang_need_diamond));
         });
    // Stands outside the reply handler, so the guide is told of the tap whether or not the sweep
    // is accepted.
    GameUser::getInstance()->guideTapped();
}
