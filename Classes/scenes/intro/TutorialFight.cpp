#include "scenes/FightScene/FightScene.h"
#include "scenes/intro/MakeScene.h"
#include "scenes/intro/VideoPlayer.h"
#include "scenes/login/LoginScene.h"
#include "ui/Screen.h"

void LoginView::simulate_fight()
{
    clientall request;
    request.mutable_req_guide_fight();
    send(clientall::MSG_REQ_GUIDE_FIGHT, request, [](const clientall& reply) {
        // The player may have skipped ahead meanwhile. Without a fight to show, the story goes on without it.
        if (!MakeView::cur_view && !FightScene::start(reply) && !VideoPlayer::goOnWithoutFight())
            GameScene::replaceScene(MakeScene::createScene());
    });
}
