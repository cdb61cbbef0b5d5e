/*
 * Spreads the start-up work over timed steps, so that frames can be drawn between them. update
 * collects frame time and runs one numbered step per tick; perform starts a service or loads the
 * files listed for that step. Once the steps have run out, the login scene takes over.
 */
#include "scenes/login/LoadScene.h"

#include "core/GameData.h"
#include "core/GameSave.h"
#include "core/GameStr.h"
#include "core/GameSys.h"
#include "engine/anim/SkeletonLibrary.h"
#include "engine/gfx/Pictures.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Sprite.h"
#include "platform/Analytics.h"
#include "platform/QuvoSdk.h"
#include "scenes/login/LoginScene.h"

namespace {

constexpr float kTick = 0.3f;
constexpr int kLastStep = 15;
constexpr float kLogoWidth = 599;

// Frame time that update has collected and no step has used up yet.
float unspentTime = 0;

struct Preload {
    int step;
    std::string (*folder)(const std::string& name);
    const char* file;
};

// Steps 1 to 3 start the services. Whatever is not listed loads when it is first shown.
// clang-format off
constexpr Preload kPreloads[] = {
    {4, GameSys::getImageResDir, "PVP_View.plist"},
    {5, GameSys::getImageResDir, "PopUpView.plist"},
    {6, GameSys::getImageResDir, "FarmView.plist"},
    {7, GameSys::getImageResDir, "MapView.plist"},
    {8, GameSys::getImageResDir, "MapPlayer.plist"},
    {9, GameSys::getImageResDir, "Pets.plist"},
    {10, GameSys::getAniResDir, "loading.plist"},
    {10, GameSys::getAniResDir, "loading.ExportJson"},
    {11, GameSys::getAniResDir, "map/Hotpoint.ExportJson"},
    {11, GameSys::getAniResDir, "map/kaicai.ExportJson"},
    {11, GameSys::getAniResDir, "map/rareMonster.ExportJson"},
    {11, GameSys::getAniResDir, "map/zhongzhi.ExportJson"},
    {12, GameSys::getAniResDir, "effect/petAtk01.plist"},
    {12, GameSys::getAniResDir, "effect/petAtk02.plist"},
    {12, GameSys::getAniResDir, "effect/petAtk03.plist"},
    {13, GameSys::getImageResDir, "openEggView.plist"},
    {14, GameSys::getImageResDir, "NewPlayerView.plist"},
    {15, GameSys::getImageResDir, "Chat_Friend.plist"},
};
// clang-format on

void perform(int step)
{
    if (step == 1)
        GameStr::getInstance();
    else if (step == 2)
        GameData::getInstance();
    else if (step == 3)
        GameSave::getInstance();

    // Goes through the whole list, since rows can share a step: step 11 loads four files. The
    // ending picks the loader, picture sheets for .plist and skeletons for the rest.
    for (const Preload& preload : kPreloads) {
        if (preload.step != step)
            continue;
        if (const std::string path = preload.folder(preload.file); path.ends_with(".plist"))
            engine::pictures::loadSheet(path);
        else
            engine::SkeletonLibrary::instance().load(path);
    }
}

} // namespace

bool LoadScene::init()
{
    TDCCGameAnalytics::onEvent("qidongyouxi");
    addChild(engine::ColorLayer::create(engine::kWhite));

    engine::Sprite* logo = engine::Sprite::create("TesselLogo.png");
    logo->setPosition(engine::visibleSize().center());
    // One factor for both axes keeps the logo's proportions; a view 1198 wide gives 1198 / 599 =
    // 2.
    logo->setScale(engine::visibleSize().width / kLogoWidth);
    addChild(logo, 1);

    QuvoSdk::start();
    return true;
}

void LoadScene::onEnter()
{
    Layer::onEnter();
    scheduleUpdate();
}

void LoadScene::onExit()
{
    unscheduleUpdate();
    Layer::onExit();
}

void LoadScene::update(float dt)
{
    unspentTime += dt;
    // The count has to exceed 15, so a sixteenth tick passes in which perform finds nothing to do.
    // The login scene follows on the next frame, after at least 16 * 0.3 = 4.8 s of collected
    // time.
    if (ticks_ > kLastStep) {
        TDCCGameAnalytics::onEvent("DengLu_jiemian");
        GameScene::replaceScene(LoginScene::createScene());
    } else if (unspentTime >= kTick) {
        // Keeps the remainder, so a long frame is made up one step per frame: 0.7 s leaves 0.4 s,
        // enough for another step on the next frame.
        unspentTime -= kTick;
        perform(++ticks_);
    }
}
