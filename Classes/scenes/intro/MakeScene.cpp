/*
 * Lets the player choose one of three starters. An arrow button or a swipe makes MakeView play a
 * turn of the carousel, and the name of the finished movement decides which starter setcurPet
 * shows next. The choice is kept in currentChoice, an index into kStarters, which MakeScene
 * reports when the player confirms and RoleView is laid on top.
 */
#include "scenes/intro/MakeScene.h"

#include "engine/base/Log.h"
#include "platform/Analytics.h"
#include "scenes/intro/RoleView.h"
#include "ui/Screen.h"
#include "ui/actor/Effects.h"
#include "ui/actor/Pet.h"

namespace {

constexpr int kViewTag = 1;

// The names must agree across rows: turning left from red plays "red2green", which holds "2green",
// the arrival of the third row. A movement name must hold the arrival of just one row.
struct Starter {
    /// Its row in the catalogue.
    int kind;
    const char* card;
    /// What the name of a turn towards it holds.
    const char* arrival;
    /// The turns away from it, by the finger's direction.
    const char* left;
    const char* right;
};

/// By MakeView::Choice.
constexpr Starter kStarters[] = {
    {1, "text01", "2red", "red2green", "red2blue"},
    {10, "text02", "2blue", "blue2red", "blue2green"},
    {19, "text03", "2green", "green2blue", "green2red"},
};

bool holds(const std::string& name, const char* word)
{
    return name.find(word) != std::string::npos;
}

} // namespace

engine::Scene* MakeScene::createScene()
{
    GameUser::getInstance();
    return engine::Scene::createWith(create());
}

bool MakeScene::init()
{
    plistNames.push_back("MakeScene.plist");
    if (!GameScene::init())
        return false;
    TDCCGameAnalytics::onEvent("yusanjia_view");
    addChild(engine::create<MakeView>(), 0, kViewTag);
    return true;
}

// Returns true for every name, even one that it does nothing with.
bool MakeScene::viewMenuByName(std::string name)
{
    const MakeView* view = childByTag<MakeView>(kViewTag);
    if (view && name == "new3pet_view_ok_butten") {
        TDCCGameAnalytics::onEvent("yusanjia_queding", {{"yusanjia_queding", "yusanjia_queding"},
                                                        {"queren_xingbie", std::to_string(view->currentChoice)}});
        addChild(RoleView::create(), GameDlg::kZOrder);
    }
    return true;
}

bool MakeView::init()
{
    // Logged before this view registers itself, so it tells whether an earlier one is still
    // registered.
    engine::log("MakeView::cur_view == {}", cur_view ? 1 : 0);
    makeArmature = engine::Skeleton::create(GameSys::getAniResDir("make/make.ExportJson"));
    engine::Skeleton* arrows = playSkeleton("make/make", "jiantou", engine::Playback::Loop);
    if (!makeArmature || !arrows)
        return false;
    makeArmature->setOnComplete(whileAlive(this, &MakeView::aniPlayCB));
    makeArmature->setPosition(engine::visibleSize().center());
    arrows->setPosition(engine::visibleSize().center());
    addChild(makeArmature);
    addChild(arrows, 5);

    loadView("make/makeView.ExportJson");
    petHolder = widgetAt(rootWidget, "new3pet_view_bg/pet");
    if (!petHolder)
        return false;
    // Must come after the check above, since setcurPet uses petHolder untested.
    setcurPet(kRed);

    engine::InputListener& swipes = addListener();
    swipes.touchBegan = [](const engine::Touch&) { return true; };
    swipes.touchMoved = [this](const engine::Touch& touch) { onTouchMoved(touch); };
    // Set last, so a view whose init fails is not registered here.
    cur_view = this;
    return true;
}

void MakeView::cleanup()
{
    // A newer view may have registered itself meanwhile, and its entry must stay.
    if (cur_view.get() == this)
        cur_view = nullptr;
    GameView::cleanup();
}

// A choice out of range leaves the holder empty but keeps the old currentChoice, so turn can still
// index kStarters with it.
void MakeView::setcurPet(int choice)
{
    petHolder->removeAllChildren();
    petHolder->setVisible(true);
    if (choice < 0 || choice >= std::ssize(kStarters))
        return;
    currentChoice = choice;
    const Starter& chosen = kStarters[choice];
    for (const Starter& starter : kStarters)
        if (Widget* card = fill::visible(petHolder->parent(), starter.card, &starter == &chosen))
            card->playAnimation("appear");

    if (const auto* kind = GameData::getInstance()->getPetData(chosen.kind)) {
        petHolder->addChild(Pet::create(kind->pid));
        petHolder->playAnimation("greet");
        TDCCGameAnalytics::onEvent("yusanjia_qiehuan", {{"yusanjia_qiehuan", kind->pid}});
    }
}

void MakeView::menuAfterTouch(Button* button)
{
    if (holds(button->name(), "arrow_butten"))
        ChooseMoveLeft(button->name());
}

// Turns either way: a name without "left" turns right.
void MakeView::ChooseMoveLeft(const std::string& buttonName)
{
    turn(holds(buttonName, "left"));
}

void MakeView::onTouchMoved(const engine::Touch& touch)
{
    // One swipe sends many moves; those that come during a turn are dropped by turn.
    if (touch.delta().x != 0)
        turn(touch.delta().x < 0);
}

void MakeView::turn(bool left)
{
    // currentChoice changes only when the movement ends, so a second turn begun now would start
    // from the starter being left.
    if (makeArmature->isPlaying())
        return;
    // While it turns, the carousel draws all three pets itself.
    petHolder->setVisible(false);
    const Starter& shown = kStarters[currentChoice];
    makeArmature->play(left ? shown.left : shown.right, engine::Playback::Once);
}

// Ends what turn began: "red2blue" holds "2blue", so choice 1 is set and the holder is shown
// again. After a movement without an arrival word the pet would stay hidden.
void MakeView::aniPlayCB(engine::Skeleton& /*carousel*/, const std::string& movement)
{
    for (int choice = 0; choice < std::ssize(kStarters); ++choice)
        if (holds(movement, kStarters[choice].arrival))
            setcurPet(choice);
}
