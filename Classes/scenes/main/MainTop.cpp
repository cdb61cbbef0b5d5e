/*
 * Shows the player's balances, level and experience, and rewrites those labels only when a value
 * has changed. init() finds the labels and fails if a required one is missing; after that,
 * follow() compares the user's values with the Shown copies. The copies start empty, so the first
 * call that has a player fills them all.
 */
#include "scenes/main/MainTop.h"

#include "ui/Screen.h"
#include "ui/faces/PlayerIcon.h"

bool MainTop::init()
{
    loadView("main/mainTop.ExportJson");
    if (!rootWidget)
        return false;
    // y counts from the bottom of the screen: a bar 100 high on a screen of 1136 sits at 1036.
    rootWidget->setPosition({0, engine::visibleSize().height - rootWidget->size().height});
    Widget* bar = widgetAt(rootWidget, "top_image");
    diamondLabel = widgetAt(bar, "top_numbe_diamond");
    goldLabel = widgetAt(bar, "top_numbe_gold");
    levelLabel = widgetAt(bar, "top_lv");
    staminaMaxLabel = widgetAt(bar, "physical_nemberright");
    staminaLabel = widgetAt(bar, "physical_nemberleft");
    expLabel = widgetAt(bar, "exp_nember");
    expBar = widgetAt(bar, "top_loading_exp");
    clockMark = widgetAt(bar, "top_button_clock/Image_27");
    mailMark = widgetAt(bar, "top_button_mail/Image_34");
    if (!diamondLabel || !goldLabel || !levelLabel || !staminaMaxLabel || !staminaLabel || !expLabel || !expBar)
        return false;

    if (const PlayerPtr self = GameUser::getInstance()->self_player) {
        showIcon();
        fill::text(rootWidget, "top_name", self->name);
    }
    return true;
}

// The state is remembered for viewMenuByName(), which puts it back after a refused request and
// otherwise gives the bottom bar the same state.
void MainTop::setTopTouch(bool touchable)
{
    takesTouches_ = touchable;
    allMenuSetTouch(rootWidget, touchable);
}

void MainTop::follow(GameUser& user, float)
{
    if (!user.self_player)
        return;
    showAmount(goldLabel, gold_, user.money);
    showAmount(diamondLabel, diamonds_, user.diamond);
    showAmount(staminaLabel, stamina_, user.live_point);
    showAmount(staminaMaxLabel, staminaMax_, user.live_point_max);
    showProgress(user.self_player->level, user.player_exp);
    if (std::exchange(icon_, user.self_player->icon) != user.self_player->icon)
        showIcon();
    fill::redDot(mailMark, "", user.has_new_mail);
    fill::redDot(clockMark, "", user.can_sign_today);
}

void MainTop::showAmount(Widget* label, Shown& shown, int amount)
{
    if (std::exchange(shown, amount) != amount)
        fill::number(label, "", amount);
}

// A new level shows as "6", and as "06" from the next change of experience on. The last level of the ladder needs
// no experience (its row holds -1): the bar stands full under the experience alone.
void MainTop::showProgress(int level, int exp)
{
    // The exchange has to stand first. Behind the || it would be skipped on a level change, and
    // exp_ would go stale. level_ is only compared here; showAmount() at the end updates it.
    if (std::exchange(exp_, exp) != exp || level_ != level) {
        const long long needed = GameData::getInstance()->getPlayerExp(level);
        if (needed > 0)
            fill::ratio(expLabel, "", exp, needed);
        else
            fill::number(expLabel, "", exp);
        // The product is widened because 30,000,000 * 100 does not fit an int. The division rounds
        // down: 199 of 200 gives 99.
        const long long percent = needed > 0 ? exp * 100LL / needed : 100;
        fill::bar(expBar, "", static_cast<double>(percent));
        fill::text(levelLabel, "", fmt::format("{:02}", level));
    }
    showAmount(levelLabel, level_, level);
}

void MainTop::showIcon()
{
    PlayerIcon* icon = PlayerIcon::create(GameUser::getInstance()->self_player, PlayerIcon::kOwnProfile);
    // The bar has its own label for the level.
    if (icon)
        icon->Visible(false, false, false);
    fill::holder(rootWidget, "top_face", icon);
}
