// What each button, link and queued push of the main scene opens. Level gates and highlights are in Navigation.cpp.

#include "map/GameMap.h"
#include "map/MapLayer.h"
#include "scenes/arena/ArenaView.h"
#include "scenes/bag/CompoundArticleView.h"
#include "scenes/bag/PackageView.h"
#include "scenes/main/FarmView.h"
#include "scenes/main/MainChat.h"
#include "scenes/main/Navigation.h"
#include "scenes/pets/EggView.h"
#include "scenes/pets/PetView.h"
#include "scenes/rewards/MissionView.h"
#include "scenes/rewards/SignView.h"
#include "scenes/shop/NewShopView.h"
#include "scenes/social/FriendView.h"
#include "scenes/social/MailView.h"
#include "scenes/social/UserLevelup.h"
#include "scenes/stages/FubenView.h"
#include "scenes/stages/RiftView.h"
#include "scenes/worldmap/MapView.h"
#include "ui/Screen.h"
#include "ui/dialogs/NewPlayerGiftTip.h"
#include "ui/dialogs/NoticeDlg.h"
#include "ui/dialogs/PurchaseTips.h"
#include "ui/dialogs/RewardDlg.h"

namespace {

using Go = const Navigator&;

// Only the buttons' routes pass these tags. The same views carry tag 0 when popView() or the link
// "_jump_challenge" pushes them.
constexpr int kHomeTag = 7;
constexpr int kStagesTag = 9;

void showMapCharacter(int number)
{
    // A null must not be passed on: showProfile(nullptr) is the call that the player's own face
    // makes.
    if (const PlayerPtr character = UserPlayer::createTempPlayer(number))
        screenLinks().showProfile(character);
}

// A map that is on show stays as it is; one that another view covers must not keep a new one from opening.
MapView* newMap(Go go)
{
    if (const MapLayer* layer = MapLayer::getCurLayer(); layer && !layer->isShown())
        GameMap::getInstance()->mapHide();
    // A null map leaves the stack as it is, since both Navigator::alone() and pushView() ignore
    // it.
    return MapView::create(go.scene.viewHeight, go.scene.viewOrigin, kMapExploreGrid);
}

// Each flag is inverted on its own, so two that differ go on differing: false and true become true
// and false. A second tap restores both.
void flipMapMode(Go)
{
    GameMap& map = *GameMap::getInstance();
    map.setMapMode(!map.getMapMode());
    map.setFillPlayer(!map.getFillPlayer());
}

// The first matching row wins, and a row with '*' matches anywhere in the name, so "photo_face_12"
// opens character 1. A name without a row opens nothing, yet counts as handled. The lambdas must
// stay free of captures, because a row holds a plain function pointer.
constexpr Route kButtons[] = {
    {"menu_map", [](Go go) { go.alone(newMap(go)); }},
    {"_jump_map", [](Go go) { go.alone(newMap(go)); }},
    {"butten_change", flipMapMode},
    {"butten_change_0", flipMapMode},
    {"map_my_point", [](Go) { GameMap::getInstance()->mapToLocal(); }},
    {"menu_back", [](Go go) { go.scene.popView(); }},
    {"tili_up", [](Go) { StaminaTip::show(); }},
    {"top_gold_up", [](Go) { BuyGoldTip::show(); }},
    {"top_face", [](Go) { screenLinks().showProfile(nullptr); }},
    {"menu_farm", [](Go go) { go.alone(FarmView::create(), kHomeTag); }},
    {"menu_pet", [](Go go) { go.alone(PetView::showListView()); }},
    {"menu_egg", [](Go go) { go.alone(PetView::create()); }},
    {"menu_advanture", [](Go go) { go.alone(FubenView::createInMode(false), kStagesTag); }},
    {"niudan_butten", [](Go go) { go.alone(EggView::create()); }},
    {"menu_task", [](Go go) { go.alone(MissionView::create()); }},
    {"top_button_clock", [](Go go) { go.popUp(SignView::show()); }},
    {"liaotian_butten", [](Go go) { go.popUp(MainChat::create()); }},
    {"menu_friends", [](Go go) { go.alone(FriendView::create()); }},
    {"top_button_mail", [](Go go) { go.popUp(MailView::setDetail()); }},
    {"photo_face_1*", [](Go) { showMapCharacter(1); }},
    {"photo_face_2*", [](Go) { showMapCharacter(2); }},
    {"jjc_butten",
     [](Go go) {
         // After fail(), viewMenuByName() puts the status bar's touch state back and returns
         // false. The arena's link below drops this result, as viewJumpByName() has none to
         // return.
         if (!ArenaView::open())
             go.fail();
     }},
    {"top_button_cash", [](Go go) { go.shop(NewShopView::create()); }},
    {"top_diamond_up", [](Go go) { go.shop(NewShopView::create()); }},
    {"_jump_shop", [](Go go) { go.shop(NewShopView::create()); }},
    {"menu_hecheng", [](Go go) { go.alone(CompoundArticleView::create()); }},
    {"menu_package", [](Go go) { go.alone(PackageView::create()); }},
};

// Rows that use over() keep the present views below, so going back returns to them; alone()
// removes them. A new link also needs a row in kHighlights, or the side menu shows the home button
// as chosen, and one in kGates if it asks for a level.
constexpr Route kLinks[] = {
    {"_jump_map", [](Go go) { go.over(newMap(go)); }},
    {"menu_back", [](Go go) { go.scene.popView(); }},
    {"_jump_watch", [](Go go) { go.over(PetView::create()); }},
    {"_jump_feed", [](Go) { PetView::change_view(PetView::kFeeding); }},
    {"_jump_evolutton", [](Go) { PetView::change_view(PetView::kEvolution); }},
    {"_jump_boost", [](Go) { PetView::change_view(PetView::kStrengthening); }},
    {"_jump_quality", [](Go) { PetView::change_view(PetView::kQuality); }},
    {"_jump_lottery", [](Go go) { go.over(EggView::create()); }},
    {"_jump_challenge", [](Go go) { go.alone(FubenView::createInMode(false)); }},
    {"_jump_dailyChall", [](Go go) { go.alone(FubenView::createInMode(true)); }},
    {"_jump_rift", [](Go go) { go.over(RiftView::create()); }},
    {"_jump_selfinfo", [](Go) { screenLinks().showProfile(nullptr); }},
    {"_jump_jjc", [](Go) { ArenaView::open(); }},
    {"_jump_shop", [](Go go) { go.shop(NewShopView::create()); }},
    {"_jump_hecheng",
     [](Go go) {
         if (CompoundArticleView* view = CompoundArticleView::create())
             go.over(view);
     }},
    {"_jump_friendsendgif",
     [](Go) {
         // This row does not go through Navigator::over(), which hides the map for other links, so
         // it has to do that itself.
         GameMap::getInstance()->mapHide();
         FriendView::JumpFriend(FriendView::kGiftsToSend);
     }},
};

// The result of open ends up in show_push_info. True without a dialog would hold back later pushes
// for as long as the flag is set; false with one would let the next push open on top of it.
struct PushRoute {
    UserPushInfo::Kind kind;
    /// True when the push's dialog is on screen.
    bool (*open)(Go go, const clientall& envelope);
};

// For level-ups and login awards popUp() supplies the result, false for a null dialog. The notice
// and the raid report their own.
constexpr PushRoute kPushes[] = {
    {UserPushInfo::kNotice, [](Go, const clientall&) { return NoticeDlg::show(); }},
    {UserPushInfo::kLevelUp,
     [](Go go, const clientall& push) { return go.popUp(UserLevelup::show(GameUser::getInstance(), push)); }},
    {UserPushInfo::kLoginAward, [](Go go, const clientall& push) { return go.popUp(NewPlayerGiftTip::show(push)); }},
    {UserPushInfo::kCompletedRaid, [](Go, const clientall& push) { return CompleteRaidTip::show(push); }},
};

} // namespace

std::span<const Route> buttonRoutes()
{
    return kButtons;
}

std::span<const Route> linkRoutes()
{
    return kLinks;
}

bool openPush(MainScene& scene, const UserPushInfo& push)
{
    // The first row of the push's kind decides alone, and a push without a message opens nothing.
    // The navigator gets an empty name because popUp() uses only the scene.
    for (const PushRoute& route : kPushes)
        if (route.kind == push.kind && push.msg)
            return route.open({scene, {}}, *push.msg);
    return false;
}
