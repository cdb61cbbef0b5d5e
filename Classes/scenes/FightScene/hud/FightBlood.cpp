/*
 * Loads the boss's bar empty and hidden; setPet copies the hit points into it once, so later
 * changes need another call.
 */
#include "scenes/FightScene/hud/FightBlood.h"

#include "model/records/UserPet.h"
#include "ui/Fill.h"

bool FightBlood::init()
{
    loadView("fight/fightBlood.ExportJson");
    setPet(nullptr);
    setVisible(false);
    return rootWidget != nullptr;
}

void FightBlood::setPet(const PetPtr& pet)
{
    fill::text(rootWidget, "boss_name", pet ? pet->getName() : " ");
    fill::bar(rootWidget, "ProgressBar_7", pet ? pet->hp : 0, pet ? pet->getMaxHp() : 0);
    fill::visible(rootWidget, "pet_face", pet != nullptr);
}
