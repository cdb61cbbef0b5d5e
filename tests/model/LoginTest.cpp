/*
 * Feeds the model login replies written as protobuf text and compares what GameUser and GameData
 * hold afterwards. enterGame applies a reply to the current model, which the tests then read
 * through user(), so several logins in one test work on the same state. Server times are written
 * as offsets from kNow, which makes the expected timers exact numbers. Later tests set timers and
 * event rows by hand and move them with the scheduler or with further messages. Settings are also
 * checked on disk, below the writable root.
 */
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "tests/model/ModelTest.h"
#include "tests/support/Sandbox.h"

#include <fmt/format.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr std::time_t kNow = engine::ManualClock::kDefaultStart;
constexpr std::time_t kDay = engine::kSecondsPerDay;

struct Login : ModelTest {
    // The empty optional matters as much as the text: the settings test uses it to show that a
    // file was not written.
    static std::optional<std::string> written(const std::string& path)
    {
        return engine::files::read(engine::files::writableRoot() + path);
    }
};

TEST_F(Login, TheSnapshotFillsTheModel)
{
    // Recorded before the login, which reports step 1 for the same guide. The checks at the end
    // still read 5, so neither that 1 nor the later 2 may replace the higher step.
    user().finish_gs_step(20, 5);
    // Only the first piece passes through fmt::format and needs doubled braces; the raw string is
    // appended afterwards and keeps single ones.
    enterGame(fmt::format("gameshop_info {{ next_refresh_time: {} }} ", kNow + 90) + R"(
        payment_info { pay_num: 0 vip_level: 1 }  treasure_info { money: 10 diamond: 20 }
        live_info { lp_now: 7 lp_max: 60 }  lottery_free_info { next_diamon_fred_time: 50 }
        activefight_iinfo { activefight_infos { raid_id: 2 fight_times: 3 } }
        itempack_info { pack_info { item_info { id: 3 num: 2 } } }
        chippack_info { pack_info { chip_info { id: 1 num: 3 } } }
        piecepack_info { piece_info { piece_info { id: 2 num: 4 } } }
        badgepack_info { badge_info { id: 1 level: 3 } }
        badgeequipment_info { badges { badge_id { id: 1 } pos: 2 } badges { badge_id { id: 9 } pos: 9 } }
        mail_info { mails { mailid: 1 isread: 0 } }  friend_require_list { list { playerid: 5 } }
        dailymissioni_info { info { missionid: 2 is_complete: 1 } info { missionid: 3 is_complete: 1 } }
        achive_info { info { achiveid: 1 is_complete: 1 } info { achiveid: 0 is_complete: 1 } }
        newerguide_info { completed_guideid { guide_id: 20 guide_step: 1 } completed_guideid { guide_id: 30 guide_step: 65535 } }
        raidprogress_info { lastraid_id: 1003 specialraid_infos { raid_id: 1002 fight_times: 1 } }
        getLP_info { last_getLP_time: 12 }  petchart_info { infos { petid: 2 readed: 1 } }
        mooncard_info { left_days: 3 can_get: 1 }  rmbshop_info { infos { shop_id: 100 buy_times: 1 } })");

    GameUser& u = user();
    const UserPlayer& self = *u.self_player;
    EXPECT_EQ(std::tuple(self.id, self.icon, self.vip_level, self.pet_level_limit), std::tuple(kOwnId, 2, 1, 5));
    EXPECT_EQ(std::tuple(u.money, u.diamond, u.live_point, u.live_point_max), std::tuple(10, 20, 7, 60));
    EXPECT_EQ(std::tuple(u.getFeedNum(3), u.getSoulData(1)->num, u.getPieceData(2)->num), std::tuple(2, 3, 4));
    // The shop time arrives as a point in time, kNow + 90, and is kept as the 90 seconds left. The
    // lottery's 50 and the live point time's 12 are taken over unchanged.
    EXPECT_EQ(std::tuple(u.gameshop_refresh_timer, u.lottery_diamond_timer, u.last_getlp_time), std::tuple(90, 50, 12));
    EXPECT_EQ(std::tuple(u.getPagodaData(2)->times, u.addRaidTimes(1002, -1)->fight_times), std::tuple(3, 2));
    EXPECT_EQ(std::tuple(u.last_raid_level.ID, u.last_highraid_id), std::tuple(1003, 501000));
    // The login holds four completed missions and achievements, among them one with id 0, but just
    // two of them count towards the tip.
    EXPECT_EQ(std::tuple(u.tip_counts[GameUser::kTipMissions], u.tip_counts[GameUser::kTipFriends]), std::tuple(2, 1));
    EXPECT_TRUE(u.first_charge_open && u.has_new_mail && u.mooncard_can_get && u.rmbshop_times[100] == 1);
    // Pet 2 already came with the petchart list, so discovering it again reports nothing new.
    EXPECT_FALSE(u.discoverPet(2));
    EXPECT_NE(GameUser::mTDGAaccount, nullptr);

    // Badge 1 was sent with pos 2 but stands in slot 0: slots fill in order of arrival and
    // badge_pos holds the position of each slot. Badge 9 at position 9 is dropped, so slot 1 stays
    // empty and the unused positions 0, 1 and 3 follow in rising order.
    EXPECT_EQ(self.team_badges[0]->level, 3);
    EXPECT_EQ(self.team_badges[1], nullptr);
    EXPECT_THAT(self.badge_pos, ElementsAre(2, 0, 1, 3));
    std::vector<BadgePtr> all, missing;
    u.getBadgeList(all, missing);
    EXPECT_THAT(missing, ElementsAre(u.getBadgeData(2)));

    u.finish_gs_step(20, 2);
    // 70000 does not fit into 16 bits, and plain truncation would leave 4464. The step has to stay
    // at 65535, which the login had already set. Guide 40 was not reported at all and reads as -1.
    u.finish_gs_step(30, 70000);
    EXPECT_EQ(std::tuple(u.check_gs_step(20), u.check_gs_step(30), u.check_gs_step(40)), std::tuple(5, 0xFFFF, -1));
}

TEST_F(Login, SigningInOpensOnAnotherDayOrMonth)
{
    // An hour back is still the same day, so signing in stays closed. The last row goes back 365
    // days, to the same day and month of the preceding year when no leap day lies between; it is
    // closed too, because the year is not compared. All rows run on one model, so the flag has to
    // be cleared as well as set.
    for (const auto& [last, open] : {std::pair<std::time_t, bool>{-1, true},
                                     {kNow - 3600, false},
                                     {kNow - kDay, true},
                                     {kNow - 28 * kDay, true},
                                     {kNow - 365 * kDay, false}}) {
        enterGame(fmt::format("signin_info {{ last_signed_time: {} }}", last));
        EXPECT_EQ(user().can_sign_today, open) << last;
    }
}

TEST_F(Login, ASettingsVersionIsRecordedOnlyWithItsFiles)
{
    // A reference, so the checks further down see the versions as the second login leaves them.
    const auto& versions = GameData::getInstance()->settingVersion;
    enterGame("client_setting { }");
    EXPECT_FALSE(written("data/data_version.json"));

    // A folder in the file's place makes writing it fail.
    engine::files::createFolders(engine::files::writableRoot() + "data/PVP_shop.json/full");
    enterGame(R"(client_setting {
        youhuihuodong_setting { version: 3 viplibao_single: '[{"sd_id":1,"vip":2}]' }
        qiandao_setting { version: 4 single_setting: 'no json' }
        jjcshop_setting { version: 5 single_setting: '[]' }
        huodong_setting { version: 9 content: 'texts' } })");
    // Version 5 is absent because its file could not be written, and its place stays 0. Version 4
    // is recorded although its content is no JSON: writing the file is what counts, not parsing
    // it.
    EXPECT_THAT(versions, ElementsAre(0, 0, 3, 4, 0, 0, 0, 0, 9));
    EXPECT_EQ(written("data/Daily_check_03.json"), "no json");
    EXPECT_EQ(written("string/huodong_text.json"), "texts");
    EXPECT_FALSE(written("data/Event_LD.json"));
    // The one row of viplibao_single is in memory right after the login, without a restart.
    EXPECT_EQ(GameData::getInstance()->eventAllList.vipAwardList.size(), 1u);
    engine::takeMissingResources();
}

TEST_F(Login, TheClockAddsAPointOnlyWhenItsTimerRunsOut)
{
    GameUser& u = user();
    u.live_point = 149;
    // The live point timer is still 0 here, which means that it is not running, so a whole second
    // adds no point.
    u.running(1);
    EXPECT_EQ(u.live_point, 149);

    // Halves and quarters are exact in binary floating point, so the sums below can be compared
    // with EXPECT_EQ.
    u.live_point_timer = u.lottery_money_timer = u.gameshop_refresh_timer = 0.5f;
    u.visit_times = {2, 0.5f, 2, 0};
    u.gather_times = {0, 0.5f, 2, 0};
    u.jjc_open_countdown = 10;
    engine::scheduler().update(0.75f);
    // The 0.25 seconds beyond the end of the timer count towards the next point: 300 - 0.25 =
    // 299.75. The visit timer does the same with 1800. Visits stay at 2 while gathering goes from
    // 0 to 1.
    EXPECT_EQ(std::tuple(u.live_point, u.live_point_timer), std::tuple(150, 299.75f));
    EXPECT_EQ(std::tuple(u.visit_times.times, u.visit_times.timer, u.gather_times.times), std::tuple(2, 1799.75f, 1));
    // The arena countdown moves only once a full second has gathered. After 0.75 it still shows
    // 10, and after the second update the whole 1.5 is taken off, giving 8.5.
    EXPECT_EQ(u.jjc_open_countdown, 10);

    engine::scheduler().update(0.75f);
    EXPECT_EQ(std::tuple(u.lottery_money_timer, u.gameshop_refresh_timer, u.jjc_open_countdown),
              std::tuple(0, -0.25f, 8.5f));

    // A destroyed model must no longer be reached by the scheduler. The reference u is dead from
    // here on, so the last check calls user() again.
    GameUser::destroyInstance();
    engine::scheduler().update(1);
    EXPECT_EQ(user().live_point_timer, 0);
}

TEST_F(Login, EventListsAndDotsFollowPeriodsAndClaims)
{
    auto& rows = GameData::getInstance()->eventAllList;
    // The last number of a row is the progress it asks for. The first row has ended, the second
    // starts and ends exactly at kNow and so tests that both ends belong to the period, and the
    // third is open.
    rows.zhaoHuanList = {{{{1}, kNow - 9, kNow - 1}, 1}, {{{2}, kNow, kNow}, 5}, {{{3}, kNow, kNow + 9}, 10}};
    rows.miaoShaList = {{{{1}, kNow, kNow + 9}, 0}};
    rows.vipAwardList = {{{1}, 1}, {{2}, 2}};
    const auto progress = [](const std::string& summons) {
        receive("ret_onlineevent_op { IsOK: 0 onlineevnet_info { jinglingmiaosha_info { left_times: 60 } "
                "VIPlibao_info { achive_num: 1 } zhaohuanlibao_info { " +
                summons + " } } }");
        return user().event_tip_counts[UserEvent::kSummonGift];
    };
    // Elements of a braced list are evaluated from left to right, so the three messages arrive in
    // this order. Progress 4 meets only the ended row, 5 meets the second row, and 9 finds that
    // row claimed and the third still asking for 10.
    EXPECT_THAT((std::array{progress("achive_num: 4"), progress("achive_num: 5"),
                            progress("achive_num: 9 get_award_index: 2")}),
                ElementsAre(0, 1, 0));
    EXPECT_EQ(user().event_tip_counts[UserEvent::kVipGift], 1);

    std::vector<EventPtr> bars;
    // A bar of another kind shows up as -1, so a mixed list fails the comparison instead of
    // passing by its length.
    const auto indexes = [&](int kind) {
        user().getEventList(bars, kind);
        std::vector<int> shown;
        shown.reserve(bars.size());
        for (const EventPtr& bar : bars)
            shown.push_back(bar->type == kind ? bar->block().shown_index : -1);
        return shown;
    };
    EXPECT_THAT(indexes(UserEvent::kSummonGift), ElementsAre(0, 1, 2));
    EXPECT_THAT(indexes(UserEvent::kVipGift), ElementsAre(0, 1));
    // bars still holds the two VIP bars here, so an empty result also shows that getEventList
    // clears the list it is given.
    EXPECT_THAT(indexes(UserEvent::kVipShop), IsEmpty());
    EXPECT_THAT(indexes(8), IsEmpty());
    // This kind has to come last, because each call refills bars and the next line reads its first
    // entry. That entry ends 60 seconds from now, as left_times says, and not at the kNow + 9 of
    // its row.
    ASSERT_THAT(indexes(UserEvent::kFlashSale), ElementsAre(0, 1));
    EXPECT_EQ(bars[0]->miaoSha.end_time, kNow + 60);
}

} // namespace
