/*
 * Shows a sign-in's reward in a layout of its own, by handing RewardDlg::open a reduced copy of
 * the value and drawing each entry on a fresh plate.
 */
#include "scenes/rewards/SignReWard.h"

#include "ui/Screen.h"
#include "ui/faces/AwardFace.h"

namespace {

Node* pictureOf(RewardItem::Kind kind, int id)
{
    switch (kind) {
    case RewardItem::kPet: return createAwardFace(GameData::AwardPet, id);
    case RewardItem::kItem: return createAwardFace(GameData::AwardItem, id);
    case RewardItem::kSoul: return createAwardFace(GameData::AwardSoul, id);
    case RewardItem::kBadge: return createAwardFace(GameData::AwardBadge, id);
    // The remaining kinds have a fixed picture, so the id plays no part.
    default: return ImageBox::create(RewardItem::pictureOf(kind));
    }
}

} // namespace

bool SignReWard::show(const S_REWARD_VALUE& value)
{
    // The caller's value stays whole; only the copy loses the amounts and pieces that this dialog
    // leaves out.
    S_REWARD_VALUE shown = value;
    shown.note124 = shown.note125 = shown.doubi = 0;
    shown.pieces.clear();
    return engine::create<SignReWard>()->open("sign/qiandao_popup.ExportJson", shown);
}

void SignReWard::showReward(RewardItem::Kind kind, int amount, int id)
{
    fill::number(rootWidget, "number_text", amount);
    // Each picture brings a plate of its own, which hides the one before.
    Widget* plate = loadControls("sign/qiandao_plate.ExportJson");
    fill::holder(plate, "picture", pictureOf(kind, id));
    if (Widget* holder = widgetAt(rootWidget, "item"))
        holder->addChild(plate);
}
