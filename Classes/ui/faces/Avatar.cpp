/*
 * Fills a player's face from the record, with showPlayer doing the whole and ending in showLevel.
 * A missing player counts as VIP level 0.
 */
#include "ui/faces/Avatar.h"

#include "model/records/UserPlayer.h"

namespace {

// Levels 1 to 3, 4 to 6 and 7 to 10 each have a picture. The empty name tells showPlayer to hide
// the part.
std::string vipFrame(int vipLevel)
{
    if (vipLevel < 1 || vipLevel > 10)
        return {};
    return vipLevel <= 3 ? "vip_view/vip_tong.png" : vipLevel <= 6 ? "vip_view/vip_yin.png" : "vip_view/vip_gold.png";
}

} // namespace

void Avatar::showPlayer()
{
    const int vipLevel = player ? player->vip_level : 0;
    const std::string frame = vipFrame(vipLevel);
    setPartPicture("vip_gold", frame);
    showPart("vip_gold", !frame.empty());
    showPart("player_kuang", vipLevel == 0);
    showLevel(true);
    if (player)
        setPartText("lv_number", std::to_string(player->level));
}

void Avatar::showLevel(bool visible)
{
    showPart("lv_text", visible && player);
    showPart("lv_number", visible && player);
}

void Avatar::showSex(bool visible)
{
    if (player)
        showPart(player->sex == 1 ? "boy" : "girl", visible);
}
