/*
 * Shows the goods that honour buys, one row for each offer, and buys them through the server. The
 * view fills its item list from GameData, and each row draws its own record with the count held in
 * GameUser. A purchase checks the price locally, and its reply writes the new honour into
 * GameUser, where the view's update finds it. The reply then reaches the shop through the row and
 * has the rows count their goods again. The view's refresh uses list_ unchecked, so setDetail has
 * to run before it.
 */
#include "scenes/arena/HonourShopView.h"

#include "engine/scene/Sprite.h"
#include "ui/Screen.h"
#include "ui/dialogs/RewardDlg.h"
#include "ui/faces/AwardFace.h"

namespace {

// The upper end of the range that ShopBar::init accepts, so the check depends on the order of the
// award kinds.
constexpr int kLastKind = GameData::AwardPet;

/// The count held and the name of goods that the player can hold; null for money.
struct Held {
    int count = 0;
    std::string name;
};

// Goods that the player lacks count as 0, and an id without a table row gets an empty name. An
// empty result therefore speaks of the kind alone, never of a missing id.
std::optional<Held> heldOf(const GameData::S_Data_HonourShop& offer)
{
    const GameData& data = *GameData::getInstance();
    const GameUser& user = *GameUser::getInstance();
    switch (offer.Item_type) {
    case GameData::AwardItem: {
        const ItemPtr item = user.getItemData(offer.Id);
        const auto* row = data.getItemData(offer.Id);
        return Held{item ? item->num : 0, row ? gameText(row->name) : std::string()};
    }
    case GameData::AwardSoul: {
        const SoulPtr soul = user.getSoulData(offer.Id);
        const auto* row = data.getSoulClip(offer.Id);
        return Held{soul ? soul->num : 0, row ? gameText(row->name) : std::string()};
    }
    case GameData::AwardPet: {
        const auto* row = data.getPetData(offer.Id);
        return Held{user.getPetNum(offer.Id), row ? gameText(row->name) : std::string()};
    }
    default: return std::nullopt;
    }
}

// Pets are drawn without a quantity; the other faces carry the number that one purchase gives.
Node* goodsIcon(const GameData::S_Data_HonourShop& offer)
{
    switch (offer.Item_type) {
    case GameData::AwardGold: return engine::Sprite::create("qiandao_view/money_icon_big.png");
    case GameData::AwardDiamond: return engine::Sprite::create("qiandao_view/zuan_icon_big.png");
    case GameData::AwardPet: return createAwardFace(offer.Item_type, offer.Id);
    default: return createAwardFace(offer.Item_type, offer.Id, offer.Num);
    }
}

} // namespace

bool ShopBar::init()
{
    // The kind is tested first, so an offer outside the range does not even load a layout.
    if (record.Item_type < GameData::AwardGold || record.Item_type > kLastKind ||
        !loadView("Arena/doubishop_item.ExportJson"))
        return false;
    rootWidget->setTouchable(false);
    panel_ = widgetAt(rootWidget, "doubishop_frame");
    fill::onTap(panel_, "butten_goumai", [this] { btnCallback(); });
    fill::number(panel_, "itemdb_bg/itemdb_num", record.Honour);
    // Needed for money: refresh returns before it draws a picture when there is no count to show.
    fill::holder(panel_, "dbitem_touxiang", goodsIcon(record));
    refresh();
    return panel_ != nullptr;
}

void ShopBar::refresh()
{
    const std::optional<Held> held = heldOf(record);
    fill::visible(panel_, "dbitem_num", held.has_value());
    if (!held)
        return;
    fill::holder(panel_, "dbitem_touxiang", goodsIcon(record));
    fill::text(panel_, "dbitem_text", held->name);
    fill::number(panel_, "dbitem_num", held->count);
}

void ShopBar::btnCallback()
{
    // Spares a request that the balance cannot cover. At a price of 50, 49 honour is turned away
    // and 50 goes on to the server.
    if (GameUser::getInstance()->jjc_honour < record.Honour) {
        prompt::fading("tips_46");
        return;
    }
    clientall request;
    request.mutable_req_honourshop_buy()->set_shop_index(record.Shop_id);
    send(clientall::MSG_REQ_HONOURSHOP_BUY, request, [row = WeakPtr(this)](const clientall& reply) {
        if (!reply.has_ret_honourshop_buy() || !wire::succeeded(reply, clientall::MSG_REQ_HONOURSHOP_BUY))
            return;
        const auto& bought = reply.ret_honourshop_buy();
        // The reply carries the balance after the purchase, so the price is not subtracted here.
        GameUser::getInstance()->jjc_honour = bought.honour_now();
        RewardDlg::show(RewardDlg::valueOf(bought.buy_result()));
        // The model and the reward dialog do not depend on the row; it serves only to find the
        // shop. All rows are refreshed, since another offer may show the same goods.
        if (row)
            if (auto* shop = row->ownerView<HonourShopView>())
                shop->refreshHeld();
    });
}

void HonourShopView::onEnter()
{
    GameView::onEnter();
    scheduleUpdate();
}

void HonourShopView::onExit()
{
    unscheduleUpdate();
    GameView::onExit();
}

void HonourShopView::setDetail(float freeHeight, Vec2 origin)
{
    loadView("Arena/doubishop_view.ExportJson");
    // Created before the base class lays out the view, so that list_ is there for any refresh that
    // follows.
    list_ = ShopBar::List::create(this, this);
    GameView::setDetail(freeHeight, origin);
    setTitlePos(widgetAt(rootWidget, "pvpshop_ad"), freeHeight);
    setBackPos(widgetAt(rootWidget, "doubishop_bg"), freeHeight);
    setScrollPos(widgetAt<ScrollArea>(rootWidget, "doubishop_bg/doubi_roll"), freeHeight);
    update(0);
}

void HonourShopView::refresh()
{
    // Offers from an earlier refresh must not stay in the list beside the new ones.
    itemList.clear();
    GameData::getInstance()->getHonourShopList(itemList);
    list_->showIn(widgetAt<ScrollArea>(rootWidget, "doubishop_bg/doubi_roll"));
}

void HonourShopView::refreshHeld()
{
    for (ShopBar* row : list_->rows)
        row->refresh();
}

void HonourShopView::update(float)
{
    const GameUser* user = GameUser::current();
    // The shown value starts at -1, so a balance of 0 is drawn too; after that the number is
    // written only when it changes.
    if (user && user->jjc_honour != shownHonour_) {
        shownHonour_ = user->jjc_honour;
        fill::number(rootWidget, "pvpshop_ad/doubi_num", shownHonour_);
    }
}
