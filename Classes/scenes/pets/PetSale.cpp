/*
 * Lets the player pick pets from a grid and sell them for gold. Each refresh offers the pets again
 * and recounts the selection; the total shown is a local estimate, while the gold in the reward
 * dialog is the amount the server reports. Sold pets leave the player's data only after an
 * accepted reply.
 */
#include "scenes/pets/PetSale.h"

#include "scenes/pets/PetScreen.h"
#include "ui/dialogs/RewardDlg.h"

namespace {

constexpr int kSaleFailed = 2;

} // namespace

bool PetSale::init()
{
    onButton("sale_butten", &PetSale::sell);
    return loadGrid("pet/PetSaleView.ExportJson", {"sale_pet_layr", "sort_butten", "sort_text", "sale_pet_bg/meadow"},
                    Grid::create(this, this, true));
}

void PetSale::setDetail(float freeHeight, Vec2 origin)
{
    GameView::setDetail(freeHeight, origin);
    fitPage(rootWidget, freeHeight, "sale_pet_layr", {"sale_pet_bg", "sale_pet_bg1"},
            {"sale_pet_text", "sort_butten", "sort_blank", "sort_text"});
}

void PetSale::refresh()
{
    offerExpendablePets();
    getListRet();
}

void PetSale::getListRet()
{
    long long gold = 0;
    for (const PetPtr& pet : selectedList)
        gold += raising::salePrice(*pet->catalogue, pet->level);
    fill::number(rootWidget, "select_number", std::ssize(selectedList));
    fill::number(rootWidget, "gold_number", gold);
}

void PetSale::sell()
{
    // The gate comes first, so a player below its level reads the prompt even with nothing
    // selected; an empty selection ends silently.
    if (!kSaleGate.passes() || selectedList.empty())
        return;
    clientall request;
    for (const PetPtr& pet : selectedList)
        request.mutable_req_sellpet()->add_sell_innerid(pet->inner_id);
    // Keeps its own copy of the selection, so exactly the requested pets are removed even if the
    // player selects others meanwhile. The view is held weakly and refreshed only if it still
    // exists.
    send(clientall::MSG_REQ_SELLPET, request, [view = WeakPtr(this), sold = selectedList](const clientall& reply) {
        if (!accepted(reply, clientall::MSG_REQ_SELLPET, {{kSaleFailed, "tips_20", prompt::notice}}))
            return;
        RewardDlg::show({.gold = reply.ret_sellpet().get_money()});
        GameUser::getInstance()->usePetList(sold);
        if (view)
            view->refresh();
    });
}
