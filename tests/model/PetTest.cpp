/*
 * Drives the pet side of the model through server messages and direct calls, then compares ids,
 * stats and picture names with values worked out from the fixture's small tables. Lists of pets
 * are compared by inner id, in order. Most expectations depend on those table rows, so a changed
 * row can break several tests at once. Some tests build on their own earlier steps, such as items
 * added to the bag or a fight team kept while others replace it.
 */
#include "core/GameSys.h"
#include "engine/base/Files.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Pictures.h"
#include "tests/model/ModelTest.h"
#include "tests/support/Sandbox.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Pets : ModelTest {
    static std::vector<int> family(int mode, bool second = false)
    {
        // The meaning of the second flag depends on the mode. With evolution it lists the pets
        // that cannot evolve yet.
        std::vector<PetPtr> list;
        user().getPetList(list, mode, second);
        return innerIds(list);
    }
};

TEST_F(Pets, TakeTheServersDetailAndDeriveTheFeedBonus)
{
    receive("ret_breed_pet { IsOK: 0 result_pet " + petText(5, 1, "level: 3 feed: [1, 1, 1, 7, 8, 9]") + "}");
    const PetPtr pet = user().getPetData(5);
    receive("push_getaward { award { pets " +
            petText(5, 1, "level: 7 att: 130 def: 50 hp: 90 crit: 1550 quality: 0 feed: [4, -20]") + "} }");

    // An update for a known inner id changes the existing object, so pointers held elsewhere stay
    // valid.
    EXPECT_EQ(user().getPetData(5), pet);
    // The gain is 7 - 3 = 4, and a quality of 0 from the server is raised to 1.
    EXPECT_EQ(std::tuple(pet->level, pet->level_gain, pet->quality, pet->max_level), std::tuple(7, 4, 1, 10));
    // The first message's six values are cut to five. The second brings two, which replace the
    // first two and leave the rest.
    EXPECT_THAT(pet->feed, ElementsAre(4, -20, 1, 7, 8));
    // Attack: 105 unfed at feed level 4 gains 0.05 * 4 * 105 + 4 = 25, which makes 130. Health: 85
    // gains 5.25, cut to 5, which makes 90. A feed of -20 brings the factor 1 + 0.05 * feed to
    // zero, so there is nothing to divide by and the bonus is 0.
    EXPECT_EQ(std::tuple(pet->feed_bonus_atk, pet->feed_bonus_def, pet->feed_bonus_hp), std::tuple(25, 0, 5));
    EXPECT_EQ(pet->getCir(), 15);
    EXPECT_EQ(pet->getName(), "Cub");
    EXPECT_EQ(pet->get_quality_after_pet_info()->getName(1), "Cub+2");
}

TEST_F(Pets, TheFeedBonusIsWhatFeedingAdded)
{
    receive("ret_breed_pet { IsOK: 0 result_pet " + petText(5, 1) + "}");
    const PetPtr pet = user().getPetData(5);
    // The server adds to the whole unfed stat 5 % of it per feed level and the level, cut to a whole number.
    for (const int level : {1, 3, 8, 15})
        for (int unfed = 10; unfed < 400; unfed += 13) {
            // The client sees just the sum and the feed level and must find the bonus in spite of
            // the cut. For 23 fed to level 3 the server adds 3.45 + 3, cut to 6, and sends 29.
            const int bonus = static_cast<int>(0.05 * level * unfed + level);
            const std::string fed = "att: " + std::to_string(unfed + bonus) + " feed: [" + std::to_string(level) + "]";
            receive("push_getaward { award { pets " + petText(5, 1, fed) + "} }");
            ASSERT_EQ(pet->feed_bonus_atk, bonus) << unfed << " fed to level " << level;
        }
}

TEST_F(Pets, ExperienceWalksStopAtTheEndOfTheirTables)
{
    const PetPtr pet = user().addPet(1, 1, 1, 0);
    pet->addExp(1000);
    // The walk uses up both rows, 10 and 20, and keeps 1000 - 30 = 970 instead of reading past the
    // table.
    EXPECT_EQ(std::tuple(pet->level, pet->exp), std::tuple(1, 970));

    enterGame();
    // addExp returns what the level now reached needs: 15 pays the 10 of level 1, and level 2
    // needs 20.
    EXPECT_EQ(user().addExp(15), 20);
    // The level-up that those points caused does not move the counter a second time.
    receive("push_player_levelup { level_now: 2 }");
    // The 5 left over and 100 more make 105. Less 20 and 30 that is 55 at level 4, whose row holds
    // -1 as the end mark.
    EXPECT_EQ(user().addExp(100), -1);
    EXPECT_EQ(user().player_exp, 55);

    enterGame();
    EXPECT_EQ(user().addExp(0), 10);
    // Level 99 has no row, and the need is then reported as 0.
    user().resetExp(99, 0);
    EXPECT_EQ(user().addExp(5), 0);
}

TEST_F(Pets, UpgradesDependOnTheBagAndRaiseTheRedDot)
{
    const PetPtr cub = user().addPet(1, 1, 1, 0);
    const PetPtr owl = user().addPet(3, 2, 1, 0);
    const auto state = [&] {
        user().countTips(GameUser::kTipPets);
        return std::tuple(cub->getIsEvolution(), owl->getIsQuality(), owl->getIsBreakThrough(),
                          user().tip_counts[GameUser::kTipPets]);
    };
    user().addItem(1, 2);
    user().addItem(2, 2);
    user().addSoul(3, 3);
    // Each upgrade is one step short: the cub lacks its soul, the owl has 2 of 3 items and 3 of 4
    // souls.
    EXPECT_EQ(state(), std::tuple(false, false, false, 0));
    EXPECT_THAT(family(GameUser::kPetsWithEvolution, true), ElementsAre(1));

    user().addItem(2, 1);
    user().addSoul(3, 1);
    // Two possible upgrades on the owl still count as one pet.
    EXPECT_EQ(state(), std::tuple(false, true, true, 1));
    EXPECT_FALSE(user().getPetEvolvable(GameUser::kEvolution));

    user().addSoul(1, 1);
    // The second breakthrough needs 8 souls and the owl has 4. At top quality no further step is
    // offered, whatever the bag holds.
    owl->breakthrough = 2;
    owl->quality = UserPet::kTopQuality;
    EXPECT_EQ(state(), std::tuple(true, false, false, 1));
    EXPECT_THAT(family(GameUser::kPetsWithEvolution, true), IsEmpty());

    // The preview is a separate pet, so asking for it must leave the cub's own row alone.
    EXPECT_EQ(cub->get_Upgrade_after_pet_info()->catalogue->pid, "bear");
    EXPECT_EQ(cub->catalogue->pid, "cub");
    cub->upgrade(0, 1, 0, 0);
    EXPECT_EQ(cub->catalogue->pid, "bear");
}

TEST_F(Pets, FamiliesAndRemovalRespectTheTeam)
{
    enterGame("pet_info { team_info { teams { team_member { pos: 4 petinfo " + petText(3, 3) + "} } } }");
    user().addPet(1, 8, 1, 0)->excluded = true;
    // An inner id of -1 asks for a new one. It follows the highest in use, so these two pets get 9
    // and 10.
    user().addPet("cub", -1, 1, 0)->gathering = true;
    const PetPtr spare = user().addPet(2, -1, 1, 0);
    EXPECT_EQ(user().addPet(77, 50, 1, 0), nullptr);

    EXPECT_THAT(family(GameUser::kPetsForTeam, true), ElementsAre(3, 9));
    // Pet 3 is in the team, 8 is excluded and 9 is gathering, which leaves 10 as the one that may
    // be used up.
    EXPECT_THAT(family(GameUser::kPetsExpendable), ElementsAre(10));
    EXPECT_THAT(family(GameUser::kPetsAtHome), ElementsAre(3, 8, 10));
    EXPECT_THAT(family(GameUser::kPetsWithPlaceholder, true), ElementsAre(-255, 3, 8, 9, 10));
    EXPECT_THAT(family(GameUser::kPetsWithQuality), ElementsAre(3));
    EXPECT_THAT(family(GameUser::kPetsWithBreakThrough), ElementsAre(3));
    EXPECT_THAT(family(7), IsEmpty());
    // The team has six places, and pos 4 is the zero-based index 4.
    EXPECT_THAT(innerIds(user().getFightTeam(false)), ElementsAre(0, 0, 0, 0, 3, 0));

    std::vector<GameData::S_DataSkill> bonds;
    user().getYokeList(bonds, 1);
    EXPECT_TRUE(bonds.size() == 1 && bonds[0].active);

    // The spare is listed twice but removed once, and the team member stays although it is listed.
    user().usePetList({user().getPetData(3), spare, spare});
    EXPECT_THAT(family(GameUser::kPetsAll), ElementsAre(3, 8, 9));
}

TEST_F(Pets, HandbookPagesMarkTheKindsEverOwned)
{
    EXPECT_TRUE(user().discoverPet(3));
    EXPECT_FALSE(user().discoverPet(3));
    std::vector<PetPtr> all, owned;
    user().getPagePetList(all, owned, 2, 3);
    EXPECT_THAT(innerIds(all), ElementsAre(2, 3));
    EXPECT_THAT(innerIds(owned), ElementsAre(3));
    // The lists still hold the first page here and are replaced, not added to. Bounds of 0 and 0
    // give the whole handbook.
    user().getPagePetList(all, owned, 0, 0);
    EXPECT_THAT(innerIds(all), ElementsAre(1, 2, 3));
}

TEST_F(Pets, FightStateChoosesTheSkillAndBoundsHealthAndBuffs)
{
    const PetPtr pet = UserPet::create(1);
    const auto skill = [&](int charge, int state) {
        pet->skill_counter = charge;
        pet->fight_state = state;
        const auto* row = pet->getCurSkill(UserPet::kSkillCurrent, true);
        return row ? row->id : 0;
    };
    // In state 2 a counter of 5 gives skill 2 and a counter of 4 gives skill 3. State 3 gives no
    // row, which the lambda turns into 0.
    EXPECT_THAT((std::array{skill(0, 0), skill(5, 2), skill(4, 2), skill(4, 3)}), ElementsAre(1, 2, 3, 0));
    EXPECT_EQ(pet->getCurSkill(6), nullptr);

    pet->max_hp = 50;
    // Negative damage heals. INT_MIN has no positive counterpart in an int, so a plain subtraction
    // would overflow before the cap at max_hp.
    pet->hurt(INT_MIN);
    EXPECT_EQ(pet->hp, 50);
    pet->hurt(51);
    EXPECT_EQ(pet->hp, 0);

    const auto& buff = pet->buffers[GameData::EffectFrozen];
    pet->addBuffer(GameData::EffectFrozen, {2, 0.5f});
    pet->addBuffer(GameData::EffectFrozen, {1, 0.25f});
    // Rounds add up, 2 + 1 = 3, while the ratio stays at 0.5 and does not drop to the weaker 0.25.
    // Adding zero rounds clears both.
    EXPECT_EQ(std::tuple(buff.rounds, buff.ratio), std::tuple(3, 0.5f));
    pet->addBuffer(GameData::EffectFrozen, {0, 0.75f});
    EXPECT_EQ(std::tuple(buff.rounds, buff.ratio), std::tuple(0, 0.0f));
}

TEST_F(Pets, PictureNamesFallBackWithoutLooping)
{
    // The last two pairs, 20 and 0, lie outside the quality range and get the first frame.
    for (const auto& [quality, frame] : {std::pair{1, 1}, {2, 2}, {4, 2}, {5, 3}, {16, 6}, {19, 7}, {20, 1}, {0, 1}})
        EXPECT_EQ(UserPet::getPinJjPicName(nullptr, quality), "pet&team/pet_pinji0" + std::to_string(frame) + ".png");
    // The cub has no picture here, so the name falls back to the first table row, whose pid loses
    // its dash.
    EXPECT_EQ(UserPet::getPicName(UserPet::kBody, UserPet::create(1)), "Body/p001a.png");
    EXPECT_EQ(UserPet::getPicName(UserPet::kCharacter, nullptr), "xingge/1.png");
    EXPECT_EQ(UserPet::getPicName(4, nullptr, "cub"), "");
}

TEST_F(Pets, APetPictureKeepsItsSheetOnlyWhileItIsShown)
{
    const std::string sheet = GameSys::getAniResDir("pets/p004a.plist");
    Sandbox::current().put(sheet, R"({"texture": "p004a.png", "frames":
        {"Body/p004a.png": {"rect": [0, 0, 8, 8], "slice": [0, 0, 0, 0]}}})");
    ASSERT_TRUE(engine::Image(8, 8).savePng(engine::files::fullPath(GameSys::getAniResDir("pets/p004a.png"))));
    engine::Picture body = engine::pictures::get(UserPet::getPicName(UserPet::kBody, nullptr, "p004a"));
    ASSERT_TRUE(body);
    engine::pictures::purgeUnused();
    EXPECT_TRUE(engine::pictures::isSheetLoaded(sheet));
    // The held picture is what kept the sheet through the first purge. Once it is released, the
    // same call unloads the sheet.
    body = {};
    engine::pictures::purgeUnused();
    EXPECT_FALSE(engine::pictures::isSheetLoaded(sheet));
}

TEST_F(Pets, FightTeamsComeFromTheReplyWithItsIndexesChecked)
{
    const std::string fight = R"(fightinfos {
        self_pet_info { petid: 1 innerid: 5 TeamPose: 2 petmode: '../../x' petHP: 70 pettype: 2 petstar: 6 }
        self_pet_info { innerid: 6 TeamPose: 2000000000 }
        enermy_pet_info { petid: 1 wave: 2 TeamPose: 3 petmode: 'cub' petsize: 2 petquality: 25 petstar: 7 }
        enermy_pet_info { wave: 0 TeamPose: 1 }  enermy_pet_info { wave: 2000000000 }  enermy_pet_info { wave: 1 TeamPose: -1 } })";
    const auto start = [](const std::string& text) {
        // The reply dies when this lambda returns, so the pets must not point into it.
        const auto reply = envelope(text);
        user().createFightTeam(&reply);
    };

    start("ret_raid_fight { IsOK: 0 " + fight + "}");
    ASSERT_THAT(innerIds(user().fight_team), ElementsAre(0, 0, 5));
    // A wave has six places: wave 2 at pose 3 is (2 - 1) * 6 + 3 = 9, so the list has ten entries.
    // The negative and huge positions are dropped before they can size or index it.
    ASSERT_EQ(user().enemy_team.size(), 10u);
    const PetPtr own = user().fight_team[2];
    const PetPtr enemy = user().enemy_team[9];

    start("ret_jjc_challenge { IsOK: 0 " + fight + "}");
    EXPECT_EQ(user().enemy_team[9]->catalogue->power, 5);
    start("ret_raid_fight { IsOK: 0 " + fight + "} ret_active_fight { IsOK: 1 }");
    // One refused section empties both teams, even beside a successful one, so no earlier fight is
    // left over.
    EXPECT_TRUE(user().fight_team.empty() && user().enemy_team.empty());

    // The first fight's pets are still whole.
    const auto& row = *own->catalogue;
    // Star 6 comes from the reply, not from the cub's row with its 2. The pet carries its own
    // altered row, and later fights must not write to it.
    EXPECT_EQ(std::tuple(row.pid, row.type, row.star, row.change_lv, row.pet_type, own->hp),
              std::tuple("p001a", 3, 6, 1, 2, 70));
    // Quality 25 and star 7 are out of range and become 1.
    EXPECT_EQ(std::tuple(enemy->quality, enemy->catalogue->star, enemy->catalogue->power), std::tuple(1, 1, 8));
    EXPECT_FLOAT_EQ(enemy->size_factor, 2.2f);
}

} // namespace
