/*
 * Shows a pet and the soul stones that its release yields, and asks the server to release it once
 * the player agrees. On success the model gives up the pet, the question makes way for a second
 * layout with the stones received, and the last view is refreshed.
 */
#include "scenes/pets/PetExploed.h"

#include "scenes/pets/PetScreen.h"
#include "ui/faces/PetFace.h"
#include "ui/faces/SoulFace.h"

namespace {

SoulFace* soulStones(int kind, int count)
{
    SoulFace* icon = SoulFace::create(kind, Face::kPlain);
    if (icon)
        icon->setShowNum(count);
    return icon;
}

} // namespace

bool PetExploed::init()
{
    if (!pet_)
        return false;
    loadDimmed("pet/jieyue_tips.ExportJson");
    Widget* frame = widgetAt(rootWidget, "jieyue_tips/item_frame");
    fill::holder(frame, "pet_icon", PetFace::create(pet_, Face::kPlain));
    // A catalogue entry may have no yield; the stones' holder is then left as the layout has it.
    if (const auto* yield = pet_->catalogue->explode)
        fill::holder(frame, "linghunshi_icon", soulStones(yield->soul_stone, yield->soul_stone_num));
    return rootWidget != nullptr;
}

void PetExploed::menuAfterTouch(Button* button)
{
    if (button->name() == "queding_butten")
        release();
    else
        close();
}

void PetExploed::release()
{
    clientall request;
    request.mutable_req_exploed_pet()->set_pet_innerid(pet_->inner_id);
    send(clientall::MSG_REQ_EXPLODE_PET, request,
         [dialog = WeakPtr(this), innerId = pet_->inner_id](const clientall& reply) {
             if (!accepted(reply, clientall::MSG_REQ_EXPLODE_PET))
                 return;
             // The pet leaves the model whether or not the dialog is still open. This comes before
             // the refresh, so that the view below is not redrawn with the released pet.
             GameUser::getInstance()->usePetList(innerId);
             if (dialog)
                 dialog->netExploed(reply.ret_exploed_pet().award());
             if (MainScene* scene = MainScene::getInstance())
                 scene->Refresh_lastView();
         });
}

void PetExploed::netExploed(const clientpackage::award_given& award)
{
    removeChild(std::exchange(rootWidget, nullptr));
    loadView("pet/chenggongjieyue.ExportJson", false);
    allMenuSetDelegate(rootWidget);

    Widget* holder = widgetAt(rootWidget, "jieyuechengong_tips/item_frame/linghunshi_icon");
    // A position is an icon's left edge, so the row starts half its length to the left: two icons
    // stand at -1 and 0 widths, three at -1.5, -0.5 and 0.5. Casting before dividing keeps the
    // half.
    float steps = static_cast<float>(-award.chips_size()) / 2;
    for (const auto& stones : award.chips()) {
        if (SoulFace* icon = soulStones(stones.id(), stones.num()); icon && holder) {
            icon->setPosition({steps++ * icon->size().width, -icon->size().height / 2});
            holder->addChild(icon);
        }
    }
}
