/*
 * Draws a pet's portrait in the player's frame and hides the VIP frame and the level parts.
 */
#include "ui/faces/PlayerIconFace.h"

bool PlayerIconFace::initWithDetail()
{
    if (!loadFace("playerinfo/player_face_new.ExportJson"))
        return false;
    setPortrait("player_butten", portraitPicture(), true);
    for (const char* playersOnly : {"vip_gold", "lv_text", "lv_number"})
        showPart(playersOnly, false);
    return true;
}
