/*
 * Shows a pet's figure on a board of the team editor, with its level and element. create sets the
 * pet before the site, and that order matters: setPet makes the pet's point visible, and setSite
 * then hides it for a unit off the field.
 */
#include "ui/faces/PetUnit.h"

#include "engine/scene/Sprite.h"
#include "model/records/UserPet.h"
#include "ui/Fill.h"
#include "ui/GameView.h"
#include "ui/actor/Pet.h"

PetUnit* PetUnit::create(const PetPtr& pet, int site)
{
    auto* unit = engine::create<PetUnit>();
    if (unit) {
        unit->setPet(pet);
        unit->setSite(site);
    }
    return unit;
}

bool PetUnit::init()
{
    layout_ = loadControls("pet/PetUnitCtr.ExportJson");
    if (!layout_ || !Layer::init())
        return false;
    addChild(layout_, 0, 1);
    setSize(layout_->size());
    return true;
}

void PetUnit::setPet(const PetPtr& shown)
{
    // The old figure leaves the tree before the pointer is replaced; otherwise both would stand on
    // the point.
    if (figure)
        figure->removeFromParent();
    pet = shown;
    Widget* point = widgetAt(layout_, "pet_point");
    figure = point ? Pet::create(pet) : nullptr;
    fill::visible(point, "level_shuzi", pet != nullptr);
    fill::visible(point, "lv", pet != nullptr);
    fill::holder(point, "element",
                 pet ? engine::Sprite::create(GameData::getElementPic(UserPet::getElement(pet))) : nullptr);
    if (!figure)
        return;
    fill::number(point, "level_shuzi", pet->level);
    // The negative scale mirrors the figure to face the other way.
    figure->setScaleX(-1);
    figure->stand();
    point->addChild(figure);
    point->setVisible(true);
}

void PetUnit::setSite(int place)
{
    site = place;
    fill::visible(layout_, "pet_cap", site == kCaptainSite);
    fill::visible(layout_, "pet_point", site != kOffField);
    showPet(true);
}

void PetUnit::showPet(bool visible)
{
    if (figure)
        figure->setVisible(visible);
    showGround(visible);
}

void PetUnit::showGround(bool plain)
{
    // A hidden figure forces the light board even when the plain one is asked for; with no figure
    // the request stands.
    plain = plain && (!figure || figure->isVisible());
    fill::picture(layout_, "edit_team_board", plain ? "edit_team_view/dipan.png" : "edit_team_view/dipan_light.png");
}

bool PetUnit::touchIn(Vec2 world) const
{
    return engine::Rect{{}, size()}.contains(toLocal(world));
}
