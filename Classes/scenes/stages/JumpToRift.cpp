/*
 * Opens the challenge list with a rift's dialog above it, and pushes nothing when the view cannot
 * be created or the rift has no data.
 */
#include "scenes/stages/JumpToRift.h"

#include "scenes/main/MainScene.h"
#include "scenes/stages/RiftView.h"
#include "ui/Screen.h"

void JumpToRift::JumpToLevel(int id, int kind)
{
    MainScene* scene = MainScene::getInstance();
    RiftView* view = scene ? RiftView::create() : nullptr;
    if (!view)
        return;
    if (!GameUser::getInstance()->getRiftData(id)) {
        prompt::fading("tips_110");
        return;
    }
    scene->pushView(view);
    RiftView::showLeveLDlg(id, kind);
}
