/*
 * Sends server messages to the model and checks what it accepts, ignores or corrects. Most tests
 * pass message text through receive, which applies it to the current GameUser; where the client
 * asks first, nextRequest takes its request and answer replies to it. The last test goes the whole
 * way instead, from a loopback socket through GameMsg to the model. Two tests use generated input
 * and start from fixed seeds, so a failure can be repeated.
 */
#include "engine/base/Log.h"
#include "model/ModelDialogs.h"
#include "net/GameMsg.h"
#include "net/Send.h"
#include "net/TCPSocketManager.h"
#include "tests/model/ModelTest.h"

#include <random>

using namespace google::protobuf;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Incoming = ModelTest;

TEST_F(Incoming, RefusalsAndRepliesWithoutTheirPayloadChangeNothing)
{
    int prompts = 0;
    ModelDialogs::installed().prompt = [&](const std::string& id) { prompts += id == "tips_30"; };
    // Gives each watched field a value of its own first. A bad reply that cleared a list or reset
    // a number would go unnoticed on an untouched model.
    receive(R"(_ret_jjc_rank_info { IsOK: 0 infos { rank: 1 } }  ret_jjc_challist { IsOK: 0 list_info { rank: 2 } }
               push_current_money { info: 9 }  ret_signin { IsOK: 0 signed_day: 4 }  push_newmail { }
               ret_get_gameshop_info { IsOK: 0 info { shop_items { shop_id: 1 } } }  ret_savepayment { IsOK: 0 })");

    // The replies share one model, so whatever one of them changes also fails the rows after it.
    // They cover a refusal, an accepted reply without its payload and one without IsOK, which must
    // not pass as success. The last one is accepted and carries money: 500, yet money has to stay
    // at 9.
    for (const char* text : {
             "ret_buy_lp { IsOK: 1 lp_info { lp_now: 1 } }",
             "ret_buy_lp { IsOK: 0 }",
             "ret_buy_lp { lp_info { lp_now: 1 } }",
             "push_costlivepoint { }",
             "ret_item_compound { IsOK: 5 item_result { id: 1 num: 1 } }",
             "ret_item_compound { IsOK: 0 }",
             "ret_mail_detail { IsOK: 1 detail { mailid: 3 } }",
             "ret_mail_detail { IsOK: 0 }",
             "ret_mailbox_info { IsOK: 0 }",
             "_ret_jjc_rank_info { IsOK: 1 } ret_jjc_challist { IsOK: 1 }",
             "ret_savepayment { IsOK: 1 }",
             "ret_signin { IsOK: 0 } push_current_money { } ret_refresh_gameshop { IsOK: 0 }",
             "ret_pet_compound { IsOK: 0 } ret_visit_map { IsOK: 0 }",
             "ret_buy_money { IsOK: 0 treasure_info { money: 500 } }",
         }) {
        SCOPED_TRACE(text);
        receive(text);
        const GameUser& u = user();
        EXPECT_EQ(std::tuple(u.live_point, u.money, u.signed_days, u.has_new_mail, prompts),
                  std::tuple(150, 9, 4, true, 1));
        // Item 0 is looked up as well because a missing item_result reads as id 0 in protobuf and
        // could be stored under that number.
        EXPECT_TRUE(!u.getItemData(0) && !u.getItemData(1) && u.mails.empty() && u.pets.empty() && u.map_grids.empty());
        EXPECT_TRUE(u.jjc_ranks.size() == 1 && u.jjc_challenges.size() == 1 && u.store_list.size() == 1);
    }
}

TEST_F(Incoming, AwardsAddWhileUsePushesSetAndOneEnvelopeAppliesInOrder)
{
    receive(R"(push_getaward { award { money: 5 items { id: 1 num: 4 } items { id: 2 num: 4 } items { id: 4 num: 1 }
        items { id: -1 num: 1 } chips { id: 1 num: 10 } pieces { id: 2 num: 5 } badges { id: 1 level: 2 } } })");
    // The award names 5 money, but the model does not add it here.
    EXPECT_EQ(user().money, 0);
    EXPECT_TRUE(GameData::pack_prompt && user().getPieceData(2)->enough);
    const BadgePtr badge = user().getBadgeData(1);
    // getUpBadge describes the next level, 3, while the owned badge and its catalogue entry stay
    // at 2.
    EXPECT_EQ(UserBadge::getUpBadge(badge)->catalogue->skill_info.lv, 3);
    EXPECT_EQ(badge->catalogue->skill_info.lv, 2);

    std::vector<ModelDialogs::Item> shown;
    // Keeps the items of the latest call, which further down must be the replacement's 100.
    ModelDialogs::installed().itemReward = [&](const auto& items) { shown = items; };
    user().select_full = true;
    // The parts are applied in the model's order and not as written here. Item 1 starts at 4, the
    // use push sets it to 1, and the award and the badge change add 10 and 100, which gives 111.
    // Applying the award before the use would end at 101.
    receive(R"(push_getaward { award { items { id: 1 num: 10 } } }
               push_self_item_use { used_item { id: 1 num: 1 } used_item { id: 3 num: 9 } }
               push_self_chip_use { used_chip { id: 1 num: 2 } }
               push_badge_change { replace_item { id: 1 num: 100 } }
               ret_upquality_pet { IsOK: 0 cost_item { item_info { id: 2 num: 0 } } })");
    EXPECT_EQ(user().getFeedNum(1), 111);
    EXPECT_EQ(user().getSoulData(1)->num, 2);
    // Item 2 is removed when its count is set to 0. Item 3 was not owned, and a use push does not
    // create it.
    EXPECT_TRUE(!user().getItemData(2) && !user().getItemData(3) && !user().select_full);
    EXPECT_TRUE(shown.size() == 1 && shown[0].num == 100);
}

TEST_F(Incoming, PushesWaitInTheirShowingOrderAndBehindAGuide)
{
    enterGame();
    // The new live points may exceed the new maximum, 160 against 152, and are kept as sent.
    receive("push_player_levelup { level_now: 2 livepoint_info { lp_now: 160 lp_max: 152 } } push_announce { content: "
            "'a' }");
    receive("push_complete_raid { } req_newer_loginaward { } push_announce { content: 'b' }");
    receive("push_announce { }");
    EXPECT_EQ(user().announce_text, "");
    // levelup_before has to be taken before the push is applied, otherwise the old level 1 and the
    // 150 points would be lost.
    EXPECT_EQ(std::tuple(user().levelup_before.level, user().levelup_before.live_point, user().live_point,
                         user().self_player->level, user().self_player->pet_level_limit),
              std::tuple(1, 150, 160, 2, 6));

    // A running guide holds the pushes back without dropping them: all six come out once it ends.
    user().guide_running = true;
    EXPECT_FALSE(user().takePush());
    user().guide_running = false;
    std::vector<std::string> order;
    while (const auto push = user().takePush())
        order.push_back(std::to_string(push->kind) + push->msg->push_announce().content());
    // The digit is the push's kind and the letter the announcement from its envelope, so each push
    // must still reach the message it came with. Kind 2 comes first, in order of arrival, and the
    // level-up goes last although it arrived first.
    EXPECT_THAT(order, ElementsAre("2a", "2b", "2", "3b", "4b", "0a"));
}

TEST_F(Incoming, ArenaCoolDownAndVipAllowances)
{
    enterGame("rift_info { challenge_times { rift_id: 1 times: 2 } }");
    receive("ret_jjc_info { IsOK: 0 jjc_info { challenge_times: 3 challenge_cd: 120 } }");
    EXPECT_EQ(user().jjc_challenge_cd, 180);
    EXPECT_EQ(user().jjc_open_countdown, 11 * 3600); // from 10:00 to twelve hours after 9:00
    // The same challenge_cd of 120 that gave 180 above gives 0 when challenge_times is 0.
    receive("ret_jjc_info { IsOK: 0 jjc_info { challenge_times: 0 challenge_cd: 120 } }");
    EXPECT_EQ(user().jjc_challenge_cd, 0);

    // The request is already waiting although this test did not ask for it; the messages before it
    // caused it.
    ASSERT_TRUE(nextRequest().has_req_get_dailyraid_info());
    answer("ret_get_dailyraid_info { IsOK: 1 rift_info { challenge_times { rift_id: 4 times: 1 } } }");
    receive("push_charge_success { payment_info { pay_num: 60 vip_level: 1 } }");
    EXPECT_EQ(std::tuple(user().getDayLeveltimes(4), user().getRiftData(1)->times, user().self_player->pay_num),
              std::tuple(3, 0, 60));
}

TEST_F(Incoming, FriendsKeepTheirLeadersStarsAndNeverTouchTheOwnRecord)
{
    enterGame("pet_info { team_info { teams { team_member { petinfo " + petText(3, 1) + "} } } }");
    // Takes away the request that the login leaves behind, so the next one read is the answer to
    // the push.
    nextRequest();
    receive("push_friendrequire_op { requires_op: 1 }");
    ASSERT_TRUE(nextRequest().has_req_friendlist());
    // The own id 100 appears as a friend under another name and has to be left out. Player 44 sent
    // live points but is no friend, so he is missing from that list, which otherwise keeps the
    // order of the message.
    answer(R"(ret_friendlist {
        friend_list { list { playerid: 2 leader_pet { petid: 1 level: 9 star: 6 quality: 4 } } list { playerid: 1 }
                      list { playerid: 100 playername: 'Impostor' leader_pet { petid: 2 } } }
        friend_require_list { list { playerid: 5 } }
        sendedlp_friend_list { list: 1 }  recvlp_friend_list { list: [2, 44, 1] } })");

    std::vector<PlayerPtr> friends, asking, toSend, toTake;
    user().getFriendList(friends, true);
    user().getFriendList(asking, false);
    user().getSendLPlist(toSend);
    user().getRecvLPlist(toTake);
    EXPECT_THAT(ids(friends), ElementsAre(1, 2));
    EXPECT_THAT(ids(asking), ElementsAre(5));
    // Player 1 has already been sent live points, which leaves only player 2.
    EXPECT_THAT(ids(toSend), ElementsAre(2));
    EXPECT_THAT(ids(toTake), ElementsAre(2, 1));
    EXPECT_EQ(user().tip_counts[GameUser::kTipFriends], 1);

    // The friend's leader and the own pet are of the same kind. The friend's six stars must not
    // reach the catalogue entry that the own pet reads, which still says 2.
    EXPECT_EQ(user().getPlayerData(2)->team[0]->catalogue->star, 6);
    EXPECT_EQ(user().getPetData(3)->catalogue->star, 2);
    // The team slot and the pet list share one record, so a change to the pet shows in both.
    EXPECT_EQ(user().self_player->team[0], user().getPetData(3));
    EXPECT_EQ(user().self_player->name, "Ann");
}

TEST_F(Incoming, PositionsAndChannelsOutOfRangeAreMadeSafe)
{
    std::string members;
    // Six positions are read and the seventh member's 2 is ignored. 3, 0, 5 and 1 are kept, while
    // 99 and -1 get the lowest free places, 2 and then 4. The result is 3, 2, 4, 0, 5, 1, although
    // the team itself holds five members.
    for (int pos : {3, 99, -1, 0, 5, 1, 2})
        members += "team_member { pos: " + std::to_string(pos) + " petinfo " + petText(1, 1) + "} ";
    receive("ret_otherplayer_info { IsOK: 0 info { playerid: 2 team_info { " + members + "} } }");
    EXPECT_EQ(user().getPlayerData(2)->team.size(), 5u);
    EXPECT_THAT(user().getPlayerData(2)->team_pos, ElementsAre(3, 2, 4, 0, 5, 1));

    // There are three lists, so 2 is the last valid index. The messages for -1 and 3 are dropped.
    for (int channel : {-1, 2, 3})
        receive("push_chatinfo { chat_type: " + std::to_string(channel) + " }");
    EXPECT_THAT(user().chat_lists, ElementsAre(IsEmpty(), IsEmpty(), testing::SizeIs(1)));
}

// Members stand in their slots in the order they come; one of kind 0 leaves its slot empty.
TEST_F(Incoming, AnotherPlayersMemberOfKindZeroIsAnEmptySlot)
{
    receive(fmt::format("ret_otherplayer_info {{ IsOK: 0 info {{ playerid: 2 team_info {{ team_member {{ petinfo {} }} "
                        "team_member {{ petinfo {} }} team_member {{ petinfo {} }} }} }} }}",
                        petText(1, 1), petText(2, 0), petText(3, 3)));
    const auto& team = user().getPlayerData(2)->team;
    // Stops the test before the next line dereferences the two pets.
    ASSERT_TRUE(team[0] && team[2]);
    EXPECT_EQ(std::tuple(team[0]->catalogue->id, team[1], team[2]->catalogue->id), std::tuple(1, nullptr, 3));
}

TEST_F(Incoming, ATeamHoldsEachPetOnceAndEachPlaceOnce)
{
    // The first pet takes place 2, the second wants it as well, 17, -4 and 9 are out of range, and
    // pet 101 comes twice.
    constexpr std::pair<int, int> kPetsAndPlaces[] = {{101, 2}, {102, 2}, {103, 17}, {101, -4}, {104, 9}};
    std::string members;
    for (const auto& [pet, pos] : kPetsAndPlaces)
        members += fmt::format("team_member {{ pos: {} petinfo {} }} ", pos, petText(pet, 1));
    enterGame("pet_info { team_info { teams { " + members + "} } }");
    // The repeated pet leaves its slot empty instead of moving the others up, so 104 stays in slot
    // 4.
    EXPECT_THAT(innerIds(user().self_player->team), ElementsAre(101, 102, 103, 0, 104, 0));
    // Only the 2 of slot 0 is kept. The other slots receive the free places 0, 1, 3, 4 and 5 in
    // turn, so each place occurs once even where a slot is empty.
    EXPECT_THAT(user().self_player->team_pos, ElementsAre(2, 0, 1, 3, 4, 5));
    // The fight team is sorted by place: place 0 belongs to slot 1 and so to pet 102, place 1 to
    // 103 and place 2 to 101.
    EXPECT_THAT(innerIds(user().getFightTeam(false)), ElementsAre(102, 103, 101, 0, 104, 0));
}

TEST_F(Incoming, TheOwnProfileLeavesTheOwnTeamAndPetsAlone)
{
    enterGame("pet_info { all_pets { all_pets " + petText(3, 1) + "} team_info { teams { team_member { petinfo " +
              petText(3, 1) + "} } } }");
    const PetPtr own = user().getPetData(3);
    ASSERT_TRUE(own);
    // Copied as a number, because own is the very record that a wrong update would change.
    const int level = own->level;
    // The profile shows pet 3 with another kind and level 40, and adds a pet 8. Neither may reach
    // the player's own data, which comes from the login.
    receive(
        fmt::format("ret_otherplayer_info {{ IsOK: 0 info {{ playerid: {} team_info {{ team_member {{ petinfo {} }} "
                    "team_member {{ petinfo {} }} }} }} }}",
                    kOwnId, petText(3, 3, "level: 40"), petText(8, 1)));
    EXPECT_EQ(user().pets.size(), 1u);
    EXPECT_EQ(user().getPetData(3), own);
    EXPECT_EQ(std::tuple(own->catalogue->id, own->level), std::tuple(1, level));
    EXPECT_EQ(user().self_player->team[0], own);
    EXPECT_EQ(user().self_player->team[1], nullptr);
}

TEST_F(Incoming, AMailsDetailCompletesItAndRecordsOutliveTheModel)
{
    receive(R"(ret_mailbox_info { IsOK: 0 info { mails { mailid: 4 have_award: 1 } mails { mailid: 2 } } }
               _ret_jjc_rank_info { IsOK: 0 infos { rank: 1 playername: 'Bo' } }
               ret_get_gameshop_info { IsOK: 0 info { shop_items { shop_info { money: 3 } } } })");
    const MailPtr mail = user().getMailData(4);
    const JJCPtr row = user().jjc_ranks[1];
    const StorePtr offer = user().store_list[0];
    receive(R"(ret_mail_detail { IsOK: 0 detail { mailid: 4 content: 'Hi' award { exp: 1 diamond: 2 money: 3 honour: 4
               pets { petid: 2 } pieces { id: 2 num: 6 } badges { id: 1 level: 3 } } } })");
    // Mail 2 has neither an award nor a detail and is not listed.
    EXPECT_THAT(user().getAllMailID(), ElementsAre(4));

    // The three records are held by shared pointers and must not depend on the model or on the
    // messages they were read from. current() returns null now, whereas user() would provide a new
    // model.
    GameUser::destroyInstance();
    EXPECT_EQ(GameUser::current(), nullptr);
    EXPECT_EQ(std::tuple(mail->amount_1, mail->amount_2, mail->amount_3, mail->honour), std::tuple(1, 2, 3, 4));
    // A pet without a number counts once, and a badge carries its level as its count.
    EXPECT_EQ(std::tuple(mail->pets.at(0).count, mail->pieces.at(0).count, mail->badges.at(0).count),
              std::tuple(1, 6, 3));
    EXPECT_EQ(std::tuple(row->playername, offer->shop_info->money()), std::tuple("Bo", 3));
}

TEST_F(Incoming, ABrokenPayloadIsAppliedAsFarAsItGoesAndNotLogged)
{
    std::vector<std::string> log;
    engine::setLogSink([&](std::string_view line) { log.emplace_back(line); });
    clientpackage::clientall parsed;
    // After the valid message, the bytes 0xFF and space form a tag with wire type 7, which
    // protobuf does not have, so parsing fails there. The fields read before it are still applied.
    user().recvMsg(envelope("push_current_money { info: 77 }").SerializeAsString() + "\xFF secret", &parsed);
    EXPECT_EQ(user().money, 77);
    // The log may name the failure but must not repeat any of the payload.
    EXPECT_THAT(log, ElementsAre("parse error"));
}

// Fills a message with random fields that favour the values at which code breaks.
void scramble(Message& message, std::mt19937& random, double share)
{
    // Zero is listed four times to make it more frequent, as it stands for an absent id or an
    // empty slot. The limits of int provoke overflow in sums and in index checks.
    constexpr std::array kNumbers{0, 0, 0, 0, 1, 1, 2, 3, 5, 6, 100, -1, -20, INT_MAX, INT_MIN};
    constexpr std::array kTexts{"", "cub", "../%n", "K3F8ZZ55WXYZ", "K3F8ZZ55WXY"};
    const Reflection& access = *message.GetReflection();
    for (int index = 0; index < message.GetDescriptor()->field_count(); ++index) {
        const FieldDescriptor* field = message.GetDescriptor()->field(index);
        const bool many = field->is_repeated();
        // The multiplication comes before the remainder: a single field gets 1 + 0, a repeated one
        // between 1 and 7 entries.
        for (int n = std::bernoulli_distribution(share)(random) ? 1 + many * random() % 7 : 0; n > 0; --n) {
            // Nested messages are filled with a share of 0.85 whatever the caller chose, so a
            // picked top-level message usually carries content. Only the nesting of the message
            // types limits the depth.
            if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE)
                scramble(many ? *access.AddMessage(&message, field) : *access.MutableMessage(&message, field), random,
                         0.85);
            else if (field->cpp_type() == FieldDescriptor::CPPTYPE_INT32)
                (access.*(many ? &Reflection::AddInt32 : &Reflection::SetInt32))(&message, field,
                                                                                 kNumbers[random() % kNumbers.size()]);
            else if (field->cpp_type() == FieldDescriptor::CPPTYPE_STRING && !many)
                access.SetString(&message, field, kTexts[random() % kTexts.size()]);
        }
    }
}

TEST_F(Incoming, HostileMessagesLeaveAModelThatScreensCanRead)
{
    std::mt19937 random(1);
    for (int round = 0; round < 300; ++round) {
        clientpackage::clientall message, parsed;
        scramble(message, random, 0.1);
        // One model takes ten messages in a row, so later ones also meet the state that earlier
        // ones left behind.
        if (round % 10 == 0)
            GameUser::destroyInstance();
        // The partial form is used because random filling may leave required fields unset, which
        // the ordinary call does not accept.
        user().recvMsg(message.SerializePartialAsString(), &parsed);
        user().createFightTeam(&parsed);
        user().running(0.01f);

        std::vector<PetPtr> pets;
        user().getPetList(pets, GameUser::kPetsWithBreakThrough, true);
        std::vector<PlayerPtr> players;
        user().getPlayerListByArea(players, {30, 120}, false, {360, 360});
        ASSERT_LE(user().getFightTeam(false).size(), 6u);
        // However broken the team was, the places must stay a permutation of 0 to 5, since code
        // that sorts by place relies on it.
        for (const auto& [id, player] : user().players)
            ASSERT_THAT(player->team_pos, testing::UnorderedElementsAre(0, 1, 2, 3, 4, 5));
        // No pet may stand in two slots of the own team. The own record can be missing after
        // random messages, and then there is nothing to check.
        if (const PlayerPtr& self = user().self_player)
            for (std::size_t slot = 0; slot < self->team.size(); ++slot)
                ASSERT_TRUE(!self->team[slot] || std::ranges::count(self->team, self->team[slot]) == 1) << slot;
    }
}

std::string markerAndType()
{
    // The length is given explicitly because the text contains zero bytes, at which a plain C
    // string would end.
    return {"\xD2\0\0", 3};
}

// Frames of envelopes, of noise and of every short or oversize length, cut anywhere.
std::string hostileStream(std::mt19937& random)
{
    const auto noise = [&](std::size_t size) {
        std::string bytes(size, '\0');
        for (char& byte : bytes)
            byte = static_cast<char>(random());
        return bytes;
    };
    std::string stream;
    for (int piece = 0; piece < 300; ++piece) {
        clientpackage::clientall message;
        switch (random() % 5) {
        case 0:
            scramble(message, random, 0.05);
            // A well-formed frame around random content, so that part of the stream gets past the
            // framing and reaches the model.
            stream += framed(markerAndType() + littleEndian(random() % 4) + message.SerializePartialAsString());
            break;
        case 1: stream += framed(noise(random() % 40)); break;
        // An arbitrary 32-bit length followed by at most 19 bytes, so it rarely matches what comes
        // next.
        case 2: stream += littleEndian(static_cast<std::uint32_t>(random())) + noise(random() % 20); break;
        // Three neighbouring large lengths without a body. A reader that believes one of them
        // takes the following pieces as its content.
        case 3: stream += littleEndian(655'356 + random() % 3); break;
        default: stream += noise(random() % 300); break;
        }
    }
    return stream;
}

TEST_F(Incoming, AnyBytesInAnyPiecesLeaveAClientThatRecovers)
{
    std::mt19937 random(3);
    LoopbackPeer& server = serverEnd();
    for (int round = 0; round < 3; ++round) {
        // Requests are left waiting, so that random frames can meet handlers and the hang-up has
        // something to discard.
        for (int waiting = 0; waiting < 3; ++waiting) {
            clientpackage::clientall request;
            request.mutable_req_signin();
            send(clientpackage::clientall::MSG_REQ_SIGNIN, request, [](const clientpackage::clientall&) {});
        }
        const std::string stream = hostileStream(random);
        for (std::size_t at = 0; at < stream.size();) {
            // Pieces of 1 to 700 bytes split some frames and join others. The last one may reach
            // past the end, where substr shortens it.
            const std::size_t piece = 1 + random() % 700;
            server.write(std::string_view(stream).substr(at, piece));
            at += piece;
        }

        // Whatever the stream left half read goes with the connection, and the next one starts clean.
        server.hangUp();
        ASSERT_TRUE(LoopbackPeer::runUntil([] { return !TCPSocketManager::getInstance()->GetSocket(1); }));
        // The three waiting requests must be gone with the connection, or the client would go on
        // waiting for replies that cannot come.
        EXPECT_TRUE(GameMsg::getInstance()->isIdle());
        // Sending the heartbeat opens the new connection, so it has to come before accept.
        ASSERT_TRUE(GameMsg::getInstance()->sendHeartbeat() && server.accept());
        server.write(framed(markerAndType() + littleEndian(0) +
                            envelope("push_current_money { info: 4242 }").SerializeAsString()));
        // current() is tested first because it can be null until a message has created the model.
        ASSERT_TRUE(LoopbackPeer::runUntil([] { return GameUser::current() && GameUser::current()->money == 4242; }));
        // Reset so that the next round waits for its own 4242 and does not pass on the value left
        // by this one.
        user().money = 0;
    }
}

} // namespace
