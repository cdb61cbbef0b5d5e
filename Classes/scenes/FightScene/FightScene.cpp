/*
 * Builds the one battle scene from the static hand-off, and passes calls from cutscenes, guide
 * steps and actors on to its view. The hand-off must be filled before createScene, because init
 * reads the background, the tutorial flag and the kind of fight from it. The static calls find the
 * scene through a weak pointer and do nothing without one. A fight ends in conclude, which shows
 * the results at once or after the closing cutscene, and leave then pops the scene.
 */
#include "scenes/FightScene/FightScene.h"

#include "core/GameSave.h"
#include "engine/scene/SceneStack.h"
#include "scenes/FightScene/CustScene.h"
#include "scenes/FightScene/hud/FightBlood.h"
#include "scenes/FightScene/hud/FightMenu.h"
#include "scenes/FightScene/hud/FightTop.h"
#include "scenes/FightScene/playback/fightView.h"
#include "scenes/FightScene/results/FightReward.h"
#include "scenes/main/MainScene.h"
#include "ui/Screen.h"
#include "ui/actor/BattleHooks.h"
#include "ui/dialogs/OptionDlg.h"

namespace {

constexpr int kLastBackground = 6;
constexpr int kDefaultBackground = 3;
constexpr int kBarZ = 1;
constexpr int kMenuZ = 999;

WeakPtr<FightScene> currentScene;

void showResults()
{
    GameSys::getInstance()->stopBackMusic();
    currentScene->addChild(FightReward::create(), GameDlg::kZOrder);
}

} // namespace

engine::Scene* FightScene::createScene()
{
    if (currentScene)
        return nullptr;
    // The pointer is set only when create returns, so during init getInstance and currentView
    // still answer null.
    currentScene = create();
    return engine::Scene::createWith(currentScene);
}

FightScene* FightScene::getInstance()
{
    return currentScene;
}

bool FightScene::init()
{
    // These statics outlive a scene, so what the last fight left in them is wiped before this one
    // counts its drops.
    fightResult = kUndecided;
    fightEgg = fightGold = 0;
    FightAward.clear();

    // The corrected number is written back for later readers: 0 becomes 3, 4 stays and 9 becomes
    // 6.
    background = background < 1 ? kDefaultBackground : std::min(background, kLastBackground);
    plistNames = {"FightScene.plist"};
    if (guidefight)
        plistNames.push_back("MainScene.plist");
    plistNames.push_back(fmt::format("stage/scene0{}.plist", background));
    if (!GameScene::init())
        return false;
    GameView::addBackImage(this);

    // The tutorial is never hurried, and its actors take the speed as they are made.
    if (guidefight)
        GameUser::getInstance()->fight_speed = GameUser::UserFightSpeed;
    view_ = fightView::create();
    FightTop* top = isBetweenPlayers() ? FightTop_pvp::create() : FightTop::create();
    FightBlood* bossBar = FightBlood::create();
    if (!view_ || !top || !bossBar)
        return false;
    addChild(view_);
    addChild(top, kBarZ);
    // Leaves room for both bars: with a height of 960, a top bar of 100 and a boss bar of 40, y is
    // 820.
    bossBar->setY(engine::visibleSize().height - top->size().height - bossBar->size().height);
    view_->addChild(bossBar, kBarZ);
    view_->topBar = top;
    view_->bossBar = bossBar;
    return true;
}

void FightScene::onEnter()
{
    GameScene::onEnter();
    GameSys::getInstance()->playBackMusic("zhandouyinyue.mp3", true);
}

void FightScene::onExit()
{
    if (GameUser* user = GameUser::current())
        user->destroyFightTeam();
    GameSys::getInstance()->playBackMusic("bgm_lobby2.mp3", true);
    GameScene::onExit();
}

void FightScene::cleanup()
{
    GameScene::cleanup();
    // Cleared after the base's cleanup, so calls made during it still find the scene. From here on
    // createScene can make another one.
    currentScene = nullptr;
}

bool FightScene::viewMenuByName(std::string name)
{
    if (name == "fight_top_Button")
        return openMenu();
    // The options button has no return of its own: it opens the dialog and then closes the menu in
    // the next branch.
    if (name == "popup_button_set")
        OptionDlg::show(true);
    if (name == "popup_menu_button_x" || name == "popup_button_back" || name == "popup_button_set") {
        closeMenu();
        return false;
    }
    if (name == "popup_button_giveup") {
        leave();
        reportLevelFailed("exit");
    } else if (name == "zidong_butten" || name == "quxiaozidong_butten") {
        setAutoFight(name == "zidong_butten");
    }
    return true;
}

bool FightScene::openMenu()
{
    if (menu_)
        return false;
    // Each pause carries its cause, and the matching resume names the same one: menu, cutscene or
    // guide.
    view_->pauseFight(fightView::Pause::Menu);
    menu_ = FightMenu::create();
    addChild(menu_, kMenuZ);
    return true;
}

void FightScene::closeMenu()
{
    removeChild(std::exchange(menu_, nullptr));
    view_->resumeFight(fightView::Pause::Menu);
}

void FightScene::setAutoFight(bool on)
{
    // Set before showAutoFight, which is not told the new value. A roll that is already spinning
    // follows the change too, as FightSlot reads the flag in each update.
    GameUser::getInstance()->fight_auto = on;
    view_->showAutoFight();
    GameSave::getInstance()->setFightAuto(on);
    GameSave::getInstance()->needSavedJson(GameSave::kMapButtonFile);
}

fightView* FightScene::currentView()
{
    return currentScene ? currentScene->view_ : nullptr;
}

bool FightScene::isPaused()
{
    return currentView() && currentView()->isPaused();
}

std::vector<fightRoom*> FightScene::ownPanels()
{
    return currentView() ? currentView()->ownPanels : std::vector<fightRoom*>{};
}

std::vector<fightRoom*> FightScene::enemyPanels()
{
    return currentView() ? currentView()->enemyPanels : std::vector<fightRoom*>{};
}

void FightScene::cutscene_end(int part)
{
    if (!currentScene)
        return;
    // The closing part leads to the results and resumes nothing; the opening and boss parts let
    // the fight go on.
    if (part == kClosingCutscene)
        return showResults();
    currentView()->resumeFight(fightView::Pause::Cutscene);
    if (part == kOpeningCutscene)
        showing_cutscene = kCutsceneDone;
}

void FightScene::resume_fight()
{
    if (fightView* view = currentView())
        view->resumeFight(fightView::Pause::Guide);
}

void FightScene::show_alpha()
{
    if (fightView* view = currentView())
        view->setSpotlight(true);
}

void FightScene::hide_alpha()
{
    if (fightView* view = currentView())
        view->setSpotlight(false);
}

void FightScene::add_run_time(float seconds)
{
    // The time replaces the earlier one and is not added to it: after 2 and then 0.5, it is 0.5.
    if (fightView* view = currentView())
        view->runTime = seconds;
}

void FightScene::show_camera_effect(int kind, Pet*)
{
    if (fightView* view = currentView(); view && kind == BattleHooks::kCameraShake)
        view->you_wa_shock();
}

void FightScene::conclude(bool withCutscene)
{
    if (!currentScene)
        return;
    // A last death can end the fight beneath the menu, and there is nothing left to give up.
    currentScene->closeMenu();
    // With a cutscene, the results follow later, when cutscene_end is called with the closing
    // part.
    if (withCutscene)
        CustScene::show(raid_id, kClosingCutscene);
    else
        showResults();
}

void FightScene::leave()
{
    // Pops only while the battle is the top scene, so a repeated call cannot take away the screen
    // beneath it.
    if (!currentScene || engine::scenes().top() != currentScene->parent())
        return;
    engine::scenes().pop();
    if (MainScene* main = MainScene::getInstance())
        main->Refresh_lastView();
}
