/*
 * Builds the page of egg draws and carries a draw from the tap to its presentation. The tapped
 * button's name picks a row of kDraws, requestDraw compares the price with the player's purse and
 * sends the row, and onDrawn turns the reply into prizes for a SingleEgg or TenEgg dialog. The
 * cool-downs of the free draws live in GameUser; update reads them while the page is on stage and
 * swaps the free buttons for clocks. The panels come from init, which the layout and update code
 * relies on.
 */
#include "scenes/pets/EggView.h"

#include "engine/anim/Skeleton.h"
#include "platform/Analytics.h"
#include "scenes/main/MainScene.h"
#include "scenes/pets/EggReveal.h"
#include "ui/Screen.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

// Indexes both kPanelLayouts and EggView::panels_, so all three must keep the same order and
// length.
enum Panel { kFreePanel, kPetPanel, kItemPanel };
constexpr const char* kPanelLayouts[] = {"buy_free_view", "buy_pet_view", "buy_mine_view"};

struct Draw {
    Panel panel;
    const char* button;
    EggView::DrawKind kind;
    int count;
    /// Gold for items and diamonds for pets.
    int price;

    bool isFree() const { return price == 0; }
};

/// The pet view's ten-draw answers to every name that no other draw has.
constexpr std::size_t kOtherNames = 3;
// The price covers the whole draw, not one egg: ten items cost 720, a tenth less than 10 times 80.
// The button names are matched against the layouts, so their spellings must stay as they are.
constexpr Draw kDraws[] = {
    {kItemPanel, "1time_gold_butten", EggView::kItemDraw, 1, 80},
    {kItemPanel, "10time_gold_buttem", EggView::kItemDraw, 10, 720},
    {kPetPanel, "1time_butten", EggView::kPetDraw, 1, 260},
    {kPetPanel, "10time_butten", EggView::kPetDraw, 10, 2340},
    {kFreePanel, "gold_butten", EggView::kItemDraw, 1, 0},
    {kFreePanel, "zuanshi_buttem", EggView::kPetDraw, 1, 0},
};
// menuAfterTouch falls back on this row by its index. Reordering kDraws could make an unlisted
// button buy another draw, so the build stops instead.
static_assert(kDraws[kOtherNames].kind == EggView::kPetDraw && kDraws[kOtherNames].count == 10);

/// A free draw's button and the clock that stands in for it.
struct FreeDraw {
    const char* button;
    const char* waiting;
    const char* clock;
    // The member of GameUser that holds the seconds left; zero or less means that the draw is
    // open.
    float GameUser::*countdown;
};

constexpr FreeDraw kFreeDraws[] = {
    {"gold_butten", "gold_cd_butten", "gold_cd", &GameUser::lottery_money_timer},
    {"zuanshi_buttem", "zuanshi_cd_butten", "zuanshi_cd", &GameUser::lottery_diamond_timer},
};

/// An award stands for one prize: the last entry of its last list that has any.
EggPrize prizeOf(const clientpackage::award_given& award)
{
    // Later lists overwrite earlier ones: an award with pet 7 and three of item 12 becomes the
    // item, with id 12 and count 3. A pet sets just the id because the defaults already say one
    // pet, and an award with nothing in it stays a pet with id 0.
    EggPrize prize;
    for (const auto& pet : award.pets())
        prize.id = pet.innerid();
    for (const auto& soul : award.chips())
        prize = {EggPrize::kSoul, soul.id(), soul.num()};
    for (const auto& item : award.items())
        prize = {EggPrize::kItem, item.id(), item.num()};
    for (const auto& piece : award.pieces())
        prize = {EggPrize::kPiece, piece.id(), piece.num()};
    return prize;
}

void onDrawn(const Draw& draw, const clientall& reply)
{
    if (!accepted(reply, clientall::MSG_REQ_LOTTERY))
        return;
    std::vector<EggPrize> prizes;
    for (const auto& award : reply.ret_lottery().result())
        prizes.push_back(prizeOf(award));
    // The countdowns in GameUser date from before this free draw, so they are asked for again.
    if (draw.isFree())
        EggView::FreeInfo();

    // The row's count, not the number of prizes, chooses the dialog. A single draw without prizes
    // opens none, since front() needs an element.
    EggReveal* reveal = nullptr;
    if (draw.count > 1)
        reveal = TenEgg::create(draw.kind, prizes);
    else if (!prizes.empty())
        reveal = SingleEgg::create(draw.kind, prizes.front());
    if (reveal)
        reveal->openOnMainScene();

    // Both records take the row's price as it stands: 0 for a free draw, and an amount of gold for
    // items.
    MainScene::talking_buy_egg_diamond = static_cast<float>(draw.price);
    TDCCItem::onUse(draw.kind == EggView::kItemDraw ? "buy_item_egg_diamond" : "buy_pet_egg_diamond", draw.price);
}

void requestDraw(const Draw& draw)
{
    const GameUser* user = GameUser::getInstance();
    // Tells of a shortfall without asking the server. A free draw costs 0, so an empty purse
    // passes.
    if ((draw.kind == EggView::kItemDraw ? user->money : user->diamond) < draw.price) {
        prompt::shortfall("tips_40");
        return;
    }
    clientall request;
    auto& lottery = *request.mutable_req_lottery();
    lottery.set_lottery_type(draw.kind);
    lottery.set_lottery_times(draw.count);
    lottery.set_use_free(draw.isFree());
    // The row is copied into the callback, so the reply can be handled after the view has gone.
    send(clientall::MSG_REQ_LOTTERY, request, [draw](const clientall& reply) { onDrawn(draw, reply); });
}

void showFreeDraw(Widget* panel, const FreeDraw& draw)
{
    const float countdown = GameUser::getInstance()->*draw.countdown;
    const bool open = countdown <= 0;
    Widget* button = widgetAt(panel, draw.button);
    if (!button)
        return;
    button->setEnabled(open);
    fill::visible(panel, draw.waiting, !open);
    if (open)
        return GameView::addArmature(button, "warn_animation", "shake", 20, 20);

    button->removeChildByTag(GameView::kArmatureTag);
    // The fraction is dropped: 3725.8 becomes 3725 and reads 01:02:05. During the last second the
    // clock reads 00:00:00 while the button is still disabled.
    const int seconds = static_cast<int>(countdown);
    fill::text(panel, draw.clock, fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60));
}

} // namespace

void EggView::FreeInfo()
{
    clientall request;
    request.mutable_req_lottery_free_info();
    send(clientall::MSG_REQ_LOTTERY_FREE_INFO, request);
}

engine::Skeleton* EggView::runEggOpenAni(std::function<void()> onComplete)
{
    auto* light = engine::Skeleton::create(GameSys::getAniResDir("eggOpen/gift_light.ExportJson"));
    if (!light)
        return nullptr;
    if (onComplete)
        light->setOnComplete([done = std::move(onComplete)](engine::Skeleton&, const std::string&) { done(); });
    GameSys::getInstance()->playEffect("light_01.mp3");
    light->play("gift_light", engine::Playback::Once);
    return light;
}

bool EggView::init()
{
    loadView("shop/capsule_view.ExportJson");
    auto* scroll = widgetAt<ScrollArea>(rootWidget, "ScrollView_32");
    if (!scroll)
        return false;
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        panels_[i] = loadControls(fmt::format("shop/{}.ExportJson", kPanelLayouts[i]));
        if (!panels_[i])
            return false;
        scroll->addChild(panels_[i]);
    }
    for (const Draw& draw : kDraws)
        if (!draw.isFree())
            fill::number(panels_[draw.panel], draw.button, draw.price);
    return true;
}

void EggView::setDetail(float freeHeight, Vec2 origin)
{
    GameView::setDetail(freeHeight, origin);
    FreeInfo();

    auto* scroll = widgetAt<ScrollArea>(rootWidget, "ScrollView_32");
    setScrollPos(scroll, freeHeight, 990);
    setBackPos(widgetAt(rootWidget, "bg"), freeHeight, 995);
    stackPanels(*scroll);
    MainScene::guide_raid_singleegg = widgetAt(panels_[kPetPanel], "gold_capsule_bg/1time_butten");
}

void EggView::stackPanels(ScrollArea& scroll)
{
    float total = 0;
    for (const Widget* panel : panels_)
        total += panel->size().height;
    // The inner area is at least as tall as the visible one, so short content hangs from the top.
    // Panels of 300, 400 and 500 in an area of 1000 start from 1200 and land at 900, 500 and 0; in
    // an area of 1500 they land at 1200, 800 and 300.
    float top = std::max(total, scroll.size().height);
    scroll.setInnerSize({scroll.size().width, top});
    for (Widget* panel : panels_) {
        top -= panel->size().height;
        panel->setPosition({0, top});
    }
}

void EggView::menuAfterTouch(Button* button)
{
    if (!screenLinks().mainScene())
        return;
    GameUser::getInstance()->guideTapped();
    const auto named = std::ranges::find_if(kDraws, [&](const Draw& draw) { return button->name() == draw.button; });
    requestDraw(named == std::end(kDraws) ? kDraws[kOtherNames] : *named);
}

void EggView::onEnter()
{
    GameView::onEnter();
    scheduleUpdate();
    // Sets the buttons and clocks at once instead of leaving the layout's own state until the
    // first scheduled update.
    update(0);
}

void EggView::onExit()
{
    unscheduleUpdate();
    GameView::onExit();
}

void EggView::update(float /*dt*/)
{
    for (const FreeDraw& draw : kFreeDraws)
        showFreeDraw(widgetAt(panels_[kFreePanel], "gold_capsule_bg"), draw);
}
