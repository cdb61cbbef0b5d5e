/*
 * Puts the home page alone in an otherwise empty scene and checks its carousel, bars, offer and
 * daily dot against a made-up team. The tests change the player's data through the shared GameUser
 * and then call refresh() or step frames, so that the page picks the changes up. Results are read
 * back from the page's named widgets. The last test leaves the home page aside and checks the rows
 * that describe a bond's partners.
 */
#include "engine/anim/Skeleton.h"
#include "engine/ui/Widgets.h"
#include "model/GameUser.h"
#include "model/ModelDialogs.h"
#include "scenes/main/FarmView.h"
#include "scenes/pets/YokeBars.h"
#include "tests/support/Frames.h"
#include "ui/Fill.h"

#include <gmock/gmock.h>

namespace {

/// The home page alone in a scene, over a team that the test makes up.
class HomePage : public testing::Test {
protected:
    void SetUp() override
    {
        user().self_player = std::make_shared<UserPlayer>();
        page = FarmView::create();
        page->setDetail(GameView::kLayoutHeight, {});
        runEmptyScene()->addChild(page);
    }

    static GameUser& user() { return *GameUser::getInstance(); }
    static std::vector<PetPtr>& team() { return user().self_player->team; }

    // The team keeps its number of slots and only the first ones are filled: a size of 3 gives
    // pets 1, 4 and 7, and the later slots become null.
    void showTeamOf(std::size_t size)
    {
        for (std::size_t slot = 0; slot < team().size(); ++slot)
            team()[slot] = slot < size ? UserPet::create(1 + 3 * static_cast<int>(slot)) : nullptr;
        page->refresh();
        stepSeconds(0.5);
    }

    std::string movement() const
    {
        // The cast to a reference throws if the first child is no skeleton, so a changed layout
        // fails the test instead of passing as an empty movement.
        const Node* carousel = nodeAt(page, "pet_roll")->children().front();
        return dynamic_cast<const engine::Skeleton&>(*carousel).currentMovement();
    }

    std::string textOf(const char* name) const { return widgetAt(page, name)->shownText(); }
    bool holdsSomething(const char* name) const { return !nodeAt(page, name)->children().empty(); }

    Ptr<FarmView> page;
};

TEST_F(HomePage, TheCarouselGoesRoundBothWaysWhenTheTeamChangesSize)
{
    for (const std::size_t size : {2, 5, 3, 4}) {
        showTeamOf(size);
        for (const bool back : {true, false}) {
            // A whole round ends on slot 0 again, so the second direction starts where the first
            // one did.
            for (std::size_t step = 1; step <= size; ++step) {
                page->ChooseMoveLeft(back ? "left" : "right");
                // The roll begun above is still under way. If this call were taken as a move, the
                // name checked below would no longer match.
                page->ChooseMoveLeft("ignored while it rolls");
                if (size == 3 && step == 1) {
                    EXPECT_EQ(movement(), back ? "R1-3" : "L1-2");
                }
                stepSeconds(0.4);
                // With three pets, going left shows slots 2, 1, 0 and going right shows 1, 2, 0;
                // the remainder brings the last step back to slot 0.
                EXPECT_EQ(textOf("pet_name"), team()[(back ? size - step : step) % size]->getName());
            }
        }
    }
    // With one pet or none there is nothing to roll to, so a press starts no movement.
    for (const std::size_t size : {1, 0}) {
        showTeamOf(size);
        page->ChooseMoveLeft("left");
        EXPECT_EQ(movement(), "");
    }
    EXPECT_EQ(textOf("pet_name"), " ");
}

TEST_F(HomePage, TheBarsFillFromATenthToTheWhole)
{
    showTeamOf(1);
    team()[0]->max_hp = 9000;
    team()[0]->atk = 2'000'000'000;
    team()[0]->def = 0;
    stepSeconds(1);
    EXPECT_EQ(textOf("hp_shuzi"), "9000");
    // A value of 0 still fills a tenth, 9000 hp lands halfway between 10 and 100 percent, and a
    // huge attack stops at 100.
    for (const auto& [bar, percent] : {std::pair{"hp_tiao", 55}, {"act_tiao", 100}, {"dec_tiao", 10}})
        EXPECT_FLOAT_EQ(widgetAt<ProgressBar>(page, bar)->percent(), percent) << bar;
}

TEST_F(HomePage, TheFirstChargeOfferWorksOnlyOnTopAndGoesOncePaid)
{
    int opened = 0;
    ModelDialogs::installed().firstChargeGift = [&] { ++opened; };
    user().first_charge_open = true;
    showTeamOf(1);
    const Vec2 offer = nodeAt(page, "nc_fanli")->worldPosition();
    tapAt(offer);
    // The second tap hits the same spot with the page hidden and must not open the gift again.
    page->setVisible(false);
    tapAt(offer);
    EXPECT_EQ(opened, 1);

    user().first_charge_open = false;
    stepFrames(1);
    EXPECT_FALSE(holdsSomething("nc_fanli"));
}

TEST_F(HomePage, TheDailyDotShowsFromLevelSixUntilTodaysChaptersAreOpened)
{
    for (const int level : {5, 6}) {
        user().self_player->level = level;
        stepFrames(1);
        EXPECT_EQ(holdsSomething("richang_butten"), level == 6);
    }
    for (const auto& chapter : GameData::getInstance()->dailyStageList)
        GameData::getInstance()->markDailyStageOpened(chapter.ID);
    stepFrames(1);
    EXPECT_FALSE(holdsSomething("richang_butten"));
}

TEST(BondRows, AnUnlitBondShowsTwoPartnersInTurnAndNamesBothOnlyOfTwo)
{
    const auto sentenceOf = [](Node* row, int copy) {
        return widgetAt(row->childByTag(copy), "jiban_zuduicongwu_weijihuo")->shownText();
    };
    GameData::S_DataSkill bond;
    bond.id_list = {1, 4};
    YokeTipBar* row = YokeTipBar::create(bond, nullptr);
    EXPECT_THAT(sentenceOf(row, 2), testing::HasSubstr("[Wickit] or [Coalcub]"));

    runEmptyScene()->addChild(row);
    for (const int shown : {1, 2, 1}) {
        // The two copies carry the tags 1 and 2, so 3 - shown is always the other one.
        EXPECT_EQ(nodeAt(row->childByTag(shown), "congwutouxiang_icon1_0")->opacity(), 255);
        EXPECT_EQ(nodeAt(row->childByTag(3 - shown), "congwutouxiang_icon1_0")->opacity(), 0);
        stepSeconds(4.2);
    }

    // With a third id in the list, the second copy names its own partner only.
    bond.id_list.push_back(9999);
    EXPECT_THAT(sentenceOf(YokeTipBar::create(bond, nullptr), 2), testing::HasSubstr("with [Coalcub] for"));

    bond.active = true;
    EXPECT_FALSE(YokeTipBar::create(bond, nullptr)->childByTag(2));
    bond.id_list.clear();
    EXPECT_FALSE(YokeTipBar::create(bond, nullptr));
}

} // namespace
