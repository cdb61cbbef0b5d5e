/*
 * Runs the page from which the other pet pages are reached. Most buttons are rows of kDoors, each
 * pairing a gate with a function that creates the next view; init wires them and refresh shows
 * their locks from the same table. refresh also sets the red dots and redraws the team through
 * showTeam. The buttons of the team's places are recognised by name in menuAfterTouch instead.
 */
#include "scenes/pets/PetList.h"

#include "scenes/pets/PetSale.h"
#include "scenes/pets/PetScreen.h"
#include "scenes/pets/PetView.h"
#include "scenes/pets/SelectList.h"
#include "scenes/pets/SelectPageList.h"
#include "scenes/pets/Team.h"
#include "scenes/pets/TeamView.h"
#include "ui/faces/PetFace.h"

#include <fmt/format.h>

namespace {

// Wraps a view's create, because a pointer to a function returning View* does not convert to one
// returning GameView*, even when View derives from it.
template <class View>
GameView* view()
{
    return View::create();
}

// Mode and marks are template arguments, so each combination is a plain function without captures
// that fits the table's pointer.
template <SelectList::Mode mode, FaceGrid::MarkMode marks>
GameView* picker()
{
    return SelectList::create(mode, nullptr, nullptr, marks);
}

GameView* handbook()
{
    return SelectPageList::create(SelectPageList::kHandbook, nullptr, nullptr, FaceGrid::kMarkListed);
}

struct Door {
    const char* button;
    PetGate gate;
    // Called after the gate has let the tap through, so a refused tap builds no view.
    GameView* (*create)();
};

constexpr Door kDoors[] = {
    {"mypet_butten", kNoGate, picker<SelectList::kBrowsing, FaceGrid::kNoMarks>},
    {"newtupo_butten", kNoGate, picker<SelectList::kBreakThrough, FaceGrid::kMarkAll>},
    {"hatch_butten", kHatchGate, view<PetView>},
    {"team_butten", kTeamGate, view<TeamView>},
    {"Button_30", kTeamGate, view<TeamView>},
    {"", kTeamGate, view<TeamView>},
    {"feed_butten", kFeedGate, picker<SelectList::kFeeding, FaceGrid::kNoMarks>},
    {"sale_butten", kSaleGate, view<PetSale>},
    {"streng_butten", kGrowthGate, picker<SelectList::kStrengthening, FaceGrid::kMarkListed>},
    {"evolve_butten", kGrowthGate, picker<SelectList::kQuality, FaceGrid::kMarkAll>},
    {"tujian_butten", kNoGate, handbook},
    {"tupo_butten", kNoGate, picker<SelectList::kEvolution, FaceGrid::kMarkAll>},
    {"jieyue_butten", kNoGate, picker<SelectList::kRelease, FaceGrid::kMarkListed>},
};

/// Every button of the team's places carries this in its name, whatever else the layout adds to it.
constexpr std::string_view kPlaceButton = "butten_petlist";

std::string placeButton(int place)
{
    return fmt::format("{}0{}", kPlaceButton, place);
}

PetFace* detailFace(const PetPtr& pet)
{
    return pet ? PetFace::create(pet, Face::kHandbookDetail) : nullptr;
}

} // namespace

bool PetList::init()
{
    loadView("pet/petBoxView.ExportJson");
    for (const Door& door : kDoors) {
        // Keeping a reference to the row is sound because kDoors has static storage and outlives
        // the page.
        onButton(door.button, [&door] {
            if (door.gate.passes())
                pushOnMainScene(door.create());
        });
    }
    return rootWidget != nullptr;
}

void PetList::setDetail(float freeHeight, Vec2 origin)
{
    GameView::setDetail(freeHeight, origin);
    setTitlePos(widgetAt(rootWidget, "team_view"), freeHeight);
    setBackPos(widgetAt(rootWidget, "petview_bg_0"), freeHeight);
    // The guide's pointers are static members of MainScene and refer to widgets of this page, so
    // they are set anew when the page is laid out.
    MainScene::guide_pet_team = widgetAt(rootWidget, "team_butten");
    MainScene::guide_pet_reinforce = widgetAt(rootWidget, "streng_butten");
    MainScene::guide_pet_evolve = widgetAt(rootWidget, "evolve_butten");
    MainScene::guide_pet_feed = widgetAt(rootWidget, "feed_butten");
}

void PetList::refresh()
{
    GameUser* user = GameUser::getInstance();
    user->countTips(GameUser::kTipPets);
    fill::redDot(rootWidget, "tupo_butten", user->getPetEvolvable(GameUser::kEvolution));
    fill::redDot(rootWidget, "evolve_butten", user->getPetQuality());
    fill::redDot(rootWidget, "newtupo_butten", user->getPetEvolvable(GameUser::kBreakThrough));
    // A tile whose door is still shut wears a lock; its tap says from which level it opens.
    for (const Door& door : kDoors) {
        // Looks for a widget named after the button, such as sale_butten_lock for sale_butten; a
        // door without one is passed over.
        if (auto* lock = widgetAt(rootWidget, std::string(door.button) + "_lock"))
            lock->setVisible(!door.gate.isOpen());
    }
    showTeam();
}

void PetList::showTeam()
{
    // Entry 0 is the leader. The loops below index up to kTeamSize - 1, so the list must have an
    // entry, if need be a null one, for each place.
    const std::vector<PetPtr> members = team::members();
    fill::holder(rootWidget, "leader_frame/leaderpet_face", detailFace(members[0]));
    showSkill(rootWidget, members[0], UserPet::kSkillTeam, "leader_skill_name", "leader_skill_info");

    const auto holder = [](int index) { return fmt::format("teampet_face_0{}", index); };
    // Faces are packed from the left while the buttons keep their places. With members at places 1
    // and 3 alone, the faces go to teampet_face_00 and teampet_face_01, and the buttons of places
    // 1 and 3 are the ones made unusable.
    int shown = 0;
    for (int place = 1; place < UserPlayer::kTeamSize; ++place) {
        if (members[place])
            fill::holder(rootWidget, holder(shown++), detailFace(members[place]));
        fill::usable(rootWidget, "team_frame/" + placeButton(place), !members[place]);
    }
    // Empties the holders left over, so that a member who has gone does not stay in view from an
    // earlier refresh.
    while (shown < UserPlayer::kTeamSize - 1)
        fill::holder(rootWidget, holder(shown++), nullptr);
}

void PetList::menuAfterTouch(Button* button)
{
    GameUser::getInstance()->guideTapped();
    // Looks for the name anywhere in the button's own, so one test covers all the places. A null
    // button skips it and goes on to the base class with the other taps, where the doors are
    // handled.
    if (button && button->name().find(kPlaceButton) != std::string::npos)
        pushOnMainScene(TeamView::create());
    else
        GameView::menuAfterTouch(button);
}
