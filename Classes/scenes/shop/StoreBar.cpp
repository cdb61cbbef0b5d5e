/*
 * Draws one store offer and handles its purchase. init() boils the award message down to a single
 * kind, id and count with goodsOf(), and showGoods() turns that into a face, a name and the number
 * owned. A tap checks the balance locally before asking the server; on success the answer opens
 * the reward dialog and covers the row. The record behind the row supplies the price, the currency
 * and the sold state throughout.
 */
#include "engine/base/Log.h"
#include "platform/Analytics.h"
#include "scenes/shop/StoreView.h"
#include "ui/Screen.h"
#include "ui/dialogs/RewardDlg.h"
#include "ui/faces/ItemFace.h"
#include "ui/faces/PetFace.h"
#include "ui/faces/PieceFace.h"
#include "ui/faces/SoulFace.h"

namespace {

struct Shown {
    Face* face = nullptr;
    std::string name; ///< a text id
    int owned = 0;
};

// The stack is pointer-like and null when the player owns none of the kind, which counts as 0.
template <class Stack>
int countOf(const Stack& stack)
{
    return stack ? stack->num : 0;
}

template <class FaceType>
FaceType* counted(FaceType* face, int count)
{
    if (face)
        face->setShowNum(count);
    return face;
}

// The face, the name and the owned count are looked up separately, so a missing table row leaves
// out only what depends on it. Souls and pets need the pet's row for their face, since it is made
// from pid and not from the goods' id.
Shown shownOf(const StoreBar::Goods& goods)
{
    const GameData& data = *GameData::getInstance();
    const GameUser& user = *GameUser::getInstance();
    switch (goods.kind) {
    case StoreBar::kSoul: {
        const auto* pet = data.getPetData(goods.id);
        const auto* soul = data.getSoulClip(goods.id);
        return {pet ? counted(SoulFace::create(pet->pid, Face::kPlain), goods.count) : nullptr, soul ? soul->name : "",
                countOf(user.getSoulData(goods.id))};
    }
    case StoreBar::kItem: {
        const auto* item = data.getItemData(goods.id);
        return {counted(ItemFace::create(goods.id, Face::kPlain), goods.count), item ? item->name : "",
                countOf(user.getItemData(goods.id))};
    }
    case StoreBar::kPet: {
        const auto* pet = data.getPetData(goods.id);
        return {pet ? counted(PetFace::create(pet->pid, Face::kPlain), goods.count) : nullptr, pet ? pet->name : "",
                user.getPetNum(goods.id)};
    }
    case StoreBar::kPiece: {
        const auto* piece = data.getPieceData(goods.id);
        return {counted(PieceFace::create(goods.id), goods.count), piece ? piece->name : "",
                countOf(user.getPieceData(goods.id))};
    }
    case StoreBar::kNone: break;
    }
    return {};
}

} // namespace

StoreBar::Goods StoreBar::goodsOf(const clientpackage::award_ungiven& award)
{
    Goods goods;
    // Each call overwrites what an earlier one found, so the order of the calls sets the rank:
    // pieces win over pets, pets over items, items over chips. Within a list the last entry
    // counts. An award with two items and one piece is shown as the piece.
    const auto take = [&goods](Kind kind, const auto& list) {
        if (list.empty())
            return;
        goods = {kind, list.rbegin()->id(), list.rbegin()->num()};
    };
    take(kSoul, award.chips());
    take(kItem, award.items());
    // Pets are listed one by one, so their count is the run of equal ids at the end of the list:
    // 5, 7, 7 gives pet 7 with a count of 2, while 7, 5, 7 gives a count of 1.
    if (!award.pets().empty()) {
        const int kind = award.pets().rbegin()->petid();
        int count = 0;
        for (auto pet = award.pets().rbegin(); pet != award.pets().rend() && pet->petid() == kind; ++pet)
            ++count;
        goods = {kPet, kind, count};
    }
    take(kPiece, award.pieces());
    return goods;
}

bool StoreBar::init()
{
    // The record is tested first because everything below reads it.
    if (!record || !loadView("store/gameshop_item.ExportJson"))
        return false;
    rootWidget->setTouchable(false);
    fill::onTap(rootWidget, "gameshop_frame/butten_goumai", [this] { btnCallback(); });
    fill::visible(rootWidget, "gameshop_soldout", !record->can_buy);
    showGoods(goodsOf(*record->shop_info));
    return true;
}

void StoreBar::showGoods(const Goods& goods)
{
    // With nothing to show, the texts are emptied and the currency icon is hidden, so none of the
    // layout's own values remain in those places.
    if (goods.kind == kNone) {
        engine::log("gameshop : not find need show ID");
        fill::text(rootWidget, "gameshop_frame/gsitem_text", "");
        fill::text(rootWidget, "gameshop_frame/gsitem_num", "");
        fill::text(rootWidget, "gameshop_frame/itemdb_bg/itemdb_num", "");
        fill::visible(rootWidget, "jinbi_icon", false);
        return;
    }
    const Shown shown = shownOf(goods);
    fill::holder(rootWidget, "gameshop_frame/gsitem_touxiang", shown.face);
    // The offer's own text, if it has one, goes in as it stands; otherwise the name is a text id
    // and has to pass through gameText().
    fill::text(rootWidget, "gameshop_frame/gsitem_text",
               record->shop_content.empty() ? gameText(shown.name) : record->shop_content);
    fill::number(rootWidget, "gameshop_frame/gsitem_num", shown.owned);
    fill::number(rootWidget, "gameshop_frame/itemdb_bg/itemdb_num", record->prize_num);
    fill::picture(rootWidget, "jinbi_icon", record->prize_type == 0 ? "jinbi.png" : "zuanshi.png");
}

void StoreBar::btnCallback()
{
    const GameUser& user = *GameUser::getInstance();
    // prize_type 0 is paid from money and anything else from diamonds, the same split that picks
    // the icon in showGoods().
    const bool diamonds = record->prize_type != 0;
    // A balance equal to the price passes: 50 diamonds buy an offer of 50, and 49 stop here before
    // any request is sent.
    if (diamonds && user.diamond < record->prize_num) {
        prompt::shortfall("tips_40");
        return;
    }
    if (!diamonds && user.money < record->prize_num) {
        prompt::notice("tips_20");
        return;
    }
    // The answer's handler reports this amount. It cannot rely on the record for it, as it reaches
    // that only through a row that may be gone.
    MainSceneState::talking_gameshop_diamond = diamonds ? static_cast<float>(record->prize_num) : 0;

    clientall request;
    request.mutable_req_buy_gameshop()->set_shopid(record->shop_id);
    // The row may be gone by the answer, when a restock has rebuilt the list: the reward still shows.
    send(clientall::MSG_REQ_BUY_GAMESHOP, request, [row = WeakPtr(this)](const clientall& reply) {
        if (!accepted(reply, clientall::MSG_REQ_BUY_GAMESHOP))
            return;
        RewardDlg::show(RewardDlg::valueOf(reply.ret_buy_gameshop().buy_content()));
        if (row)
            fill::visible(row->rootWidget, "gameshop_soldout", true);
        TDCCItem::onUse("gameshop_diamond", static_cast<int>(MainSceneState::talking_gameshop_diamond));
    });
}
