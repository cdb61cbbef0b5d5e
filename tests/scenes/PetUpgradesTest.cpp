#include "scenes/pets/PetUpgrades.h"
#include "engine/scene/SceneStack.h"
#include "engine/ui/Widgets.h"
#include "model/GameUser.h"
#include "scenes/main/MainScene.h"
#include "tests/scenes/HandServer.h"
#include "tests/scenes/InGame.h"
#include "tests/support/Frames.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using clientpackage::clientall;

/// The evolving fire dragon, which pays with one kind of soul stone and two items.
constexpr int kDragon = 46;

struct PetUpgrades : testing::Test {
    PetUpgrades()
    {
        startInGame(server.peer.port(), 30);
        showMainScene();
        user().money = 1'000'000;
    }

    static GameUser& user() { return *GameUser::getInstance(); }

    /// A dragon that has broken through often enough to evolve, with the soul stones for any upgrade.
    static PetPtr dragon()
    {
        const PetPtr pet = user().addPet(kDragon, 101, 10, 0);
        pet->breakthrough = 4;
        user().addSoul(kDragon, 500);
        return pet;
    }

    /// And all the items that any of the three upgrades asks of it.
    static PetPtr wellKeptDragon()
    {
        const PetPtr pet = dragon();
        const GameData::S_DataPet& kind = *pet->catalogue;
        for (const auto& [item, count] : kind.up_item)
            user().addItem(item, 500);
        for (const auto& [quality, step] : kind.evolution_rows)
            for (const auto& [item, count] : step->up_item)
                user().addItem(item, 500);
        return pet;
    }

    static void shown(GameView* view)
    {
        ASSERT_TRUE(view);
        MainScene::getInstance()->pushView(view);
        stepFrames(2);
    }

    static bool isShown(GameView* view, const char* name)
    {
        const Widget* widget = widgetAt(view, name);
        return widget && widget->isVisible();
    }

    HandServer server;
};

// Each material takes the next place that the layout has; without one, it and every later material are left out
// and neither shown nor counted, so a short material that cannot be shown asks for nothing.
TEST_F(PetUpgrades, AMaterialWithoutAPlaceIsLeftOutAndTheNextTriesTheSamePlace)
{
    const PetPtr pet = dragon();
    const GameData::S_DataPet& kind = *pet->catalogue;
    ASSERT_EQ(kind.soul_stone.size() + kind.up_item.size(), 3u);

    PetExceeded* evolution = PetExceeded::create(pet);
    ASSERT_TRUE(evolution);
    widgetAt(evolution, "tupo_lvitem_01")->removeFromParent();
    shown(evolution);

    EXPECT_TRUE(isShown(evolution, "item01_num02")) << "the soul stones in the first place";
    EXPECT_FALSE(isShown(evolution, "item02_num02"));
    EXPECT_FALSE(isShown(evolution, "item03_num02")) << "the second item may not skip to the third place";
    EXPECT_FALSE(isShown(evolution, "cailiao_text")) << "the soul stones are enough, and the items go uncounted";
}

// Evolution and breakthrough put the pet's kind into the handbook; a quality step changes no kind and leaves it be.
TEST_F(PetUpgrades, EvolutionAndBreakthroughEnterTheKindInTheHandbookAndAQualityStepDoesNot)
{
    const struct {
        const char* name;
        std::function<PetUpgradeView*(const PetPtr&)> open;
        int request;
        const char* reply;
        bool entered;
    } cases[] = {
        {"evolution", [](const PetPtr& pet) { return PetExceeded::create(pet); }, clientall::MSG_REQ_EVOLVE_PET,
         "ret_evolve_pet { IsOK: 0 evolve_innerid: 101 }", true},
        {"quality", [](const PetPtr& pet) { return PetQuality::create(pet); }, clientall::MSG_REQ_UPQUALITY_PET,
         "ret_upquality_pet { IsOK: 0 evolve_innerid: 101 }", false},
        {"breakthrough", [](const PetPtr& pet) { return PetBreakThrough::create(pet); },
         clientall::MSG_REQ_BREAKTHROUGH_PET, "ret_breakthrough_pet { IsOK: 0 evolve_innerid: 101 }", true},
    };
    for (const auto& upgrade : cases) {
        SCOPED_TRACE(upgrade.name);
        user().petchart_states.clear();
        const PetPtr pet = wellKeptDragon();
        PetUpgradeView* view = upgrade.open(pet);
        shown(view);
        auto* confirm = widgetAt<Button>(view, "evolution_butten");
        ASSERT_TRUE(confirm);
        view->menuAfterTouch(confirm);
        server.answer(upgrade.request, upgrade.reply);
        LoopbackPeer::runFrames(5);
        EXPECT_EQ(user().petchart_states.contains(kDragon), upgrade.entered);
        MainScene::getInstance()->popView();
        stepFrames(2);
    }
}

} // namespace
