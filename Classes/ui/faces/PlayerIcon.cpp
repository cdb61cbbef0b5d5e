/*
 * Shows a player's portrait and, for the own player only, watches for a change of it. init draws
 * the portrait and schedules update, which compares the icon in the user's own record with
 * shownIcon and redraws on a difference.
 */
#include "ui/faces/PlayerIcon.h"

#include "model/GameUser.h"
#include "ui/ScreenLinks.h"

namespace {

constexpr int kLastTouchMode = 4;

// The own player's record when `player` stands for the own player, else null.
PlayerPtr asOwn(const PlayerPtr& player)
{
    const GameUser* user = GameUser::current();
    // Matched by id, so that a separate record of the own player counts too; the user's record is
    // returned, as that is the one to watch.
    return player && user && user->self_player && user->self_player->id == player->id ? user->self_player : nullptr;
}

} // namespace

PlayerIcon* PlayerIcon::create(int playerId)
{
    return create(GameUser::getInstance()->getPlayerData(playerId), kPlain);
}

bool PlayerIcon::init()
{
    if (!loadFace("playerinfo/player_face_new.ExportJson"))
        return false;
    shownIcon = player ? player->icon : -1;
    addPlayerpic(shownIcon);
    showPlayer();
    if (asOwn(player))
        scheduleUpdate();
    return true;
}

void PlayerIcon::Visible(bool sex, bool roaming, bool level)
{
    showSex(sex);
    if (player && player->roaming && player->relation != UserPlayer::kSelf)
        showPart("manyou", roaming);
    showLevel(level);
}

void PlayerIcon::addPlayerpic(int kind)
{
    const auto* row = GameData::getInstance()->getPetData(kind);
    setPortrait("player_butten", UserPet::getPicName(UserPet::kFace, nullptr, row ? row->pid : std::string()),
                faceMode >= kProfile && faceMode <= kLastTouchMode);
}

void PlayerIcon::update(float)
{
    if (const PlayerPtr own = asOwn(player); own && own->icon != shownIcon) {
        // Remembered, as otherwise every later frame would set the portrait again.
        shownIcon = own->icon;
        addPlayerpic(shownIcon);
    }
}

void PlayerIcon::faceCallback()
{
    if (faceMode == kOwnProfile)
        screenLinks().showProfile(nullptr);
    else if (player)
        screenLinks().showProfile(player);
}
