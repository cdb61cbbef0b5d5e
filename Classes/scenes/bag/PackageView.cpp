/*
 * Runs the bag's three pages, from filling the grids to applying the server's answers. A page
 * change or a changed stack goes through refresh(), which switches the page, recounts the soul
 * marks, copies the records from the player model and redraws the grid and panel. Using, summoning
 * and assembling send a request that holds the chosen stack and a weak link to the bag. Their
 * replies change the model first and touch the bag only if it still exists. Selling is left to its
 * own dialog, which calls back into the bag when the sale is accepted.
 */
#include "scenes/bag/PackageView.h"

#include "scenes/bag/ItemSale.h"
#include "scenes/pets/EggOpen.h"
#include "ui/Screen.h"
#include "ui/dialogs/ListSortDlg.h"
#include "ui/dialogs/RewardDlg.h"

#include <algorithm>
#include <array>

namespace {

/// A gain of less than this is left out of the reward.
constexpr int kSmallestGain = 3;
constexpr int kPopUpZ = 5;
// Higher than the pop-ups, so that a new pet's presentation lies over the result dialog opened
// just before it.
constexpr int kPresentationZ = 7;

// In the order of the Page values, because a tab's position here is used as its page number.
constexpr const char* kTabs[] = {"item_pagingbutten", "stone_pagingbutten", "suipian_pbutten"};
constexpr const char* kTitleWidgets[] = {"sort_butten",        "Label_21",          "sort_bar_blank",
                                         "stone_pagingbutten", "item_pagingbutten", "suipian_pbutten"};

/// Where an item that is not used from the bag is used, by its jump_type.
constexpr std::array<const char*, 6> kJumps = {nullptr,           "_jump_watch",     "_jump_feed",
                                               "_jump_challenge", "_jump_evolutton", "_jump_quality"};

// With 10 before, 12 now counts as 0 and 13 as 3. A fall also gives 0, so the reward shows no
// negative gain. Only the reward is affected: callers store the new total whatever this returns.
int gainOf(int now, int before)
{
    const int gain = now - before;
    return gain < kSmallestGain ? 0 : gain;
}

/// The stack takes the count that the server has left it; one used up holds 0 and leaves the store. Whether it was.
template <class Pointer>
bool takeCountLeft(const Pointer& stack, int left, void (GameUser::*leave)(const Pointer&))
{
    // The count is set and not subtracted, so it follows the server even if the local one had
    // drifted. A negative count becomes 0.
    stack->num = std::max(left, 0);
    if (stack->num > 0)
        return false;
    (GameUser::getInstance()->*leave)(stack);
    return true;
}

} // namespace

void PackageItemList::showInfo()
{
    Widget* panel = widgetAt(info, "iteminfo_back");
    const ItemPtr& item = currentItem;
    // The count is tested too, because a used-up stack may still be the chosen one when the panel
    // is redrawn.
    const bool shown = item && item->catalogue && item->num > 0;
    info->setVisible(shown);
    info->setEnabled(shown);
    if (!shown)
        return;
    fill::text(panel, "item_name", gameText(item->catalogue->name));
    fill::number(panel, "money", item->catalogue->gold);
    fill::text(panel, "bg_bar_9/item_desc", gameText(item->catalogue->info));
    fill::holder(panel, "item_icon", ItemFace::create(item, Face::kWhereToGet));
}

namespace {

/// Soul stones and pieces share their panel.
template <class Record>
void showStackInfo(Widget* info, const Record& stack, const std::string& name, int price, Node* icon)
{
    // A null stack hides the panel, which is how callers report an unknown record. Name, price and
    // icon are then ignored.
    const bool shown = stack && stack->num > 0;
    info->setVisible(shown);
    info->setEnabled(shown);
    if (!shown)
        return;
    Widget* panel = widgetAt(info, "stoneinfo_back");
    fill::text(panel, "item_name", gameText(name));
    fill::number(panel, "have_no", stack->num);
    fill::number(panel, "needno", stack->need);
    fill::number(panel, "win_bg/feiyong_num", price);
    fill::holder(panel, "stone_icon", icon);
}

} // namespace

void PackageSoulList::showInfo()
{
    const SoulPtr& soul = currentItem;
    const auto* record = soul ? GameData::getInstance()->getSoulClip(soul->id) : nullptr;
    // The arguments are evaluated before the call can test the stack, so each one needs its own
    // fallback when the record is missing.
    showStackInfo(info, record ? soul : nullptr, record ? record->name : std::string(), record ? record->price : 0,
                  record ? SoulFace::create(soul, Face::kWhereToGet) : nullptr);
    // Both stack pages load the same layout, so the soul page puts its own wording on the shared
    // button.
    fill::text(info, "compose_butten", gameText("bag_summon"));
}

void PackagePieceList::showInfo()
{
    const PiecePtr& piece = currentItem;
    const bool known = piece && piece->catalogue;
    showStackInfo(info, known ? piece : nullptr, known ? piece->catalogue->name : std::string(),
                  known ? piece->catalogue->price : 0, known ? PieceFace::create(piece, Face::kWhereToGet) : nullptr);
}

// The widgets are built on the first call, since there is nothing to place before the layout has
// been loaded. Later calls only move them.
void PackageView::setDetail(float freeHeight, Vec2 origin)
{
    if (!built_)
        build();
    GameView::setDetail(freeHeight, origin);
    setScrollPos(widgetAt<ScrollArea>(rootWidget, "backpack_box_layr"), freeHeight);
    setBackPos(widgetAt(rootWidget, "backpack_back"), freeHeight);
    for (const char* name : kTitleWidgets)
        setTitlePos(widgetAt(rootWidget, name), freeHeight);
    for (Widget* info : {items_->info.get(), souls_->info.get(), pieces_->info.get()})
        info->setPosition(origin);
}

void PackageView::build()
{
    // Set before loading, so a build that fails is not tried again on each later call.
    built_ = true;
    loadView("package/packageView.ExportJson");
    items_ = PackageItemList::create();
    souls_ = PackageSoulList::create();
    pieces_ = PackagePieceList::create();
    const bool ready = rootWidget && items_->setUp(this, "package/ItemInfo.ExportJson") &&
                       souls_->setUp(this, "package/SoulInfo.ExportJson") &&
                       pieces_->setUp(this, "package/SoulInfo.ExportJson");
    // The chain above stops at the first failure, so pages after it have neither grid nor panel.
    if (!ready)
        return;
    for (Widget* info : {items_->info.get(), souls_->info.get(), pieces_->info.get()}) {
        info->setVisible(false);
        allMenuSetDelegate(info);
        addChild(info);
    }
    // Nothing is chosen yet, so these calls leave the panels hidden and disabled.
    items_->showInfo();
    souls_->showInfo();
    pieces_->showInfo();
    // Selects the page only; its grid stays unfilled until refresh() runs.
    changeType(kItems);
}

void PackageView::onEnter()
{
    GameView::onEnter();
    scheduleUpdate();
}

void PackageView::onExit()
{
    unscheduleUpdate();
    GameView::onExit();
}

void PackageView::update(float)
{
    // Read every frame, so the dot follows the shared flag even when it changes without a refresh
    // of the bag.
    fill::redDot(rootWidget, "stone_pagingbutten", GameData::pack_prompt);
}

// Switches grids, panels and tabs without reading any records. It can hide a panel but never show
// one, so coming back to a page with a chosen entry needs the showInfo() that refresh() reaches
// through showGrid().
void PackageView::changeType(int page)
{
    if (!items_ || !items_->info)
        return;
    page_ = page;
    // The shown page's tab is greyed, and the pieces tab is greyed on every page. On the items
    // page only the soul tab can be used.
    for (int n = 0; n < static_cast<int>(std::size(kTabs)); ++n)
        fill::usable(rootWidget, kTabs[n], n != page && n != kPieces);
    const std::pair<Widget*, Widget*> parts[] = {
        {items_->grid, items_->info}, {souls_->grid, souls_->info}, {pieces_->grid, pieces_->info}};
    for (int n = 0; n < static_cast<int>(std::size(parts)); ++n) {
        const bool current = n == page;
        parts[n].first->setVisible(current);
        parts[n].first->setEnabled(current);
        // A panel is only drawn for the page that is shown, and then only with an entry chosen.
        parts[n].second->setEnabled(current && parts[n].second->isVisible());
        if (!current)
            parts[n].second->setVisible(false);
    }
}

void PackageView::refresh()
{
    if (!items_ || !items_->info)
        return;
    changeType(page_);
    // The stacks' marks are recounted first, so that no icon shows one that has gone stale.
    markCompleteSouls();
    auto* scroll = widgetAt<ScrollArea>(rootWidget, "backpack_box_layr");
    showGrid(scroll);
    fill::visible(rootWidget, "backpack_Slider", false);
}

void PackageView::showGrid(ScrollArea* scroll)
{
    // A generic lambda, because the three pages are different template instances with no common
    // type that has both the records and the grid.
    const auto show = [&](auto& page) {
        page->reload();
        page->grid->setSortText(widgetAt<Text>(rootWidget, "Label_21"));
        // The grid opens its icons in detail mode, or the chosen one would leave it.
        page->grid->showIn(scroll, true);
        // Tested after the grid has been shown, when its faces match the records just reloaded.
        fill::visible(rootWidget, "blank_pic", page->grid->faces.empty());
        page->showInfo();
    };
    if (page_ == kItems)
        show(items_);
    else if (page_ == kSouls)
        show(souls_);
    else
        show(pieces_);
}

void PackageView::markCompleteSouls()
{
    std::vector<SoulPtr> souls;
    GameUser::getInstance()->getSoulList(souls);
    // Cleared first, so the flag ends up true only if some stack is still marked. With a need of
    // 30, a marked stack of 29 loses its mark, while one of 30 keeps it and raises the flag. A
    // full stack whose mark is already off stays off.
    GameData::pack_prompt = false;
    for (const SoulPtr& soul : souls) {
        if (!soul)
            continue;
        if (soul->num < soul->need)
            soul->enough = false;
        if (soul->enough)
            GameData::pack_prompt = true;
    }
}

void PackageView::menuAfterTouch(Button* button)
{
    if (!button || !screenLinks().mainScene())
        return;
    const std::string& name = button->name();
    if (name == "sort_butten") {
        // The casts give the three grid types one common base, which the conditional expression
        // needs.
        FaceGrid* grid = page_ == kItems   ? static_cast<FaceGrid*>(items_->grid)
                         : page_ == kSouls ? static_cast<FaceGrid*>(souls_->grid)
                                           : static_cast<FaceGrid*>(pieces_->grid);
        if (ListSortDlg* sort = ListSortDlg::create(grid))
            sort->openOnMainScene(kPopUpZ);
    } else if (const auto tab = std::ranges::find(kTabs, name); tab != std::end(kTabs)) {
        // Only the number is set here; refresh() passes it to changeType() and fills the new page.
        page_ = static_cast<int>(tab - std::begin(kTabs));
        refresh();
    } else if (name == "use_butten") {
        useItem();
    } else if (name == "sale_butten") {
        sellItem();
    } else if (name == "compose_butten") {
        compose();
    }
}

void PackageView::useItem()
{
    const ItemPtr item = items_->currentItem;
    if (!item || !item->catalogue)
        return;
    const auto& record = *item->catalogue;
    // Such an item is not spent; it takes the player to the place where it is used. A jump_type of
    // 2 leads to "_jump_feed". Values of 0 or less and of 6 or more do nothing, which also keeps
    // the null first entry from being passed on.
    if (record.use_type < 1) {
        if (record.jump_type > 0 && record.jump_type < static_cast<int>(kJumps.size()))
            screenLinks().jump(kJumps[record.jump_type]);
        return;
    }
    // One use spends cost_num of the stack, so an item with a cost of 5 cannot be used while only
    // 4 are held.
    if (item->num < record.cost_num) {
        prompt::fading("tips_129");
        return;
    }
    clientall request;
    auto& used = *request.mutable_req_useitem()->mutable_item_info();
    used.set_id(item->id);
    used.set_num(record.cost_num);
    // The item is captured as it was chosen, since the player may pick another before the reply
    // comes.
    send(clientall::MSG_REQ_USEITEM, request,
         [bag = WeakPtr(this), item](const clientall& reply) { afterUse(bag, item, reply); });
}

void PackageView::afterUse(const WeakPtr<PackageView>& bag, const ItemPtr& chosen, const clientall& reply)
{
    if (!accepted(reply, clientall::MSG_REQ_USEITEM))
        return;
    const auto& used = reply.ret_useitem();
    GameUser& user = *GameUser::getInstance();
    RewardDlg::S_REWARD_VALUE reward = RewardDlg::ZERO;
    // Only what the reply carries changes; an item that gives no stamina leaves the stamina alone.
    if (used.has_get_visit_times()) {
        // The gain must be taken before the total is overwritten: 10 held and 14 in the reply
        // gives 4, but afterwards the difference would be 0. The two blocks below keep the same
        // order.
        reward.note125 = gainOf(used.get_visit_times().times(), user.visit_times.times);
        user.visit_times.times = used.get_visit_times().times();
    }
    if (used.has_get_gathering_times()) {
        reward.note124 = gainOf(used.get_gathering_times().times(), user.gather_times.times);
        user.gather_times.times = used.get_gathering_times().times();
    }
    if (used.has_get_lp()) {
        reward.stamina = gainOf(used.get_lp().lp_now(), user.live_point);
        user.live_point = used.get_lp().lp_now();
    }
    // Each pet in the reply is its own entry with a count of 1, so two of the same kind are listed
    // twice.
    for (const auto& pet : used.pets().pets())
        reward.pets.push_back({pet.pet_info().petid(), 1, pet.pet_info().quality()});
    for (const auto& item : used.items().items())
        reward.items.push_back({item.id(), item.num()});
    // Comes before the test for the bag, so the reward is shown even if the bag was closed while
    // waiting.
    RewardDlg::show(reward);

    if (chosen->num < 1)
        user.useItem(chosen);
    if (!bag)
        return;
    // The choice is cleared only if it is still this stack; another one picked in the meantime
    // stays chosen.
    if (bag->items_->currentItem == chosen && chosen->num < 1)
        bag->items_->currentItem = nullptr;
    bag->refresh();
}

void PackageView::sellItem()
{
    const ItemPtr item = items_->currentItem;
    if (!item)
        return;
    // The dialog lowers the stack before it runs this callback, so the count read here is what
    // remains: selling 5 of 5 gives 0 and drops the item.
    ItemSale* sale = ItemSale::create(item, 0, [bag = WeakPtr(this), item] {
        // A stack sold out leaves the store even when the bag has gone.
        if (item->num < 1)
            GameUser::getInstance()->useItem(item);
        if (!bag)
            return;
        if (bag->items_->currentItem == item && item->num < 1)
            bag->items_->currentItem = nullptr;
        bag->refresh();
    });
    if (sale)
        sale->openOnMainScene(kPopUpZ);
}

// Both stack panels have the same button, so the shown page decides what is made; on the items
// page nothing happens. The stack is checked here to spare a request that it cannot pay for, and
// is lowered only when the reply comes.
void PackageView::compose()
{
    if (page_ == kSouls) {
        const SoulPtr soul = souls_->currentItem;
        if (!soul)
            return;
        if (soul->num < soul->need) {
            prompt::notice("tips_8");
            return;
        }
        clientall request;
        request.mutable_req_use_chip()->set_chipid(soul->id);
        send(clientall::MSG_REQ_USE_CHIP, request,
             [bag = WeakPtr(this), soul](const clientall& reply) { afterSummon(bag, soul, reply); });
    } else if (page_ == kPieces) {
        const PiecePtr piece = pieces_->currentItem;
        if (!piece)
            return;
        if (piece->num < piece->need) {
            prompt::notice("tips_8");
            return;
        }
        clientall request;
        request.mutable_req_use_piece()->set_pieceid(piece->id);
        send(clientall::MSG_REQ_USE_PIECE, request,
             [bag = WeakPtr(this), piece](const clientall& reply) { afterAssembly(bag, piece, reply); });
    }
}

void PackageView::afterSummon(const WeakPtr<PackageView>& bag, const SoulPtr& soul, const clientall& reply)
{
    // The body must be present as well: a missing one would read as a count of 0, and the whole
    // stack would be dropped.
    if (!reply.has_ret_use_chip() || !accepted(reply, clientall::MSG_REQ_USE_CHIP))
        return;
    const auto& summoned = reply.ret_use_chip();
    GameUser& user = *GameUser::getInstance();
    // The stack is settled whether or not the reply carries a pet.
    const bool usedUp = takeCountLeft(soul, summoned.cost_chip().num(), &GameUser::useSoul);
    if (summoned.has_output_pet()) {
        const auto& pet = summoned.output_pet();
        const PetPtr added =
            user.addPet(pet.pet_info().petid(), pet.pet_info(), pet.innerid(), pet.pet_info().level(), 0);
        if (CompoundView* result = CompoundView::create(CompoundView::kPet, pet.pet_info().petid()))
            result->openOnMainScene(kPopUpZ);
        // Outside the test above, so the presentation does not depend on the result dialog having
        // been created.
        EggOpen::showIfNew(screenLinks().mainScene(), added, kPresentationZ);
    }
    if (!bag)
        return;
    // takeCountLeft() has already removed the stack from the store; the page's own link to it must
    // go too, or it would stay chosen.
    if (usedUp && bag->souls_->currentItem == soul)
        bag->souls_->currentItem = nullptr;
    bag->refresh();
}

// Follows the same order as afterSummon(): settle the stack, add what was made, then update the
// bag if it is still there.
void PackageView::afterAssembly(const WeakPtr<PackageView>& bag, const PiecePtr& piece, const clientall& reply)
{
    if (!reply.has_ret_use_piece() || !accepted(reply, clientall::MSG_REQ_USE_PIECE))
        return;
    const auto& assembled = reply.ret_use_piece();
    GameUser& user = *GameUser::getInstance();
    const bool usedUp = takeCountLeft(piece, assembled.cost_chip().num(), &GameUser::usePiece);
    // A reply without the item made gives nothing, rather than a stack of no item.
    if (assembled.output_item().has_item_info() && user.addItem(assembled.output_item().item_info().id(), 1)) {
        if (CompoundView* result = CompoundView::create(CompoundView::kItem, assembled.output_item().item_info().id()))
            result->openOnMainScene(kPopUpZ);
    }
    if (!bag)
        return;
    if (usedUp && bag->pieces_->currentItem == piece)
        bag->pieces_->currentItem = nullptr;
    bag->refresh();
}
