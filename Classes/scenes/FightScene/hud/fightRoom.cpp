/*
 * Builds a pet's panel and keeps its numbers, bar and charge pips in step with the pet. Nothing
 * updates by itself: after a change to the pet, checkHp or checkEnemgy has to be called. The
 * smaller panels reuse init and override the hooks for the figures that they lack.
 */
#include "scenes/FightScene/hud/fightRoom.h"

#include "engine/scene/Sprite.h"
#include "ui/Screen.h"
#include "ui/faces/PetFace.h"

namespace {

constexpr int kPips = 5;

std::string pipPath(int number)
{
    // Number 3 gives "room_bg/power_board03/power_03".
    return fmt::format("room_bg/power_board0{0}/power_0{0}", number);
}

} // namespace

bool fightRoom::init()
{
    const int element = pet && pet->catalogue ? pet->catalogue->type : -1;
    const std::string ball = GameData::getElementPic(element);
    if (ball.empty())
        return false;
    loadView(layout_);
    if (!rootWidget)
        return false;
    setAnchor({0.5f, 0.5f});

    fill::picture(rootWidget, "power_ball", ball);
    for (int pip = 1; pip <= kPips; ++pip) {
        fill::picture(rootWidget, pipPath(pip), fmt::format("prower_0{}.png", element));
        fill::visible(rootWidget, pipPath(pip), false);
        // The board shows as many sockets as the pet's skill needs points. The pips in them start
        // dark until checkEnemgy lights them.
        fill::visible(rootWidget, fmt::format("power_board0{}", pip), pip <= pet->catalogue->power);
    }
    // Made before checkHp, which marks the face when the pet has no hit points left.
    face_ = PetFace::create(pet, Face::kPlain);
    fill::holder(rootWidget, "room_face", face_);
    checkHp();
    showDetails();
    return true;
}

void fightRoom::showDetails()
{
    fill::number(rootWidget, "HP_number_max", pet->getMaxHp());
    fill::number(rootWidget, "room_lv_laber", pet->level);
    fill::holder(rootWidget, "room_style", engine::Sprite::create(UserPet::getPicName(UserPet::kCharacter, pet)));
}

void fightRoom::checkHp()
{
    fill::number(rootWidget, "HP_number", pet->hp);
    showHpBar();
}

void fightRoom::showHpBar()
{
    fill::bar(rootWidget, "HP_laoding", pet->hp, pet->getMaxHp());
    if (face_ && pet->hp <= 0)
        face_->show_clip();
}

void fightRoom::checkEnemgy()
{
    for (int pip = 1; pip <= kPips; ++pip)
        fill::visible(rootWidget, pipPath(pip), pip <= pet->skill_counter);
}

Widget* fightRoom::chargeWidget() const
{
    return widgetAt(rootWidget, "power_ball");
}
