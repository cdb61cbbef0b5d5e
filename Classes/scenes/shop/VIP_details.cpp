/*
 * Shows the player's VIP progress in a header and one page of benefits per level below it. init()
 * draws the header once from the player's level and recharge total, then opens the page of the
 * player's own level. The arrow buttons go through showPage(), which swaps in a new VIPinfo and
 * records its level in page_. The header does not change while the pages are turned.
 */
#include "scenes/shop/VIP_details.h"

#include "ui/Screen.h"

#include <algorithm>

namespace {

constexpr int kTexts = 15;
constexpr int kHeaderTexts = 3;
constexpr engine::Color kOwnLevelColor{251, 255, 71};

// The number goes in without padding, so level 3 reads vip_view/vip3_butten.png.
std::string levelPicture(int level)
{
    return fmt::format("vip_view/vip{}_butten.png", level);
}

int consumptionOf(int level)
{
    const auto* row = GameData::getInstance()->getVIPData(level);
    return row ? row->Consumption : 0;
}

struct Standing {
    int level = 0;
    int paid = 0;
};

// Before the player's record exists this gives level 0 with nothing paid, so callers need no null
// check of their own.
Standing standing()
{
    const PlayerPtr& self = GameUser::getInstance()->self_player;
    return self ? Standing{self->vip_level, self->pay_num} : Standing{};
}

} // namespace

VIP_details* VIP_details::show()
{
    VIP_details* dialog = engine::create<VIP_details>();
    if (dialog)
        dialog->openOnMainScene(kZOrder);
    return dialog;
}

bool VIP_details::init()
{
    loadDimmed("vip/vip_tip.ExportJson");
    if (!rootWidget)
        return false;
    const auto [level, paid] = standing();
    // This is 0 when the table has no row for the next level; the bar below tests for that before
    // it divides.
    const int next = consumptionOf(level + 1);
    const bool top = level >= kHighest;
    // Pages start at 1, so a player at level 0 opens on the page of level 1.
    page_ = std::clamp(level, 1, kHighest);

    Widget* header = widgetAt(rootWidget, "popup_01_bg/popup_01_bg_0");
    fill::picture(header, "vip_qian", levelPicture(level));
    fill::visible(header, "vip_qian", !top);
    fill::picture(header, "vip_dangqian", levelPicture(level));
    fill::picture(header, "vip_hou", levelPicture(std::min(level + 1, kHighest)));
    fill::visible(header, "vip_hou", !top);
    // With 250 paid towards 1000 this shows 750 and the bar below stands at 25. At the highest
    // level there is nothing left to reach, so the number is hidden along with the next level's
    // picture.
    fill::number(header, "zuanshi_text_number", next - paid);
    fill::visible(header, "zuanshi_text_number", !top);
    fill::bar(header, "exp_tiao01", next > 0 ? paid * 100 / next : 0);
    for (int n = 1; n <= kHeaderTexts && top; ++n)
        fill::visible(header, fmt::format("text_{:02}", n), false);
    fill::number(rootWidget, "exp_qian_shuzi", paid);
    fill::number(rootWidget, "exp_hou_shuzi", next);

    pages_ = widgetAt<ScrollArea>(rootWidget, "vip_tip_lay");
    // showPage() places the page against the inner height the layout came with. Once the area is
    // resized to the page, that position no longer fits, so the page is set to 0 and the scroll
    // repeated. Later pages keep this inner size.
    if (VIPinfo* page = showPage(page_)) {
        pages_->setInnerSize(page->size());
        page->setPosition({0, 0});
        pages_->scrollTo(engine::ScrollEdge::Top);
    }
    return true;
}

void VIP_details::menuAfterTouch(Button* button)
{
    const std::string& name = button->name();
    if (name == "x_butten_0_0")
        return close();
    // Any button other than the closing one turns a page: a name containing "left" goes back, the
    // rest go forward. At either end the tap does nothing.
    if (name.find("left") != name.npos) {
        if (page_ > 1)
            showPage(page_ - 1);
    } else if (page_ < kHighest) {
        showPage(page_ + 1);
    }
}

VIPinfo* VIP_details::showPage(int level)
{
    // The new page is made before the old one is removed, so if it fails, the current page and
    // page_ stay as they are.
    VIPinfo* page = pages_ ? VIPinfo::show(level) : nullptr;
    if (!page)
        return nullptr;
    page_ = level;
    pages_->removeAllChildren();
    // This lines up the page's top with the top of the inner area: a page 700 high in an inner
    // height of 800 sits at y 100.
    page->setPosition({0, pages_->innerSize().height - page->size().height});
    pages_->addChild(page);
    pages_->scrollTo(engine::ScrollEdge::Top);
    return page;
}

bool VIPinfo::init()
{
    if (!loadView("vip/vip_info.ExportJson"))
        return false;
    fill::picture(rootWidget, "bg_tiao/vip_pic", levelPicture(level_));
    fill::picture(rootWidget, "vip_pic01", levelPicture(level_));
    fill::number(rootWidget, "zuanshi_text_number", consumptionOf(level_));
    const auto* row = GameData::getInstance()->getVIPData(level_);
    for (int n = 1; n <= kTexts; ++n) {
        // The widgets count from 1 and the table's texts from 0, so text_01 takes entry 0. The row
        // must hold at least kTexts entries. A missing row or an empty id blanks the widget.
        const std::string& id = row ? row->text[static_cast<std::size_t>(n - 1)] : std::string();
        fill::text(rootWidget, fmt::format("text_{:02}", n), id.empty() ? "" : gameText(id, "ch_VIP"));
    }
    const auto [own, paid] = standing();
    // Only the page of the player's own level is marked, and only for levels 1 and 2.
    if (level_ == own && (own == 1 || own == 2))
        fill::color(rootWidget, "text_01", kOwnLevelColor);
    return true;
}
