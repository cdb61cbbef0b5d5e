/*
 * Shows an actor's hit points above it for a moment and then hides again. Creation fails without a
 * pet or a layout, so the other methods can rely on both.
 */
#include "scenes/FightScene/hud/FightPB.h"

#include "ui/Screen.h"
#include "ui/actor/BattleHooks.h"

bool FightPB::init()
{
    layout_ = pet_ ? loadControls("fight/finghtPB.ExportJson") : nullptr;
    if (!layout_)
        return false;
    layout_->setTouchable(false);
    fill::picture(layout_, "element", GameData::getElementPic(UserPet::getElement(pet_)));
    setSize(layout_->size());
    layout_->setAnchor({0.5f, 0.5f});
    layout_->setPosition(size().center());
    addChild(layout_);
    setPosition({-size().width / 2, 150});
    setVisible(false);
    return true;
}

void FightPB::show()
{
    // Drops the hide still waiting from an earlier hit, which would otherwise cut this showing
    // short.
    stopAllActions();
    setVisible(true);
    fill::bar(layout_, "enemy_xuetiao", pet_->hp, pet_->getMaxHp());
    runAction(act::sequence(act::delay(2 * fightTimeFactor()), act::hide()));
}

// An actor turns round by mirroring itself, but its bar must read the same way.
void FightPB::visit(engine::DrawList& list, const engine::DrawState& parentState)
{
    layout_->setScaleX(parent() && parent()->scaleX() < 0 ? -1 : 1);
    Layer::visit(list, parentState);
}
