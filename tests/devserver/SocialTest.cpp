/*
 * Tests what players do with one another: friend requests, stamina gifts, mails, chat, profiles
 * and duels. Requests go through ServerClient as a player's would, while the lists and purses are
 * read, and at times set up, directly in the server's world through Player. A Player is a handle,
 * so a copy taken at the start of a test keeps showing the current account. Result codes belong to
 * one request type each; the same number means something else for another.
 */
#include "devserver/Rules.h"
#include "devserver/fight/PendingFight.h"
#include "pb/Envelope.h"
#include "tests/support/ServerClient.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

using clientpackage::clientall;

namespace {

// A reply without a result code becomes -100, a value that no test expects, so comparing with a
// given code fails plainly.
int resultOf(const clientall& reply, int type)
{
    return wire::resultOf(reply, type).value_or(-100);
}

/// Fills a list with the computer players who are no friends yet.
void fillFriends(devserver::Player player, std::size_t count)
{
    // Fills one side only: the others do not get this player in their lists. With too few computer
    // players the list stays shorter than count.
    for (devserver::Player other : player.world().players())
        if (other->isComputer() && player->social.friends.size() < count && other->id != player->id)
            player->social.friends.insert(other->id);
}

TEST(Social, FullListsAreToldApartOnAskingAndOnAnswering)
{
    devserver::Server server;
    ServerClient asker(server), asked(server);
    asker.enter("veteran");
    asked.enter("veteran-2");
    const std::string askHer = fmt::format("req_addfriend {{ friend_playerid: {} }}", asked.player()->id);
    const std::string answerHim =
        fmt::format("req_friendrequire_op {{ require_playered: {} require_op: 1 }}", asker.player()->id);

    // Thirty friends make a list full. Just one of the two lists is full at a time, so each code
    // can be tied to its side: on asking, 2 is the asker's own list and 3 the other's.
    fillFriends(asker.player(), 30);
    EXPECT_EQ(resultOf(asker.ask(askHer), clientall::MSG_REQ_ADDFRIEND), 2);
    asker.player()->social.friends.clear();
    fillFriends(asked.player(), 30);
    EXPECT_EQ(resultOf(asker.ask(askHer), clientall::MSG_REQ_ADDFRIEND), 3);
    asked.player()->social.friends.clear();
    EXPECT_EQ(resultOf(asker.ask(askHer), clientall::MSG_REQ_ADDFRIEND), 0);

    // On answering, 3 is the list of the one who answers and 4 that of the one who asked. The
    // request from above must survive both failed answers, or the last answer would have nothing
    // to accept.
    fillFriends(asked.player(), 30);
    EXPECT_EQ(resultOf(asked.ask(answerHim), clientall::MSG_REQ_FRIENDREQUIRE_OP), 3);
    asked.player()->social.friends.clear();
    fillFriends(asker.player(), 30);
    EXPECT_EQ(resultOf(asked.ask(answerHim), clientall::MSG_REQ_FRIENDREQUIRE_OP), 4);
    asker.player()->social.friends.clear();
    EXPECT_EQ(resultOf(asked.ask(answerHim), clientall::MSG_REQ_FRIENDREQUIRE_OP), 0);
    EXPECT_TRUE(asker.player()->social.friends.contains(asked.player()->id));
    EXPECT_TRUE(asked.player()->social.friends.contains(asker.player()->id));
}

TEST(Social, GiftsGoOnlyToFriendsOnceADayAndAreWorthFiveEach)
{
    devserver::Server server;
    ServerClient client(server);
    client.enter("veteran");
    const devserver::Player player = client.player();
    // Somebody whose gift is waiting, so the same id serves for giving and, further down, for
    // taking.
    const int giver = *player->social.giftsWaiting.begin();
    const int stranger = 1001;
    ASSERT_FALSE(player->social.friends.contains(stranger));

    const auto give = [&](int id) {
        return resultOf(client.ask(fmt::format("req_send_friendlp {{ target_id: {} }}", id)),
                        clientall::MSG_REQ_SEND_FRIENDLP);
    };
    EXPECT_EQ(give(stranger), 1);
    EXPECT_EQ(give(giver), 0);
    // The second gift to the same friend on one day gets the same code as one to a stranger.
    EXPECT_EQ(give(giver), 1);

    // Read after the giving, so the difference is what the taken gift brought.
    const int before = player->stamina.points;
    const std::string take = fmt::format("req_recv_friendlp {{ target_id: {} }}", giver);
    const clientall taken = client.ask(take);
    EXPECT_EQ(resultOf(taken, clientall::MSG_REQ_RECV_FRIENDLP), 0);
    EXPECT_EQ(taken.ret_recv_friendlp().award_tili(), 5);
    EXPECT_EQ(player->stamina.points, before + 5);
    EXPECT_EQ(resultOf(client.ask(take), clientall::MSG_REQ_RECV_FRIENDLP), 1);
}

TEST(Social, ClaimsTakeOnlyTheMailsThatHaveAnAward)
{
    devserver::Server server;
    ServerClient client(server);
    client.enter("veteran");
    const devserver::Player player = client.player();
    ASSERT_EQ(player->mails.size(), 3U);
    const int plain = player->mails.back().id;

    EXPECT_EQ(resultOf(client.ask(fmt::format("req_getmail_award {{ mailid: {} }}", plain)),
                       clientall::MSG_REQ_GETMAIL_AWARD),
              1);
    // One list with two mails that have an award, one without and an id that does not exist. The
    // request succeeds for the first two and passes over the others, although the plain mail alone
    // was refused above. Claimed mails are removed.
    const clientall all = client.ask(fmt::format("req_getmail_award {{ mailid: [1, 2, {}, 99] }}", plain));
    EXPECT_EQ(resultOf(all, clientall::MSG_REQ_GETMAIL_AWARD), 0);
    EXPECT_THAT(all.ret_getmail_award().mailid(), testing::ElementsAre(1, 2));
    EXPECT_EQ(all.ret_getmail_award().result().money(), 5000);
    ASSERT_EQ(player->mails.size(), 1U);
    EXPECT_EQ(player->mails.front().id, plain);
}

TEST(Social, TextsAreCountedInCharacters)
{
    devserver::Server server;
    ServerClient client(server);
    client.enter("veteran");
    const int friendId = *client.player()->social.friends.begin();
    const auto line = [&](const std::string& text) {
        return resultOf(
            client.ask(fmt::format("req_friend_chat {{ friend_playerid: {} chat_info: '{}' }}", friendId, text)),
            clientall::MSG_REQ_FRIEND_CHAT);
    };
    // Each of these characters takes three bytes in UTF-8, so the text is 240 bytes long but 80
    // characters. One more character is too many, even a single byte.
    std::string eighty;
    for (int n = 0; n < 80; ++n)
        eighty += "好";
    EXPECT_EQ(line(eighty), 0);
    EXPECT_NE(line(eighty + "!"), 0);
    EXPECT_NE(line(""), 0);

    // Set as a field rather than written as text, so percent signs and raw bytes need no escaping.
    const auto intro = [&](const std::string& text) {
        clientall request;
        request.mutable__req_update_playerintro()->set_new_playerintro(text);
        return resultOf(client.ask(request), clientall::MSG_REQ_UPDATE_PLAYERINTRO);
    };
    // substr counts bytes: 150 of them are 50 whole characters, which is the limit, and 153 are
    // 51.
    EXPECT_EQ(intro(eighty.substr(0, std::size_t{50} * 3)), 0);
    EXPECT_NE(intro(eighty.substr(0, std::size_t{51} * 3)), 0);
    EXPECT_EQ(intro("%s %n \xff"), 0);
    // The byte that is not valid UTF-8 is kept as sent, neither dropped nor replaced.
    EXPECT_EQ(client.player()->intro, "%s %n \xff");
}

TEST(Social, ThePackagedMapCharactersHaveProfilesButTakeNoRequests)
{
    devserver::Server server;
    ServerClient client(server);
    client.enter("rookie");
    const auto lookUp = [&](int id) {
        return client.ask(fmt::format("req_otherplayer_info {{ otherplayer_playerid: {} }}", id));
    };

    const clientall juniper = lookUp(-3);
    ASSERT_EQ(resultOf(juniper, clientall::MSG_REQ_OTHERPLAYER_INFO), 0);
    const auto& info = juniper.ret_otherplayer_info().info();
    EXPECT_EQ(std::tuple(info.playerid(), info.playerdname(), info.playersex(), info.playerlevel()),
              std::tuple(-3, "Juniper", 0, 12));
    EXPECT_EQ(info.playerintro(), "The berries by the river are nearly ripe.");
    const auto& team = info.team_info().team_member();
    ASSERT_EQ(team.size(), 3);
    // Positions count from 0, so the third member stands at 2.
    EXPECT_EQ(team[2].pos(), 2);
    EXPECT_EQ(team[2].petinfo().pet_info().petid(), devserver::tables().getPetData("p028a")->id);
    EXPECT_EQ(team[2].petinfo().pet_info().level(), 9);

    // The first character stands for the player and is nobody; nor is an id that the file lacks.
    for (const int nobody : {0, -99})
        EXPECT_EQ(resultOf(lookUp(nobody), clientall::MSG_REQ_OTHERPLAYER_INFO), 1);
    // An id that has a profile is still nobody to befriend or to fight, and both requests answer
    // 1.
    EXPECT_EQ(resultOf(client.ask("req_addfriend { friend_playerid: -3 }"), clientall::MSG_REQ_ADDFRIEND), 1);
    EXPECT_EQ(resultOf(client.ask("req_friend_pk { friend_playerid: -3 }"), clientall::MSG_REQ_FRIENDPK), 1);
    EXPECT_TRUE(client.player()->social.friends.empty());
}

TEST(Social, AWonFriendDuelPaysASmallPurseAndALostOneNothing)
{
    devserver::Server server;
    ServerClient client(server);
    client.enter("veteran");
    const devserver::Player player = client.player();
    int wins = 0;
    for (const devserver::Player other : server.world().players()) {
        if (!other->isComputer() || other->team.empty())
            continue;
        const auto duel = client.ask(fmt::format("req_friend_pk {{ friend_playerid: {} }}", other->id));
        ASSERT_EQ(resultOf(duel, clientall::MSG_REQ_FRIENDPK), 0);
        // The server has decided the duel by the time it answers the request, so the outcome is
        // read here, before the settlement that pays for it.
        const bool won = server.world().pendingFightOf(player->id)->outcome.won;
        const int gold = player->gold;
        const auto settled = client.ask("req_fight_settle {}").ret_fight_settle().result();
        // A win against a level 10 player pays 30 + 4 * 10 = 70 gold.
        const int purse = won ? 30 + 4 * other->level : 0;
        EXPECT_EQ(settled.award().money(), purse) << other->name;
        EXPECT_EQ(player->gold, gold + purse);
        EXPECT_EQ(settled.player_exp() > 0, won);
        EXPECT_EQ(settled.pet_exp() > 0, won);
        wins += won ? 1 : 0;
    }
    // Without a single win the loop would have checked nothing but empty purses.
    EXPECT_GT(wins, 0) << "the veteran beats some of the computer players";
}

} // namespace
