/*
 * Connects the buttons of the home page to what they open. Most push a new view onto the main
 * scene at once, the store waits for the server's reply, and the arrows turn the carousel.
 * `menuAfterTouch` passes a tap to `GameView` first and then reports it to the guide; without a
 * main scene it does neither.
 */
#include "scenes/bag/BadgeView.h"
#include "scenes/bag/PackageView.h"
#include "scenes/main/FarmView.h"
#include "scenes/main/MainScene.h"
#include "scenes/pets/PetView.h"
#include "scenes/pets/TeamView.h"
#include "scenes/shop/StoreView.h"
#include "scenes/stages/FubenView.h"
#include "scenes/stages/RiftView.h"
#include "ui/Screen.h"

// Each feature opens over the page, so that going back returns to it.
void FarmView::wireButtons()
{
    // Both arrows share a handler and pass their own name, in which `ChooseMoveLeft` looks for
    // "left".
    for (const char* arrow : {"left_arrow_butten", "right_arrow_butten"})
        onButton(arrow, &FarmView::ChooseMoveLeft, std::string(arrow));
    onButton("Farm_button_box", [] { MainScene::getInstance()->pushView(PetView::showListView()); });
    onButton("Button_team", [] { MainScene::getInstance()->pushView(TeamView::create()); });
    onButton("tiaozhan_butten", [] { MainScene::getInstance()->pushView(FubenView::createInMode(false)); });
    onButton("richang_butten", [] { MainScene::getInstance()->pushView(RiftView::create()); });
    onButton("shangdian_butten", &FarmView::openStore);
    onButton("huizhang_butten", [] { MainScene::getInstance()->pushView(BadgeView::create()); });
    onButton("beibao_butten", [] { MainScene::getInstance()->pushView(PackageView::create()); });
}

// The store opens once the server has named its offers.
void FarmView::openStore()
{
    clientall request;
    request.mutable_req_get_gameshop_info();
    // Captures nothing of the page and looks the scene up again, since either may be gone when the
    // reply arrives.
    send(clientall::MSG_REQ_GET_GAMESHOP_INFO, request, [](const clientall& reply) {
        if (MainScene* scene = MainScene::getInstance(); scene && accepted(reply, clientall::MSG_REQ_GET_GAMESHOP_INFO))
            scene->pushView(StoreView::create());
    });
}

void FarmView::menuAfterTouch(Button* button)
{
    if (!screenLinks().mainScene())
        return;
    GameView::menuAfterTouch(button);
    GameUser::getInstance()->guideTapped();
}
