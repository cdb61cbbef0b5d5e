/*
 * Checks what the bag's requests do to items, pets, souls, pieces and badges, for refusals as well
 * as for successes. Each test sends text requests through the client and compares the reply with
 * the live account. Limits are tested by setting a stock to one less than the need and then to
 * exactly the need. The compounding results are compared with the preview functions and price
 * tables in core, so the server must agree with what the preview shows.
 */
#include "core/Compounding.h"
#include "core/GameEphemeral.h"
#include "devserver/Rules.h"
#include "pb/Envelope.h"
#include "tests/support/Sandbox.h"
#include "tests/support/ServerClient.h"

#include <gmock/gmock.h>

using namespace devserver;

namespace {

/// The veteran's spare pets start at inner id 6: kinds 46, 4, 7, 7, 13, 16, 16, 22, 25, ...
struct Bag : testing::Test {
    void SetUp() override { client.enter("veteran"); }

    // A reply's type number is one above that of its request, and wire::resultOf looks the code up
    // by the request, hence the - 1. A reply that yields no code becomes -99.
    int resultOf(const ServerClient::Envelope& reply) const
    {
        return wire::resultOf(reply, wire::firstTypeIn(reply) - 1).value_or(-99);
    }
    int resultOf(const std::string& request) { return resultOf(client.ask(request)); }

    // Returns the live account by reference, so every call sees the effect of the latest request.
    Account& account() const { return client.player().account(); }

    Server server;
    ServerClient client{server};
};

TEST_F(Bag, RefusalsChangeNothing)
{
    // One short of the 30 that summoning kind 1 takes. It is set before the copy below, so that
    // the comparison includes it.
    account().souls[1] = 29;
    const std::pair<const char*, int> refusals[] = {
        {"req_useitem { item_info { id: 1 num: 1 } }", kInvalid},  // fruit is used elsewhere
        {"req_useitem { item_info { id: 22 num: 2 } }", kInvalid}, // not the item's cost
        {"req_sellitem { sell_item { id: 1 num: 41 } }", 1},
        {"req_sellitem { sell_item { id: 1 num: 0 } }", kInvalid},
        {"req_use_chip { chipid: 1 }", 1}, // 29 of 30
        {"req_use_chip { chipid: 2 }", kInvalid},
        {"req_use_piece { pieceid: 17 }", 1},
        {"req_item_compound { pet_innerid: 1 }", kInvalid}, // in the team
        {"req_pet_compound { pet_innerids: [8, 8, 11, 12, 14] }", kInvalid},
        {"req_pet_compound { pet_innerids: [8, 9, 11, 12] }", kInvalid},
        {"req_change_badge { badgeequipment_info { badges { badge_id { id: 3 level: 1 } pos: 2 } } }", kInvalid},
        {"req_change_badge { badgeequipment_info { badges { badge_id { id: 6 level: 1 } pos: 0 } } }", kInvalid},
        {"req_up_badge { evolve_bid: 6 }", kInvalid},
    };
    // Has to be a copy: a reference would follow the account and make each comparison below true
    // by itself.
    const Account before = account();
    for (const auto& [request, code] : refusals)
        EXPECT_EQ(resultOf(request), code) << request;
    EXPECT_EQ(account().items, before.items);
    EXPECT_EQ(account().souls, before.souls);
    EXPECT_EQ(account().pieces, before.pieces);
    EXPECT_EQ(account().pets.size(), before.pets.size());
    EXPECT_EQ(account().wornBadges, before.wornBadges);
    EXPECT_EQ(account().gold, before.gold);
}

TEST_F(Bag, CompoundingGivesWhatThePreviewPromises)
{
    // Loads its own price tables, so the expected costs do not come from the server's replies.
    const GameEphemeral prices = [] {
        GameEphemeral tables("pet_pay.json");
        tables.getGameEphemeralData("item_pay.json");
        tables.getGameEphemeralData("build_item.json");
        return tables;
    }();
    const int gold = account().gold;
    // Five different spare pets. The refusals above show that neither four pets nor a repeated id
    // will do.
    const auto pets = client.ask("req_pet_compound { pet_innerids: [8, 9, 11, 12, 14] }");
    ASSERT_EQ(resultOf(pets), 0);
    const auto& made = pets.ret_pet_compound().pet_results();
    const compounding::Offer single{1, 1, 0};
    const auto preview = compounding::previewPets({single, single, single, single, single}, 1, prices);
    EXPECT_EQ(tables().getPetData(made.pet_info().petid())->star, preview.shownStars());
    // The preview's quality can lie below 1, but a pet that is made has at least quality 1.
    EXPECT_EQ(made.pet_info().quality(), std::max(preview.quality, 1));
    EXPECT_EQ(account().gold, gold - preview.gold);
    // The pets offered are used up, and the new one is stored under the inner id that the reply
    // names.
    EXPECT_FALSE(account().pet(8));
    EXPECT_TRUE(account().pet(made.innerid()));

    // Kind 46 has four stars.
    const auto item = client.ask("req_item_compound { pet_innerid: 6 }");
    ASSERT_EQ(resultOf(item), 0);
    EXPECT_EQ(item.ret_item_compound().item_result().id(), prices.getHchengItemMaterial(1, 4));
    EXPECT_EQ(item.ret_item_compound().item_result().num(), compounding::itemYield(1, 1, 0));
    // The starting gold was read before both requests, so both prices are subtracted from it.
    EXPECT_EQ(account().gold, gold - preview.gold - prices.getHchengItemGold(1, 4));

    // Without gold the two requests answer with different codes, 5 for an item and 6 for a pet.
    // Pet 7 must survive its refusal.
    account().gold = 0;
    EXPECT_EQ(resultOf("req_item_compound { pet_innerid: 7 }"), 5);
    EXPECT_EQ(resultOf("req_pet_compound { pet_innerids: [10, 13, 15, 16, 17] }"), 6);
    EXPECT_TRUE(account().pet(7));
}

TEST_F(Bag, AnItemAnswersOnlyWithWhatItGives)
{
    const int stamina = account().stamina.points;
    const auto cookie = client.ask("req_useitem { item_info { id: 22 num: 1 } }");
    ASSERT_EQ(resultOf(cookie), 0);
    // The reply carries the new total, not the 12 points gained. The parts for other kinds of gain
    // must be absent, not merely zero.
    EXPECT_EQ(cookie.ret_useitem().get_lp().lp_now(), stamina + 12);
    EXPECT_FALSE(cookie.ret_useitem().has_get_visit_times());
    EXPECT_FALSE(cookie.ret_useitem().has_get_gathering_times());

    const auto compass = client.ask("req_useitem { item_info { id: 25 num: 1 } }");
    EXPECT_FALSE(compass.ret_useitem().has_get_lp());
    EXPECT_EQ(compass.ret_useitem().get_visit_times().times(), account().map.visits.points);

    const auto egg = client.ask("req_useitem { item_info { id: 28 num: 1 } }");
    ASSERT_EQ(egg.ret_useitem().pets().pets_size(), 1);
    EXPECT_EQ(tables().getPetData(egg.ret_useitem().pets().pets(0).pet_info().petid())->star, 3);
    // The stock was 40, and opening one egg leaves 39.
    EXPECT_EQ(countOf(account().items, 28), 39);

    // Sells the whole stock, the largest amount allowed: 41 is refused in the first test. countOf
    // then gives 0.
    const auto sold = client.ask("req_sellitem { sell_item { id: 1 num: 40 } }");
    EXPECT_EQ(resultOf(sold), 0);
    EXPECT_EQ(countOf(account().items, 1), 0);

    const auto summoned = client.ask("req_use_chip { chipid: 1 }");
    EXPECT_EQ(summoned.ret_use_chip().cost_chip().num(), 30);
    EXPECT_EQ(summoned.ret_use_chip().output_pet().pet_info().petid(), 1);
    const auto assembled = client.ask("req_use_piece { pieceid: 16 }");
    EXPECT_EQ(assembled.ret_use_piece().cost_chip().num(), 5);
    EXPECT_EQ(countOf(account().items, 16), 41);
}

TEST_F(Bag, BadgesAreWornInOpenSlotsAndRaisedWhileGoldAndMaterialsLast)
{
    EXPECT_EQ(resultOf("req_change_badge { badgeequipment_info { badges { badge_id { id: 3 level: 1 } pos: 1 } } }"),
              0);
    // The map leads from slot to badge id, so badge 3 in slot 1 is {1, 3}.
    EXPECT_EQ(account().wornBadges, (std::map<int, int>{{1, 3}}));
    // Each shortage is tested alone: two of three materials give 4, then enough material with 999
    // of 1000 gold gives 3. The raise that follows finds all three materials still there, so the
    // refusal took none.
    account().items[67] = 2;
    EXPECT_EQ(resultOf("req_up_badge { evolve_bid: 3 }"), 4);
    account().items[67] = 3;
    account().gold = 999;
    EXPECT_EQ(resultOf("req_up_badge { evolve_bid: 3 }"), 3);
    account().gold = 1000;
    const auto raised = client.ask("req_up_badge { evolve_bid: 3 }");
    EXPECT_EQ(resultOf(raised), 0);
    EXPECT_EQ(raised.ret_up_badge().badgepack_info().badge_info(0).level(), 2);
    EXPECT_EQ(account().gold, 0);
    EXPECT_EQ(countOf(account().items, 67), 0);
    // Badge 3 can go no further from here. Gold and material are both at zero by now, yet the
    // answer is kInvalid and not 3 or 4, so this check comes before those for the cost.
    account().badges[3] = 5;
    EXPECT_EQ(resultOf("req_up_badge { evolve_bid: 3 }"), kInvalid);
}

} // namespace
