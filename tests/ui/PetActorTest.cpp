/*
 * Runs pet actors in an otherwise empty scene, frame by frame, and checks what they report, where
 * they stand afterwards and what they add to the scene. The fixture places a flipped actor and an
 * unflipped foe. Callbacks from listener() push into the shared reports, and playUntilReports()
 * advances the frames until enough have come. Its count is a running total, so a test that repeats
 * an action clears reports first.
 */
#include "engine/anim/Skeleton.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/NumberText.h"
#include "model/records/UserPet.h"
#include "tests/support/Frames.h"
#include "ui/actor/BattleHooks.h"
#include "ui/actor/Missile.h"
#include "ui/actor/Pet.h"

#include <gmock/gmock.h>

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::Field;
using Report = Pet::S_Pet_ActRet;

constexpr Vec2 kHome{100, 200};

class PetActorTest : public testing::Test {
protected:
    Pet* place(Vec2 position, bool flipped = false)
    {
        Pet* pet = Pet::create(UserPet::create(1), 768);
        pet->setPosition(position);
        pet->setLarge(1, flipped);
        scene->addChild(pet, 3);
        return pet;
    }

    Pet::Finished listener()
    {
        return [this](Report report) { reports.push_back(std::move(report)); };
    }

    // The cap of 600 frames turns a report that never comes into a failed check instead of an
    // endless loop. A failed ASSERT_EQ leaves only this helper, so the calling test goes on.
    void playUntilReports(std::size_t count)
    {
        for (int frame = 0; frame < 600 && reports.size() < count; ++frame)
            stepFrames(1);
        ASSERT_EQ(reports.size(), count);
    }

    template <class T>
    static std::vector<T*> childrenOf(Node* parent)
    {
        std::vector<T*> found;
        for (Node* child : parent->children()) {
            if (auto* match = dynamic_cast<T*>(child))
                found.push_back(match);
        }
        return found;
    }

    // These are the values that place() gave the actor; the -1 comes from its flip.
    void expectAtHome()
    {
        EXPECT_EQ(actor->position(), kHome);
        EXPECT_EQ(actor->scaleX(), -1);
        EXPECT_EQ(actor->zOrder(), 3);
        EXPECT_EQ(actor->getState(), Pet::kStanding);
    }

    // place() adds to scene, so scene must be declared before the two pets.
    Scene* scene = runEmptyScene();
    Pet* actor = place(kHome, true);
    Pet* foe = place({500, 300});
    std::vector<Report> reports;
};

TEST_F(PetActorTest, AnAttackWalksOutReportsOnceAndComesHomeFacingTheEnemy)
{
    std::vector<float> runTimes;
    BattleHooks::installed().addRunTime = [&](float seconds) { runTimes.push_back(seconds); };
    // The actor stops 80 short of the foe on the side it comes from: 420 for 500, and -20 for
    // -100. At 150 the foe is only 50 from home, so x stays at 100.
    const std::pair<float, float> targetAndStop[] = {{500, 420}, {150, 100}, {-100, -20}};
    for (const auto& [targetX, stopX] : targetAndStop) {
        reports.clear();
        runTimes.clear();
        foe->setX(targetX);
        ASSERT_TRUE(actor->attackTo(foe, listener(), 7));
        playUntilReports(1);
        EXPECT_NEAR(actor->x(), stopX, 0.01);
        // The report came at the stop. These seconds cover the way home, which must not add a
        // second one.
        stepSeconds(2);

        EXPECT_THAT(reports, ElementsAre(Field(&Report::step, 7)));
        // The second time is that of the walk: for a stop at 420 it is hypot(320, 100) / 768,
        // about 0.437 seconds. The 100 is the foe's y of 300 less the home's 200, and 768 is the
        // speed from place().
        EXPECT_THAT(runTimes, ElementsAre(10, testing::FloatNear(std::hypot(stopX - kHome.x, 100.0f) / 768, 0.001f)));
        expectAtHome();
    }
    // The lambda refers to the local runTimes, which ends with this test.
    BattleHooks::installed() = {};
}

TEST_F(PetActorTest, AnActionOnTheWayHomeStillReportsAndLeavesNoDrift)
{
    // The two waits start the second action at different moments after the attack's report.
    for (const double wait : {0.1, 0.5}) {
        reports.clear();
        actor->attackTo(foe, listener(), 1);
        playUntilReports(1);
        stepSeconds(wait);
        ASSERT_TRUE(actor->magicTo({foe}, listener(), 2));
        playUntilReports(2);
        stepSeconds(1);
        expectAtHome();
    }
}

TEST_F(PetActorTest, AShotReportsOnceWithAllItsTargetsWhateverIsRefusedMeanwhile)
{
    // The null target gets no missile, hence two for three targets, but it stays in the reported
    // list.
    const std::vector<Pet*> targets{foe, nullptr, place({600, 100})};
    actor->shotTo(targets, listener(), 1);
    stepSeconds(0.5);
    EXPECT_EQ(childrenOf<Missile>(scene).size(), 2u);
    // A refused action returns false and must not call its listener either, as the single report
    // below proves.
    EXPECT_FALSE(actor->attackTo(foe, listener(), 2));
    EXPECT_FALSE(actor->shotTo({actor}, listener(), 2));
    EXPECT_FALSE(actor->magicTo({actor}, listener(), 2));
    EXPECT_FALSE(actor->skillTo({actor}, listener(), 2));
    stepSeconds(2);
    EXPECT_THAT(reports, ElementsAre(Field(&Report::targets, targets)));

    // With no target there is nothing to hit, yet the caller still gets its report.
    actor->shotTo({}, listener(), 3);
    playUntilReports(2);
}

TEST_F(PetActorTest, ABigEffectReportsASecondTimeThroughTheSkillsCallback)
{
    actor->setTarget(nullptr, {500, 200}, 3);
    // This callback runs twice: for "skill" it starts the effect, and for the effect's own report
    // it only records. The effect is given no targets, so the foe in the second report comes from
    // the skill.
    const auto onReport = [this](Report report) {
        if (report.action == "skill")
            scene->addChild(actor->showHugeSkill({}, "effect_ice_big"));
        reports.push_back(std::move(report));
    };
    actor->skillTo({foe}, onReport, 1);
    playUntilReports(1);
    EXPECT_TRUE(actor->isBusy());
    playUntilReports(2);
    EXPECT_EQ(reports[1].action, "effect_ice_big");
    EXPECT_THAT(reports[1].targets, ElementsAre(foe));
    EXPECT_FALSE(actor->isBusy());
    expectAtHome();
}

TEST_F(PetActorTest, HitsShowAsMissesNumbersOrNothing)
{
    // Zero shows a miss, a negative amount shows its size without the hurt state, and a positive
    // one shows both. Dying shows the hp that was left, here 9.
    foe->hurt(nullptr, 0, false);
    ASSERT_EQ(childrenOf<Sprite>(scene).size(), 1u);
    EXPECT_EQ(childrenOf<Sprite>(scene)[0]->pictureName(), "miss.png");
    foe->hurt(nullptr, -25, false);
    EXPECT_EQ(foe->getState(), Pet::kStanding);
    foe->hurt(nullptr, 40, false);
    EXPECT_EQ(foe->getState(), Pet::kHurt);
    foe->pet()->hp = 9;
    foe->dead(listener());
    EXPECT_THAT(childrenOf<NumberText>(scene),
                ElementsAre(testing::Property(&NumberText::text, "25"), testing::Property(&NumberText::text, "40"),
                            testing::Property(&NumberText::text, "9")));

    playUntilReports(1);
    // Two children are as many as the fixture placed: the numbers are gone, and a hit after death
    // adds nothing.
    foe->hurt(nullptr, 5, false);
    EXPECT_EQ(scene->children().size(), 2u);
}

TEST_F(PetActorTest, BuffsTakeTurnsWhileIceStaysUntilItEnds)
{
    auto& buffs = foe->pet()->buffers;
    // Water gets 0 rounds while the rest get 2, so it must never show.
    for (const int effect : {10, 11, 12, 13, 14, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41})
        buffs[static_cast<GameData::E_Data_EffectType>(effect)].rounds = effect == GameData::EffectDotWater ? 0 : 2;
    // The buffs take turns, so one look would miss most; the names are gathered over 25 seconds.
    std::set<std::string> shown;
    for (int tick = 0; tick < 100; ++tick) {
        stepSeconds(0.25);
        for (const Skeleton* part : childrenOf<Skeleton>(foe))
            shown.insert(part->currentMovement());
    }
    EXPECT_THAT(shown, testing::IsSupersetOf({"debuff_fire", "debuff_green", "def_up", "hp_up", "dge_down", "dizz"}));
    EXPECT_FALSE(shown.contains("debuff_water"));

    EXPECT_TRUE(foe->childByTag(Pet::kFreezeTag));
    buffs[GameData::EffectFrozen].rounds = 0;
    stepFrames(1);
    EXPECT_FALSE(foe->childByTag(Pet::kFreezeTag));
}

TEST_F(PetActorTest, AnUnknownModelFallsBackAndSpeedsDoNotAddUp)
{
    Pet* pet = Pet::create("nobody", 256);
    EXPECT_EQ(pet->pictureName(), "p001a");
    EXPECT_FALSE(pet->initWithDetail("p048a"));
    pet->setSpeedScale(0);
    pet->setSpeedScale(0.5f);
    // 512 / 256 is 2, and the last scale of 0.5 makes it 1; the earlier 0 leaves no trace.
    EXPECT_FLOAT_EQ(pet->walkTo({512, 0}), 1);
}

} // namespace
