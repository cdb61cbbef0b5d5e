/*
 * Checks how rows of the pet, skill, badge, item and growth tables become records and numbers.
 * Tables are written with packaged() before the first data() call, because that call loads them.
 * The expected values pin down defaults, links between tables and the cutting of fractions. The
 * last two tests work through GameEphemeral, which is built with one table and takes others by
 * name later.
 */
#include "core/GameEphemeral.h"
#include "tests/core/SmallPack.h"

using namespace testing;

using PetRows = SmallPack;

TEST_F(PetRows, APetTakesItsDefaultsCostsAndLinks)
{
    // Two rows share id 2, and the lookup at 1 below must reach the later one. Its slot 01 has no
    // count, which reads as -1, and the absent slot 02 leaves no entry.
    packaged("evolution_type.json", R"([{"id":2,"class":1,"price":5}, {"id":3,"class":1,"price":6},
        {"id":2,"class":1,"price":7,"up_item_01":4,"up_item_03":9,"up_item_03_num":2}])");
    // Fox has no soul_stone, so this row reaches it by id 1; pet 0 finds no row and keeps a null
    // explode.
    packaged("data_explode.json", R"([{"id":1,"soul_stone":1,"soul_stone_num":8}])");
    packaged("data_pet.json", R"([{"soul_stone":3,"style":9},
        {"pid":"fox","style":5,"cri":1550,"eva":-150,"change_lv":1,"newup_soul":12,"dungeon_3":7,"evolution_type":2,
         "up_item01":4,"up_item01_num":1,"up_item02":4,"up_item02_num":3,"up_item03":5,"egg":2,
         "for_exp":100,"extra":10,"coefficient":1.5}])");
    packaged("pet_need_exp.json", R"([{"exp":10},{"exp":20},{"exp":30}])");

    const auto& bare = *data().getPetData(0);
    EXPECT_THAT((std::array{bare.body, bare.power, bare.up_pet}), ElementsAre(11, 8, -1));
    EXPECT_EQ(bare.style, "insect");
    EXPECT_TRUE(bare.soul_stone.empty() && bare.newup_soul.empty() && bare.evolution_rows.empty() && !bare.explode);

    const auto& fox = *data().getPetData("fox");
    // The id is the row's position. Hundredths are cut toward zero: 1550 gives 15, and -150 gives
    // -1, not -2.
    EXPECT_THAT((std::array{fox.id, fox.cri, fox.eva}), ElementsAre(1, 15, -1));
    EXPECT_EQ(fox.style, "dargon");
    EXPECT_EQ(fox.star_pic, "pet_info_view/petstar_yin.png");
    EXPECT_TRUE(fox.egg);
    EXPECT_THAT(fox.newup_soul, ElementsAre(12));
    EXPECT_THAT(fox.dungeon, ElementsAre(-1, -1, 7, -1, -1, -1));
    // Slots 01 and 02 name the same item, so the later count 3 replaces 1; slot 03 has no count
    // and is dropped.
    EXPECT_THAT(fox.up_item, ElementsAre(Pair(4, 3)));
    EXPECT_THAT(fox.evolution_rows.at(1)->up_item, ElementsAre(Pair(4, -1), Pair(9, 2)));
    EXPECT_EQ(fox.explode->soul_stone_num, 8);

    EXPECT_EQ(data().getNewUpExpData(1, 0), 100);
    // Each level is the one before times coefficient plus extra: 100, then 160, then 160 * 1.5 +
    // 10 = 250. INT_MAX stops at level 3, the number of experience rows.
    EXPECT_EQ(data().getNewUpExpData(1, 3), 250);
    EXPECT_EQ(data().getNewUpExpData(1, INT_MAX), 250);
    EXPECT_EQ(data().getPetData(2), nullptr);
    EXPECT_EQ(data().getPetData(-1), nullptr);
}

TEST_F(PetRows, ExperienceGoesNoHigherThanTheHighestLevelOfTheTables)
{
    packaged("data_pet.json", R"([{"for_exp":1,"extra":1,"coefficient":1.0000001},
        {"for_exp":100,"extra":10,"coefficient":-1}, {"for_exp":100,"coefficient":-1.5}])");
    packaged("pet_need_exp.json", R"([{"exp":10},{"exp":20},{"exp":30}])");
    packaged("data_evolution.json", R"([{"id":1,"lv_max":4}])");
    packaged("data_player.json", R"([{"Exp":5,"PetLv":2},{"Exp":-1,"PetLv":5}])");
    // The largest of three sources counts: 3 experience rows, lv_max 4 and PetLv 5.
    ASSERT_EQ(data().getHighestPetLevel(), 5);

    // Levels 1 to 5 walk as they should; a level that the server sends beyond them counts as level 5. The first
    // pet would climb for some fifty million levels before it settles.
    const int kLevels[] = {1, 2, 3, 4, 5, 6, INT_MAX};
    // Every step is cut to a whole number before the next: for the third pet 225 * -1.5 gives
    // -337, and that gives 505. Carrying the fraction along would end at 506.
    const std::vector<int> kExpected[] = {
        {1, 2, 3, 4, 5, 5, 5}, {100, -90, 100, -90, 100, 100, 100}, {100, -150, 225, -337, 505, 505, 505}};
    for (int pet = 0; pet < 3; ++pet) {
        std::vector<int> exp;
        for (const int level : kLevels)
            exp.push_back(data().getNewUpExpData(pet, level));
        EXPECT_EQ(exp, kExpected[pet]) << pet;
    }
}

TEST_F(PetRows, AValueThatDoesNotFitItsColumnReadsAsTheDefault)
{
    // Each column gets a value of the wrong type or range. The bare 5 is not even an object, yet
    // it still takes up a pet's place, with defaults throughout.
    packaged("data_pet.json", R"([{"body":"7","power":1e30,"up_pet":2.5,"pid":4,"coefficient":1e300,"hp":null}, 5])");
    ASSERT_EQ(data().getPetCount(), 2);
    for (const auto& pet : data().petList) {
        EXPECT_THAT((std::array{pet.body, pet.power, pet.up_pet, pet.hp}), ElementsAre(11, 8, -1, 0));
        EXPECT_EQ(pet.pid, "");
        EXPECT_EQ(pet.coefficient, 0);
    }
}

TEST_F(PetRows, EachPetKeepsItsOwnBondPartners)
{
    packaged("F_Skill.json", R"([{"id":1,"value":1500}])");
    packaged("F_id.json", R"([{"id":3,"pid":30},{"id":3,"pid":-1},{"id":4,"pid":40},{"id":4,"pid":41}])");
    // Pet 2 uses slot 02 and is still found under key 1. Skill 9 of pet 4 has no row, so that pet
    // ends up without skills. In F_id.json the pid -1 adds no partner.
    packaged("F_Pet.json", R"([{"pet_id":1,"f_skill01":1,"pet_01":3}, {"pet_id":2,"f_skill02":1,"pet_02":4},
        {"pet_id":3,"f_skill01":1,"pet_01":0}, {"pet_id":4,"f_skill01":9,"pet_01":3}])");

    EXPECT_THAT(data().getYokeSkill(1)->skills.at(1).id_list, ElementsAre(30));
    EXPECT_THAT(data().getYokeSkill(2)->skills.at(1).id_list, ElementsAre(40, 41));
    EXPECT_THAT(data().getYokeSkill(3)->skills.at(1).id_list, ElementsAre(40, 41));
    EXPECT_THAT(data().getYokeSkill(4)->skills, IsEmpty());
}

TEST_F(PetRows, ASkillTextTakesOnlyItsTwoNumbers)
{
    sandbox.put("string/ch_text.json", R"([{"id":"n","text":"100%d"},{"id":"i","text":"%d%% for %d turns %s"}])");
    packaged("data_skill.json", R"([{"id":7,"name":"n","info":"i","value":15099,"turn":2}])");

    // The value is in hundredths, so 15099 shows as 150. The %s has no number to take and stays as
    // text.
    EXPECT_EQ(data().formatSkillStr(data().getSkill(7), true), "150% for 2 turns %s");
    EXPECT_EQ(data().formatSkillStr(data().getSkill(7), false), "100%d");
    EXPECT_EQ(data().formatSkillStr(data().getSkill(8), true), "");
}

TEST_F(PetRows, PreviewingABadgeLevelLeavesTheOwnedBadgeAlone)
{
    packaged("data_badge.json", R"([{"id":1,"icon":"medal"}])");
    packaged("badge_skill.json", R"([{"id":1,"lv":1,"skill_id":8,"value":500,"up_item01":4,"up_item01_type":3,
        "up_item02":5,"up_item02_type":3,"up_item02_num":2}, {"id":1,"lv":2,"value":900}, {"id":2,"lv":1}])");

    // This pointer is taken before level 2 is looked up: if both levels shared one record, it
    // would read 9 afterwards instead of 5.
    const auto* owned = data().getBadgeData(1, 1);
    EXPECT_EQ(data().getBadgeData(1, 2)->skill_info.skill.value, 9);
    EXPECT_EQ(owned->skill_info.skill.value, 5);
    EXPECT_EQ(owned->skill_info.skill.id, 8);
    EXPECT_EQ(owned->icon, "medal.png");
    EXPECT_THAT(owned->skill_info.expend, ElementsAre(FieldsAre(3, 5, 2)));
    EXPECT_EQ(data().getBadgeData(1, 3), nullptr);
    // Badge 2 has a level row but no row in data_badge.json, and it takes both to make a badge.
    EXPECT_EQ(data().getBadgeData(2, 1), nullptr);
}

TEST_F(PetRows, ItemsPiecesAndSoulsAreFoundByWhatTheyMake)
{
    packaged("data_item.json", R"([{"id":1,"type":2}, {"id":2,"type":3,"icon":"gem"}])");
    packaged("item_piece.json", R"([{"id":1,"item":2,"need":10}])");
    packaged("clip_tiem.json", R"([{"id":1,"pet":6,"need":30}])");

    EXPECT_EQ(data().getItemData(1)->pic, "baoshi/stone_fire_01w.png");
    EXPECT_EQ(data().getItemData(2)->pic, "gem.png");
    EXPECT_THAT(data().getItemData(1)->dungeon, AllOf(SizeIs(6), Each(0)));
    // The argument is the item that the piece makes, not the piece's own id 1.
    EXPECT_THAT(data().getPieceData(2)->dungeon, AllOf(SizeIs(6), Each(-1)));
    EXPECT_EQ(data().getSoulClipNum(6), 30);
    EXPECT_EQ(data().getSoulClipNum(1), 0);
}

TEST_F(PetRows, StatsFollowLevelQualityBreakthroughAndFeeding)
{
    packaged("data_pet.json", R"([{"hp":100,"at":100,"df":10}])");
    packaged("pet_updata.json", R"([{"id":0,"hp":10.5,"at":50,"df":1}])");
    packaged("data_evolution.json", R"([{"id":1,"up_data":1}, {"id":2,"up_data":1.2}])");
    packaged("data_newup.json", R"([{"id":1,"up_data":1}, {"id":2,"up_data":2}])");
    packaged("data_feed.json", R"([{"lv":5,"s1_at_v":150,"s1_df_v":5000,"s1_hp_v":1000}])");
    const GameEphemeral growth("pet_updata.json");

    // The arguments are pet, level, quality and breakthrough. Level 3 adds two steps of growth: hp
    // is (100 + 2 * 10.5) * 1.2 = 145.2, cut to 145.
    EXPECT_THAT(growth.getPetData(0, 3, 2, 1), FieldsAre(145, 240, 14));
    EXPECT_THAT(growth.getPetData(0, 1, 1, 2), FieldsAre(200, 200, 20));
    EXPECT_FLOAT_EQ(growth.getPetData(true, 0, 3, 2, 1).hp, 145.2f);
    EXPECT_EQ(growth.getPetData(false, 0, 3, 2, 1).hp, 145);
    EXPECT_THAT(growth.getPetData(0, 3, 9, 1), FieldsAre(0, 0, 0));
    // The first three numbers stand for at, df and hp. Each picks the feed row with that lv and
    // gains a share in ten-thousandths: at 5 + 200 * 150 / 10000 = 8, hp 5 + 12.1, cut to 17. No
    // row has lv 4, so df gains nothing.
    EXPECT_THAT(growth.getPetFeedData(0, 3, 1, 1, {5, 4, 5, 7, 8}), FieldsAre(8, 4, 17, 7, 8));
    EXPECT_THAT(wholeStats(exactPetStats(GameTables::packaged(), {0, 3, 2, 1})), FieldsAre(145, 240, 14));
}

TEST_F(PetRows, AHolderAnswersOnlyFromTheTablesItLoaded)
{
    packaged("item_pay.json", R"([{"gold":10}, {"star":2,"gold":20}])");
    packaged("pet_pay.json", R"([{"star":2,"gold":50}])");
    packaged("build_item.json", R"([{"star":2,"item":62}])");
    packaged("Plant_setting.json",
             R"([{"Map_type":1,"Item01_id":4}, {"Map_type":2,"Item01_id":5}, {"Map_type":1,"Item01_id":6}])");

    GameEphemeral holder("item_pay.json");
    EXPECT_EQ(holder.getHchengItemGold(1, 1), 10);
    // Kind 2 needs pet_pay.json, which is not loaded yet; the star 2 row of item_pay.json must not
    // answer for it.
    EXPECT_EQ(holder.getHchengItemGold(2, 2), 0);
    for (const char* name : {"pet_pay.json", "build_item.json", "Plant_setting.json"})
        holder.getGameEphemeralData(name);
    EXPECT_EQ(holder.getHchengItemGold(2, 2), 50);
    EXPECT_EQ(holder.getHchengItemGold(3, 2), 0);
    EXPECT_EQ(holder.getHchengItemMaterial(1, 2), 62);
    EXPECT_EQ(holder.getHchengItemMaterial(2, 2), 0);
    // The second number counts rows of the same Map_type from 1, so the type 2 row in between is
    // passed over.
    EXPECT_EQ(holder.getMapInfo(1, 2)->Item01_id, 6);
    EXPECT_EQ(holder.getMapInfo(1, 3), nullptr);
}
