/*
 * Loads the tables of the real pack while a log sink collects complaints, then follows links from
 * one table into the next. The sink has to be set before the first getInstance() call, because
 * that call loads the tables.
 */
#include "core/GameData.h"
#include "core/GameEphemeral.h"
#include "engine/base/Log.h"

#include <gmock/gmock.h>

using namespace testing;

TEST(RealPack, EveryTableLoadsWithoutAComplaint)
{
    std::vector<std::string> complaints;
    engine::setLogSink([&](std::string_view line) { complaints.emplace_back(line); });
    GameData& data = *GameData::getInstance();
    EXPECT_NE(data.getCutsceneContent(GameData::kFirstLevel), nullptr);
    // The sink writes into a local list, so it must be gone before the test returns.
    engine::setLogSink(nullptr);
    EXPECT_THAT(complaints, IsEmpty());

    // A lookup deep into each family: a key that the rows and their reader spell differently would give 0 here.
    const auto& starter = *data.getPetData("p048a");
    EXPECT_GT(starter.evolution_rows.at(1)->price, 0);
    EXPECT_GT(starter.explode->soul_stone_num, 0);
    EXPECT_GT(data.getSkill(starter.skill_big)->value, 0);
    EXPECT_THAT(data.getYokeSkill(starter.id)->skills.begin()->second.id_list, Not(IsEmpty()));
    EXPECT_NE(data.getItemData(data.getFeedFruitID(GameData::FruitDodge, 1)), nullptr);
    EXPECT_THAT(data.getBadgeData(1, 1)->skill_info.expend, Not(IsEmpty()));
    EXPECT_THAT(data.getLevelLastAward(GameData::kFirstEliteChapter, true).award, Not(IsEmpty()));
    // Both at(0) calls throw on an empty list, so a pet without a map or a map without drops fails
    // here.
    EXPECT_GT(data.getMapLevelData(data.getMaybeShowPetList(31).at(0))->drop.at(0).num, 0);
    EXPECT_GT(data.getPagodaLevelData(1, 1)->end_time, data.getPagodaLevelData(1, 1)->open_time);
    EXPECT_GT(data.getArenaAwardData_rank(1, GameData::ArenaDailyAward).value_or(GameData::S_Data_ArenaAward{}).Num, 0);
    EXPECT_GT(data.getVIPFunction(10)->Buy_normal_Dungeone_Num, 0);
    EXPECT_GT(data.getShopList(100)->Price, 0);
    EXPECT_GT(data.getSignList(30)->Num, 0);
    EXPECT_GT(data.vipShopMap.begin()->second.at(0).cost, 0);
    // Level 2 adds one step of growth to the base hp.
    EXPECT_GT(GameEphemeral("pet_updata.json").getPetData(starter.id, 2, 1, 1).hp, starter.hp);
}
