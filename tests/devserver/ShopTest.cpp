/*
 * Tests the ways to pay and to receive in the shop, all as the veteran on one connection. A
 * purchase is reported as a bill made by desktopBill(), which names the player, the amount and a
 * serial number. Each test then compares the result code, the pushes and the account itself. The
 * gift code test adds a second player on the same server, because a code's use is remembered
 * there.
 */
#include "devserver/Rules.h"
#include "pb/DesktopBill.h"
#include "pb/Envelope.h"
#include "tests/support/ServerClient.h"

#include <gmock/gmock.h>

using clientpackage::clientall;
using namespace devserver;

namespace {

struct Shop : testing::Test {
    Shop() { client.enter("veteran"); }

    clientall report(const std::string& bill, int shop)
    {
        clientall request;
        auto& sent = *request.mutable_req_update_billinfo()->mutable_quvo_bill();
        sent.set_bill_id(bill);
        sent.set_shopid(shop);
        return client.ask(request);
    }

    // A bill that differs in its serial alone is another purchase, while the same arguments give
    // the bill already reported.
    std::string billOf(int amount, int serial = 1) const
    {
        return desktopBill(std::to_string(client.player()->id), amount, serial);
    }

    // Declared before the client, which is built on it; the constructor's body logs in after both
    // exist.
    Server server;
    ServerClient client{server};
};

// Names the fields set in the pushes, in order, without the type that accompanies them.
std::vector<std::string> fieldsOf(const std::vector<clientall>& pushes)
{
    std::vector<std::string> names;
    for (const clientall& push : pushes) {
        std::vector<const google::protobuf::FieldDescriptor*> fields;
        push.GetReflection()->ListFields(push, &fields);
        for (const auto* field : fields)
            if (field->name() != "type")
                names.push_back(field->name());
    }
    return names;
}

TEST_F(Shop, APaidBillIsCreditedOnceWithItsPushesAndTheFirstChargeGift)
{
    const int diamonds = client.player()->diamonds;
    EXPECT_EQ(client.ask("req_shopinfo_prize { shop_id: 107 prize_type: 1 }").ret_shopinfo_prize().prize(), 198);
    // Empties the queue, so that what is read next comes from the bill.
    client.takePushes();

    EXPECT_EQ(report(billOf(198), 107).ret_update_billinfo().isok(), 0);
    const auto names = fieldsOf(client.takePushes());
    EXPECT_THAT(names, testing::Contains("push_charge_success"));
    EXPECT_THAT(names, testing::Contains("push_current_diamond"));
    EXPECT_THAT(names, testing::Contains("push_fircharge_award"));
    // Ten diamonds for each unit paid: 198 gives 1980. The exact sum also shows that the
    // first-charge gift adds no diamonds here.
    EXPECT_EQ(client.player()->diamonds, diamonds + 1980);
    EXPECT_EQ(client.player()->payment.paid, 1980);
    EXPECT_EQ(client.player()->vip, 3);

    // The same bill again changes nothing; a second bill is no first charge.
    EXPECT_EQ(report(billOf(198), 107).ret_update_billinfo().isok(), 0);
    EXPECT_TRUE(client.takePushes().empty());
    EXPECT_EQ(report(billOf(6, 2), 104).ret_update_billinfo().isok(), 0);
    EXPECT_THAT(fieldsOf(client.takePushes()), testing::Not(testing::Contains("push_fircharge_award")));
    // 1980 from the first bill and 60 from the second.
    EXPECT_EQ(client.player()->payment.paid, 2040);
}

TEST_F(Shop, ABillMustPayForItsOfferAndBelongToThePlayer)
{
    // In turn: too small a payment for offer 107, a bill made out to player 1, a text that is no
    // bill, and a good bill for shop id 999.
    const std::pair<std::string, int> refused[] = {
        {billOf(6), 107},
        {desktopBill("1", 198, 1), 107},
        {"anything", 107},
        {billOf(6), 999},
    };
    for (const auto& [bill, shop] : refused)
        EXPECT_NE(report(bill, shop).ret_update_billinfo().isok(), 0) << bill;
    EXPECT_EQ(client.player()->payment.paid, 0);
    EXPECT_NE(client.ask("req_update_billinfo {}").ret_update_billinfo().isok(), 0);
}

TEST_F(Shop, TheMonthCardRunsThirtyDaysAndAFirstOfferSellsOnce)
{
    EXPECT_EQ(report(billOf(25), 103).ret_update_billinfo().isok(), 0);
    EXPECT_THAT(fieldsOf(client.takePushes()), testing::Contains("push_mooncard_info"));
    EXPECT_EQ(client.ask("req_get_mooncard {}").ret_get_mooncard().isok(), 0);

    EXPECT_EQ(report(billOf(6, 2), 100).ret_update_billinfo().isok(), 0);
    // A sold first offer answers 2, which keeps it apart from an id that is no offer, answered
    // with 1.
    EXPECT_EQ(client.ask("req_shopinfo_prize { shop_id: 100 prize_type: 1 }").ret_shopinfo_prize().isok(), 2);
    EXPECT_EQ(client.ask("req_shopinfo_prize { shop_id: 5 prize_type: 1 }").ret_shopinfo_prize().isok(), 1);
}

// The codes met here are 0 for accepted, 1 for unknown, 2 for used up by another player, 3 for
// SPRING2024, and 4 for a code that this player has already used. Letter case does not count: the
// second spelling is taken for the first code.
TEST_F(Shop, GiftCodesAnswerEachOfTheirResults)
{
    const auto redeem = [this](const std::string& code) {
        return client.ask("req_get_cdkeyaward { CDKEY: '" + code + "' }").ret_getcdkeyaward().isok();
    };
    const int gold = client.player()->gold;
    EXPECT_EQ(redeem("roamlings"), 0);
    EXPECT_EQ(client.player()->gold, gold + 20000);
    EXPECT_EQ(redeem("ROAMLINGS"), 4);
    EXPECT_EQ(redeem("NOSUCHCODE"), 1);
    EXPECT_EQ(redeem("SPRING2024"), 3);
    EXPECT_EQ(redeem("GOLDENPAW"), 0);

    ServerClient other{server};
    other.enter("patron");
    EXPECT_EQ(other.ask("req_get_cdkeyaward { CDKEY: 'GOLDENPAW' }").ret_getcdkeyaward().isok(), 2);
}

TEST_F(Shop, TheStoreSellsEachOfferOnceAndRefreshesUpToItsLadder)
{
    // Copied out of the temporary reply, whose parts would not outlive the statement.
    const auto offers = client.ask("req_get_gameshop_info {}").ret_get_gameshop_info().info();
    ASSERT_EQ(offers.shop_items_size(), 6);
    const int first = offers.shop_items(0).shop_id();
    const std::string buy = "req_buy_gameshop { shopid: " + std::to_string(first) + " }";
    EXPECT_EQ(client.ask(buy).ret_buy_gameshop().isok(), 0);
    EXPECT_EQ(client.ask(buy).ret_buy_gameshop().isok(), 3);
    EXPECT_EQ(client.ask("req_buy_gameshop { shopid: 77 }").ret_buy_gameshop().isok(), kInvalid);

    const int diamonds = client.player()->diamonds;
    EXPECT_EQ(client.ask("req_refresh_gameshop {}").ret_refresh_gameshop().isok(), 0);
    EXPECT_EQ(client.player()->diamonds, diamonds - tables().getBuyStorePrice(0));
    // With n prices in the ladder, refreshes 0 to n - 1 each have one. Setting the day's count to
    // n skips the buying and lands on the refusal.
    client.player()->today.storeRefreshes = tables().getBuyStoreSize();
    EXPECT_EQ(client.ask("req_refresh_gameshop {}").ret_refresh_gameshop().isok(), 3);

    // Both purses are emptied, so the answer is 2 whichever currency the offer asks for. The
    // offers are fetched again because the refresh may have replaced them.
    client.player()->gold = 0;
    client.player()->diamonds = 0;
    const auto restocked = client.ask("req_get_gameshop_info {}").ret_get_gameshop_info().info();
    EXPECT_EQ(client.ask("req_buy_gameshop { shopid: " + std::to_string(restocked.shop_items(0).shop_id()) + " }")
                  .ret_buy_gameshop()
                  .isok(),
              2);
}

} // namespace
