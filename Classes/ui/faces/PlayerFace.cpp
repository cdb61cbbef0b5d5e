#include "ui/faces/PlayerFace.h"

#include "model/records/UserPlayer.h"
#include "ui/ScreenLinks.h"

bool PlayerFace::init()
{
    constexpr float kScale = 0.9f;
    if (!loadFace("map/player_more.ExportJson"))
        return false;
    faceWidget->setScale(kScale);
    setSize({size().width * kScale, size().height * kScale});
    setPortrait("player_butten", player ? player->getIconPicName() : std::string(), true);
    showPlayer();
    // Unlike a player icon, a face keeps its VIP frame above the last level, though with no picture in it.
    constexpr int kLastVipLevel = 10;
    if (player && player->vip_level > kLastVipLevel)
        showPart("vip_gold", true);
    showSex(true);
    return true;
}

void PlayerFace::faceCallback()
{
    if (player)
        screenLinks().showProfile(player);
    else if (cell_)
        screenLinks().showCellVisitors(cell_);
}
