/*
 * Lets the player choose how many of a held item to sell, and shows what a full stack became. The
 * buttons only move the chosen count between its bounds and redraw the price; the stack itself
 * changes when the server accepts the sale. Then the stack is lowered, the opener's callback runs
 * and the dialog closes, in that order.
 */
#include "scenes/bag/ItemSale.h"

#include "ui/Screen.h"
#include "ui/faces/ItemFace.h"
#include "ui/faces/PetFace.h"

ItemSale::ItemSale(ItemPtr item, int, std::function<void()> onSold) : item_(std::move(item)), onSold_(std::move(onSold))
{
}

bool ItemSale::init()
{
    if (!item_ || !item_->catalogue)
        return false;
    loadDimmed("package/item_view.ExportJson");
    if (!rootWidget)
        return false;
    Widget* panel = widgetAt(rootWidget, "win_bg");
    if (auto* icon = dynamic_cast<ImageBox*>(fill::picture(panel, "item_icon", item_->catalogue->pic)))
        icon->setAnchor({0.5f, 0});
    fill::text(panel, "item_name", gameText(item_->catalogue->name));
    showCount();
    return true;
}

void ItemSale::showCount()
{
    fill::ratio(rootWidget, "item_have", count_, item_->num);
    // The 1LL makes the product 64-bit: 50,000 pieces at 50,000 gold is 2.5 billion, more than an
    // int holds.
    fill::number(rootWidget, "price_no", 1LL * count_ * item_->catalogue->gold);
}

void ItemSale::menuAfterTouch(Button* button)
{
    if (!button)
        return;
    const std::string& name = button->name();
    if (name == "exit_butten_01") {
        close();
    } else if (name == "confirm_butten_01") {
        sell();
    } else if (name == "zuida_butten") {
        count_ = item_->num;
    } else if (name.find("plus") != std::string::npos) {
        if (count_ < item_->num)
            ++count_;
    } else if (count_ > 1) {
        // Any button not matched above lowers the count, but never below 1.
        --count_;
    }
    showCount();
}

void ItemSale::sell()
{
    if (count_ < 1 || count_ > item_->num)
        return;
    clientall request;
    auto& sold = *request.mutable_req_sellitem()->mutable_sell_item();
    sold.set_id(item_->id);
    sold.set_num(count_);
    // The count is captured by value, so a change made while waiting does not alter what is taken
    // off the stack.
    send(clientall::MSG_REQ_SELLITEM, request,
         [dialog = WeakPtr(this), item = item_, count = count_, onSold = onSold_](const clientall& reply) {
             if (!accepted(reply, clientall::MSG_REQ_SELLITEM))
                 return;
             // Lowered before the callback, which reads the stack's count to tell whether it sold
             // out.
             item->addNum(-count);
             if (onSold)
                 onSold();
             if (dialog)
                 dialog->close();
         });
}

CompoundView* CompoundView::create(int kind, int id)
{
    return kind == kPet || kind == kItem ? engine::create<CompoundView>(kind, id) : nullptr;
}

bool CompoundView::init()
{
    loadDimmed("package/suipianhecheng.ExportJson");
    if (!rootWidget)
        return false;
    Node* face = kind_ == kPet ? static_cast<Node*>(PetFace::create(id_)) : ItemFace::create(id_, Face::kPlain);
    fill::holder(rootWidget, "1card_bar/pet_face", face);
    onButton("1card_butten_x", &CompoundView::close);
    return true;
}
