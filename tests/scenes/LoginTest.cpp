/*
 * Checks the pieces around the login that need no scene: the role report, the saved server list,
 * the choice of server, the version number and the handling of a bill reply. Most are called
 * directly with odd or empty input. Files and shared game state stand in for the outside world
 * where a function reads or writes them.
 */
#include "core/ClientVersion.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "model/GameUser.h"
#include "pb/client.pb.h"
#include "platform/Analytics.h"
#include "scenes/login/ChannelLogin.h"
#include "scenes/login/ServerData.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

TEST(Login, TheRoleReportStaysJsonWhateverTheNames)
{
    EXPECT_EQ(roleReport(3, 1001, "Ann", "S1"),
              R"({"roleLevel":3,"roleId":"1001","roleName":"Ann","zoneId":1,"zoneName":"S1 "})");

    // The name holds quotes, a backslash and a percent sign. It has to come back whole from the
    // parsed report, so it can neither add a second roleLevel nor act as a format.
    const std::string name = R"(x","roleLevel":99,"y":"\%s)";
    const engine::JsonDocument report(roleReport(3, 1001, name, "\""));
    EXPECT_EQ(report.root()["roleName"].asString(), name);
}

TEST(Login, TheServerListSurvivesOddNamesAndAnEmptyReply)
{
    EXPECT_TRUE(savedServers().empty());
    SeverSave({{.name = "<A & \"B\">", .ip = "10.0.0.1", .port = 7, .state = 5}, {.name = "Second"}});
    // An empty list must not wipe the saved one: both servers are still there below.
    SeverSave({});

    const auto servers = savedServers();
    ASSERT_EQ(servers.size(), 2u);
    EXPECT_EQ(servers[0].name, "<A & \"B\">");
    EXPECT_EQ(servers[0].ip, "10.0.0.1");
    EXPECT_EQ(servers[0].port, 7);
    EXPECT_EQ(servers[0].state, 5);
}

TEST(Login, TheLastEnteredServerIsChosenByItsExactNameOrElseTheLastOfTheList)
{
    const std::vector<S_LOGIN_SERVER> servers{{.name = "Misty"}, {.name = "Pebble"}, {.name = "Clover"}};
    // The comparison minds case and trailing spaces, so "pebble" and "Pebble " both fall through
    // to the last server.
    const std::pair<std::string, std::string> cases[] = {
        {"Pebble", "Pebble"}, {"pebble", "Clover"}, {"", "Clover"}, {"Pebble ", "Clover"}};
    for (const auto& [saved, chosen] : cases)
        EXPECT_EQ(preselected(servers, saved).value_or(S_LOGIN_SERVER{}).name, chosen) << saved;
    EXPECT_FALSE(preselected({}, "Pebble"));
}

TEST(Login, TheVersionComesFromTheLastEntryAndAMissingNumberIsNought)
{
    Sandbox::current().useEmptyPack();
    Sandbox::current().put("data/versions.xml", R"(<Versions>
        <Version Title="9" LargeTitle="9" MediuTitle="9" SmailTitle="9"/>
        <Version Title="1" LargeTitle="0" MediuTitle="3"/></Versions>)");
    // The entry of nines is passed over, and the absent SmailTitle gives the final 0.
    EXPECT_EQ(getVersionNumber(), "1.0.3.0");
    Sandbox::current().put("data/versions.xml", "<Versions/>");
    EXPECT_EQ(getVersionNumber(), "0.0.0.0");
}

TEST(Login, OnlyAnAcceptedBillCountsAsBought)
{
    QuvoSdk::s_shop_id = 4;
    GameUser::TalkingOrderId = "order-17";
    const auto reported = [] { return engine::files::read(TDCCGameAnalytics::logPath()).value_or(""); };

    clientpackage::clientall reply;
    // This reply says nothing about a bill, so it must not pass for an accepted one, whose isok is
    // 0.
    onBillUpdated(reply);
    reply.mutable_ret_update_billinfo()->set_isok(1);
    onBillUpdated(reply);
    EXPECT_TRUE(GameUser::getInstance()->rmbshop_times.empty());
    EXPECT_EQ(reported(), "");

    reply.mutable_ret_update_billinfo()->set_isok(0);
    onBillUpdated(reply);
    // The purchase is counted under the shop id set above.
    EXPECT_EQ(GameUser::getInstance()->rmbshop_times[4], 1);
    EXPECT_THAT(reported(), testing::HasSubstr("order-17"));
}
