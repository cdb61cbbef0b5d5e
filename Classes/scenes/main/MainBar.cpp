/*
 * Schedules updates between entering and leaving, and hands each frame to `follow` with the
 * current model.
 */
#include "scenes/main/MainBar.h"

#include "model/GameUser.h"

void MainBar::onEnter()
{
    GameView::onEnter();
    scheduleUpdate();
}

void MainBar::onExit()
{
    unscheduleUpdate();
    GameView::onExit();
}

void MainBar::update(float dt)
{
    if (GameUser* user = GameUser::current())
        follow(*user, dt);
}
