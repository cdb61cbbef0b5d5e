/*
 * Checks how price, award, shop and event tables are read from packaged JSON and replaced by
 * server copies in the writable folder. The tests put their first packaged files in place before
 * they call data(). A later server copy is picked up by setLocaJson() or by a new GameData.
 */
#include "tests/core/SmallPack.h"

using namespace testing;

using Offers = SmallPack;

TEST_F(Offers, PricesGoByOrdinalOrByPosition)
{
    for (const char* name : {"Buy_town.json", "Buy_Plant.json", "Buy_saodang.json", "Buy_Stamina.json"})
        packaged(name, R"([{"Buy_num":2,"Price":30}, {"Buy_num":1,"Price":10}])");

    EXPECT_EQ(data().getBuyPagodaPrice(0), 10);
    // Ordinal 0 means Buy_num 1, so adding one to INT_MAX would overflow; the answer has to be 0.
    EXPECT_EQ(data().getBuyPagodaPrice(INT_MAX), 0);
    EXPECT_EQ(data().getBuyGatherPrice(0), 30);
    EXPECT_EQ(data().getlpPrice(-1), 0);
    EXPECT_EQ(data().lpPriceList[0].row_count, 2);
    EXPECT_EQ(data().getbuyCouponData(1), 10);
}

TEST_F(Offers, TheArenaOverviewTakesTheLastRowOfEachBandOnce)
{
    packaged("Rank_reward.json", R"([{"PVP_index":1,"Id":1,"Start_rank":1,"End_rank":3},
        {"PVP_index":1,"Id":2,"Start_rank":1,"End_rank":3}, {"PVP_index":2,"Id":3}, {"PVP_index":3,"Id":4}])");
    const auto overview = [] {
        std::vector<GameData::S_Data_ArenaAward> rows;
        data().getArenaAwardList(rows);
        return column(rows, &GameData::S_Data_ArenaAward::Id);
    };
    EXPECT_THAT(overview(), ElementsAre(2, 3, 4));
    // Both rows of band 1 cover ranks 1 to 3; rank 3 finds the first of them, rank 4 none.
    EXPECT_EQ(data().getArenaAwardData_rank(3, 0).value_or(GameData::S_Data_ArenaAward{}).Id, 1);
    EXPECT_FALSE(data().getArenaAwardData_rank(4, 0));
    EXPECT_THAT(data().getArenaAwardData(1, 0, false), SizeIs(2));
    EXPECT_THAT(data().getArenaAwardData(1, 2, false), IsEmpty());

    writable("data/Rank_reward.json", R"([{"PVP_index":1,"Id":1}, {"PVP_index":2,"Id":2}, {"PVP_index":1,"Id":3}])");
    data().setLocaJson();
    // Band 1 comes back after band 2 but is listed once, with the row that ends its first run: Id
    // 1, not 3.
    EXPECT_THAT(overview(), ElementsAre(1, 2));
}

TEST_F(Offers, OnlyAServerCopyWithRowsReplacesATable)
{
    packaged("PVP_shop.json", R"([{"Shop_id":1},{"Shop_id":2}])");
    packaged("Daily_check_04.json", R"([{"Num":4}])");
    EXPECT_EQ(data().getSignList(0)->Num, 4);

    // The last text breaks off in its second row, and its complete first row must not be used
    // either.
    for (const char* useless : {"", "[]", "{}", R"([{"Shop_id":7},{"Sho)"}) {
        writable("data/PVP_shop.json", useless);
        data().setLocaJson();
        EXPECT_THAT(data().honourShopMap, SizeIs(2)) << useless;
    }

    writable("data/PVP_shop.json", R"([{"Shop_id":7}])");
    writable("data/Daily_check_03.json", R"([{"Num":3}])");
    writable("data/Daily_rank_reward.json", R"([{"Num":1}])");
    // A new GameData reads the server copies without setLocaJson(), while the tables of the pack
    // keep their two shop rows.
    const GameData restarted;
    EXPECT_THAT(restarted.honourShopMap, ElementsAre(Key(7)));
    EXPECT_EQ(restarted.getSignList(0)->Num, 3);
    EXPECT_THAT(restarted.dailyArenaAwardList, IsEmpty());
    EXPECT_THAT(GameTables::packaged().honourShopMap, SizeIs(2));

    writable("data/Daily_check_03.json", "[]");
    packaged("Daily_check_03.json", R"([{"Num":5}])");
    EXPECT_EQ(GameData().getSignList(0)->Num, 5) << "the pack's calendar of this month comes before April's";
}

TEST_F(Offers, EventRowsAreListedOncePerPeriod)
{
    packaged("Event_LC.json", R"([{"id":4,"sd_id":1,"pay_num":60,"type_01":1,"item_num_01":500,
        "type_02":3,"item_id_02":40,"item_num_02":2,"type_03":6,"item_num_03":1}, {"id":4,"sd_id":2}, {"id":5}])");
    packaged("LC_time.json", R"([{"award_id":4,"begin_year":2025,"begin_month":3,"begin_day":12,"begin_time":10},
        {"award_id":9}, {"award_id":4,"begin_year":2026}])");
    packaged("Event_MS.json", R"([{"type":1,"number":9}, {"type":5,"Pet_id":3,"number":1,"cost":80}])");
    packaged("MS_time.json", "[{}]");

    const auto& recharge = data().eventAllList.leiChongList;
    const auto listed = [&] { return column(recharge, &GameData::S_Data_EventAllList::Reward::sd_id); };
    // Award 4 has two periods, so its rows 1 and 2 appear twice. Id 5 has no period and award 9
    // has no rows, so neither shows up.
    ASSERT_THAT(listed(), ElementsAre(1, 2, 1, 2));
    EXPECT_EQ(recharge[0].begin, engine::ManualClock::kDefaultStart);
    EXPECT_GT(recharge[2].begin, recharge[0].begin);
    // Type 1 counts as gold and type 3 becomes an item, given as number and id; type 6 adds no
    // item.
    EXPECT_EQ(recharge[0].gold, 500);
    EXPECT_THAT(recharge[0].items, ElementsAre(FieldsAre(2, 40)));
    ASSERT_THAT(data().eventAllList.miaoShaList, SizeIs(1));
    EXPECT_THAT(data().eventAllList.miaoShaList[0].pets, ElementsAre(FieldsAre(1, 3)));

    writable("data/Event_LC.json", R"([{"id":4,"sd_id":7}])");
    data().setLocaJson();
    EXPECT_THAT(listed(), ElementsAre(1, 2, 1, 2)) << "new rows wait for their time file";
    writable("data/LC_time.json", R"([{"award_id":4}])");
    data().setLocaJson();
    EXPECT_THAT(listed(), ElementsAre(7));
}

TEST_F(Offers, AnEmptySensitiveWordRejectsNothing)
{
    packaged("bug_text.json", R"([{"text":""}, {}, {"text":"bad"}])");
    // Only the capital sets the start of this text apart from "bad", so the search heeds case; the
    // next line finds the word inside another.
    EXPECT_FALSE(data().gethasSensitiveString("Badger"));
    EXPECT_TRUE(data().gethasSensitiveString("a badger"));
}
