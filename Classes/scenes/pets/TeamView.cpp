/*
 * Shows the team as a row of cards and passes changes back to the model. A refresh copies the team
 * into the selection, deals its pets onto cards and hides the rooms left over. The picker's choice
 * comes back through `getListRet`, which commits the selection before popping the top view, while
 * the formation screen is pushed on top of this one.
 */
#include "scenes/pets/TeamView.h"

#include "scenes/main/MainScene.h"
#include "scenes/pets/PetScreen.h"
#include "scenes/pets/Team.h"
#include "scenes/pets/TeamEdit.h"
#include "ui/faces/PetInfo.h"

#include <fmt/format.h>

namespace {

constexpr int kFormationGuide = 29;

} // namespace

bool TeamView::init()
{
    loadView("team/TeamCtr.ExportJson");
    onButton("Farm_team_butten", &TeamView::editFormation);
    return rootWidget != nullptr;
}

void TeamView::refresh()
{
    selectedList = team::members();
    GameUser::getInstance()->getPetList(itemList, GameUser::kPetsAll);

    // Rooms and team entries count separately, so gaps close up. With pets in entries 0 and 2,
    // rooms 0 and 1 get cards numbered 1 and 3, room 2 gets the card for adding a member, and the
    // rest are hidden.
    int room = 0;
    for (int entry = 0; entry < UserPlayer::kTeamSize; ++entry)
        if (selectedList[entry])
            showRoom(room++, PetInfo::create(selectedList[entry], entry + 1, this));
    if (room < UserPlayer::kTeamSize) {
        MainScene::guide_petteam_index = room;
        MainScene::guide_pet_team_addmember = showRoom(room++, PetInfo::create(nullptr, PetInfo::kAddMember, this));
    }
    while (room < UserPlayer::kTeamSize)
        showRoom(room++, nullptr);
    team::report();
}

Widget* TeamView::showRoom(int room, Widget* card)
{
    // Room 0 has a name of its own, so the numbered names start with `team_room02` for room 1.
    const std::string name = room == 0 ? "team_leader" : fmt::format("team_room0{}", room + 1);
    auto* list = widgetAt<ScrollArea>(rootWidget, "Farm_team_layer");
    fill::holder(list, name, card);
    Widget* holder = fill::visible(list, name, card != nullptr);
    // The rooms hang from the top and are filled downwards, so the list ends with the last card.
    if (holder && card)
        list->setInnerSize({list->size().width, list->innerSize().height - holder->boundingBox().bottom()});
    return holder;
}

void TeamView::getListRet()
{
    GameUser* user = GameUser::getInstance();
    user->guideTapped();
    if (user->self_player)
        team::commit(*user->self_player, selectedList);
    screenLinks().popView();
}

void TeamView::editFormation()
{
    pushOnMainScene(TeamEdit::create());
    MainScene::check_guide(kFormationGuide);
}
