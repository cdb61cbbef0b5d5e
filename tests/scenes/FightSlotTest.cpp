/*
 * Runs the slot roll by itself, with four pets, their panels and no fight around it. A test sets
 * the balls, lets the roll spin, stops it by a tap or by auto-fight, and hands it the panels when
 * the balls drop, as the playback would. What counts is the effect on the pets: a gain in charge,
 * or a big skill made ready.
 */
#include "scenes/FightScene/FightSlot.h"
#include "engine/ui/Widget.h"
#include "model/GameUser.h"
#include "scenes/FightScene/hud/fightRoom.h"
#include "tests/support/Frames.h"
#include "ui/actor/Pet.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

constexpr int kFirePet = 1;
constexpr int kWaterPet = 10;
constexpr int kWoodPet = 19;

class FightSlotTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Water is there twice, to show that a ball serves both pets of its element. Panels follow
        // the order of the pets, and the null at the end stands for an empty place that the drop
        // must pass over.
        for (const int kind : {kFirePet, kWaterPet, kWaterPet, kWoodPet}) {
            pets.push_back(UserPet::create(kind));
            panels.push_back(fightRoom::create(pets.back()));
            scene->addChild(panels.back());
        }
        panels.push_back(nullptr);
    }

    // Takes the previous roll off first, so a test can roll twice. The values are set before the
    // slot joins the scene.
    void roll(std::array<int, FightSlot::kReels> values)
    {
        scene->removeChild(slot);
        slot = FightSlot::create();
        slot->values = values;
        slot->setPosition({360, 500});
        scene->addChild(slot);
    }

    /// Drives the roll as the playback does, and answers after how many seconds the balls first dropped.
    double playToEnd()
    {
        int firstDrop = 0;
        // Ends after at most 600 frames. The drop can last several frames and is served in each,
        // but only its first frame is kept, and 0 comes back if none was seen.
        for (int frame = 1; frame < 600 && slot->hasEnd() != FightSlot::kFinished; ++frame) {
            stepFrames(1);
            if (slot->hasEnd() != FightSlot::kDropping)
                continue;
            slot->fallBalls(panels, {});
            firstDrop = firstDrop ? firstDrop : frame;
        }
        EXPECT_EQ(slot->hasEnd(), FightSlot::kFinished);
        return firstDrop / 60.0;
    }

    // Reads one field of all pets, in the order fire, water, water, wood.
    std::vector<int> each(int UserPet::*field) const
    {
        std::vector<int> values;
        values.reserve(pets.size());
        for (const PetPtr& pet : pets)
            values.push_back(*pet.*field);
        return values;
    }

    engine::Scene* scene = runEmptyScene();
    FightSlot* slot = nullptr;
    std::vector<PetPtr> pets;
    FightSlot::Panels panels;
};

TEST_F(FightSlotTest, SpinsUntilStoppedThenThreeAlikeReadyABigSkillAndTheRestCharge)
{
    // The second water pet is dead, so the single water ball charges the first alone. Three fire
    // balls ready the fire pet and leave its counter at 0, and the blank reels give nothing.
    pets[2]->fight_state = UserPet::kDead;
    roll({1, 1, 1, 2, 0, 0});
    stepSeconds(10);
    EXPECT_EQ(slot->hasEnd(), FightSlot::kRolling);

    tapAt({360, 400});
    // The tolerance of 0.05 seconds is three frames.
    EXPECT_NEAR(playToEnd(), 0.5 / GameUser::UserFightSpeed + 2.25, 0.05);
    EXPECT_THAT(each(&UserPet::skill_counter), ElementsAre(0, 1, 0, 0));
    EXPECT_THAT(each(&UserPet::fight_state),
                ElementsAre(UserPet::kBigSkillReady, UserPet::kNormal, UserPet::kDead, UserPet::kNormal));
}

TEST_F(FightSlotTest, StopsByItselfAndEndsForBlanksAndBallsThatNobodyCanUse)
{
    GameUser::getInstance()->fight_auto = true;
    GameUser::getInstance()->fight_speed = GameUser::UserFightSpeedUp;
    // No pet here uses 5 or 6, so even three alike do nothing, while two water balls add 2 to both
    // water pets.
    roll({5, 5, 5, 6, 2, 2});
    EXPECT_FALSE(slot->childByName("stop_butten")->isVisible());
    playToEnd();
    EXPECT_THAT(each(&UserPet::skill_counter), ElementsAre(0, 2, 2, 0));

    // Three alike need not lie side by side: fire and wood alternate, and both get ready.
    roll({1, 3, 1, 3, 1, 3});
    playToEnd();
    EXPECT_THAT(each(&UserPet::fight_state),
                ElementsAre(UserPet::kBigSkillReady, UserPet::kNormal, UserPet::kNormal, UserPet::kBigSkillReady));
}

TEST_F(FightSlotTest, CanStillBeStoppedWhenAutoFightIsSwitchedOffAtOnce)
{
    GameUser::getInstance()->fight_auto = true;
    roll({1, 2, 3, 4, 5, 1});
    stepFrames(5);
    // The roll began under auto-fight with its stop button hidden. Switched off after five frames,
    // it has to wait for the tap like any other; the helper fails if it never finishes.
    GameUser::getInstance()->fight_auto = false;
    stepSeconds(2);
    tapAt({360, 400});
    playToEnd();
}

TEST_F(FightSlotTest, AChargeGainedInTheFightGoesToItsOwnPetAlone)
{
    Pet* actor = Pet::create(pets[1]);
    scene->addChild(actor);
    // Both water pets become ready, but the charge counter rises for the given actor's pet alone,
    // whereas a rolled ball charges both.
    FightSlot::effectBall(actor, 3, panels, {});
    EXPECT_THAT(each(&UserPet::skill_counter), ElementsAre(0, 1, 0, 0));
    EXPECT_THAT(each(&UserPet::fight_state),
                ElementsAre(UserPet::kNormal, UserPet::kBigSkillReady, UserPet::kBigSkillReady, UserPet::kNormal));
}

} // namespace
