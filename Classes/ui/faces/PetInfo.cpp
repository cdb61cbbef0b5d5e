/*
 * Shows one place of the team and tells a tap from a long press. The room number selects the
 * layout, the parts to fill and whether the card listens at all. Began resets holdTime, update
 * adds up the frame times, and Ended compares the sum with kLongPress to open the picker or the
 * details.
 */
#include "ui/faces/PetInfo.h"

#include "model/GameUser.h"
#include "ui/ScreenLinks.h"
#include "ui/faces/PetFace.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr float kLongPress = 1;

// The modes of the pet chooser.
constexpr int kChooseAnyPet = 1;
constexpr int kChooseOrRemove = 5;

} // namespace

PetInfo::PetInfo(PetPtr shown, int room, ListDelegate<PetPtr>* delegate)
    : Face(kPlain), listDelegate(delegate), pet(std::move(shown)), room_(room)
{
}

bool PetInfo::init()
{
    if (!loadFace(room_ < 0          ? "team/TeamBlank.ExportJson"
                  : room_ <= kLeader ? "team/TeamLeader.ExportJson"
                                     : "team/TeamRoom.ExportJson"))
        return false;
    // Room -1 has the blank layout but still takes taps, so a pet can be chosen for it. Without
    // the scheduled update holdTime would stay 0 and a long press would count as a tap.
    if (room_ >= kAddMember) {
        setTouchable(true);
        setTouchHandler([this](Widget*, TouchPhase phase) { touchCallback(phase); });
        scheduleUpdate();
    }
    if (room_ > kLeader && room_ <= UserPlayer::kTeamSize)
        setPartPicture("team_room_tip", fmt::format("font/duiwu_{}.png", room_));
    // With no pet, or one without a catalogue row, the card stays as the layout draws it.
    // showMember relies on both being there.
    if (room_ >= 0 && pet && pet->catalogue)
        showMember(room_ <= kLeader ? "team_leader" : "team_room");
    return true;
}

void PetInfo::showMember(const std::string& prefix)
{
    fill::holder(faceWidget, prefix + "_face", PetFace::create(pet, kPlain));
    setPartText(prefix + "_name", pet->getName());
    setPartText(prefix + "_lv", pet->level < 1 ? "0/0" : fmt::format("{}/{}", pet->level, pet->max_level));
    setPartText(prefix + "_hp", std::to_string(pet->getMaxHp()));
    setPartText(prefix + "_AT", std::to_string(pet->getAtk()));
    setPartText(prefix + "_DF", std::to_string(pet->getDef()));
    if (pet->catalogue->pet_type > 0)
        setPartPicture(prefix + "_style", GameData::getPetTypePic(pet->catalogue->pet_type));
    if (const auto* skill = pet->getCurSkill(UserPet::kSkillTeam); skill && room_ <= kLeader)
        setPartText(prefix + "_skill",
                    GameData::formatSkillStr(skill, false) + ":" + GameData::formatSkillStr(skill, true));
}

void PetInfo::touchCallback(TouchPhase phase)
{
    if (phase == TouchPhase::Began)
        holdTime = 0;
    if (phase != TouchPhase::Ended)
        return;
    // Nothing happens until the finger lifts. Exactly one second is still a tap, and a long press
    // on a place without a pet does nothing.
    if (holdTime <= kLongPress)
        choosePet();
    else if (pet)
        screenLinks().showPetDetail(pet, 0);
}

void PetInfo::choosePet()
{
    if (!listDelegate)
        return;
    GameUser* user = GameUser::getInstance();
    // The leader is recognised as the first pet of the team, not by the room number. The emptiness
    // test must come before front().
    const bool leads = user->self_player && !user->self_player->team.empty() && user->self_player->team.front() == pet;
    screenLinks().showPetPicker(pet, listDelegate, !pet || leads ? kChooseAnyPet : kChooseOrRemove);
    user->guideTapped();
}
