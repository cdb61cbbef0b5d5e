/*
 * Checks the rules of the shop, the store, the first charge gift and the VIP pages. Most of it
 * feeds values to static functions and compares what they return; the gift and VIP tests open real
 * views over an empty scene and read their nodes by name. GameUser and GameData are singletons
 * shared by these tests, so those that rely on them fill in the fields they need before a view is
 * created.
 */
#include "engine/base/Clock.h"
#include "model/GameUser.h"
#include "pb/DesktopBill.h"
#include "pb/client.pb.h"
#include "scenes/shop/CDKEY_act.h"
#include "scenes/shop/FirGiftView.h"
#include "scenes/shop/NewShopView.h"
#include "scenes/shop/StoreView.h"
#include "scenes/shop/VIP_details.h"
#include "tests/support/Frames.h"
#include "ui/Fill.h"

#include <gmock/gmock.h>
#include <google/protobuf/text_format.h>

namespace {

TEST(Shop, OffersAreFoundByTheirButtonsAndOrdersHaveNoSeparator)
{
    // Zero stands for no offer: the last two names look like those of their neighbours but lead to
    // none.
    const std::pair<const char*, int> buttons[] = {
        {"chongzhi_bar03", 107},    {"Button_11", 103},       {"shouchong_butten01", 100},
        {"chongzhi_butten05", 109}, {"chongzhi_butten03", 0}, {"shouchong_butten04", 0},
    };
    for (const auto& [button, shopId] : buttons)
        EXPECT_EQ(NewShopView::shopIdOf(button), shopId) << button;
    // The two numbers are joined as text, first before second, so 7 and 10 give 710.
    EXPECT_EQ(NewShopView::orderId(7, 10), "710");
    EXPECT_EQ(NewShopView::orderId(12, 345), "12345");
}

TEST(Shop, DesktopBillsSayWhoPaidHowMuch)
{
    // Writing a bill and reading it back holds both directions to one format. If reading fails,
    // the empty bill put in its place fails the comparisons below.
    const auto bill = readDesktopBill(desktopBill("1037", 198, 42)).value_or(DesktopBill{});
    EXPECT_EQ(bill.player, "1037");
    EXPECT_EQ(bill.amount, 198);
    // In turn: nothing at all, no fields, one field short, an amount that is no number, no player,
    // a negative amount and a foreign prefix.
    for (const char* broken : {"", "desktop-bill:", "desktop-bill:1037:198", "desktop-bill:1037:x:1",
                               "desktop-bill::198:1", "desktop-bill:1037:-6:1", "other:1037:198:1"})
        EXPECT_FALSE(readDesktopBill(broken)) << broken;
}

TEST(Shop, EveryGiftCodeAnswerHasItsPrompt)
{
    // Results 1 and 3 share a prompt, and results outside 0 to 4 give an empty text.
    const std::pair<int, const char*> answers[] = {
        {0, "tips_32"}, {1, "tips_34"}, {2, "tips_33"}, {3, "tips_34"}, {4, "tips_35"}, {5, ""}, {-1, ""},
    };
    for (const auto& [result, text] : answers)
        EXPECT_EQ(CDKEY_act::answerText(result), text) << result;
}

// Takes the award in protobuf's text form. The function returns a value, so it can only use
// EXPECT: a text that does not parse is reported, and the goods are still worked out from what was
// read.
StoreBar::Goods goodsOf(const std::string& text)
{
    clientpackage::award_ungiven award;
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &award));
    return StoreBar::goodsOf(award);
}

TEST(Store, TheLastKindOfGoodsWinsAndPetsOfOneKindAreCounted)
{
    const auto same = [](const StoreBar::Goods& goods, StoreBar::Kind kind, int id, int count) {
        return goods.kind == kind && goods.id == id && goods.count == count;
    };
    // A parsed message keeps no order between different fields, so which kind wins is settled by
    // goodsOf and not by the order in these texts.
    EXPECT_TRUE(same(goodsOf("chips { id: 4 num: 10 }"), StoreBar::kSoul, 4, 10));
    EXPECT_TRUE(same(goodsOf("chips { id: 4 num: 10 } items { id: 21 num: 2 } items { id: 22 num: 3 }"),
                     StoreBar::kItem, 22, 3));
    // Pets carry no number of their own and are counted instead: kinds 1, 5 and 5 give kind 5 with
    // a count of 2.
    EXPECT_TRUE(same(goodsOf("items { id: 21 num: 2 } pets { petid: 1 level: 1 } pets { petid: 5 level: 1 } "
                             "pets { petid: 5 level: 1 }"),
                     StoreBar::kPet, 5, 2));
    EXPECT_TRUE(same(goodsOf("pets { petid: 5 level: 1 } pieces { id: 9 num: 3 }"), StoreBar::kPiece, 9, 3));
    EXPECT_TRUE(same(goodsOf("money: 100"), StoreBar::kNone, 0, 0));
}

TEST(Store, ARestockTimeThatHasPassedStopsTheCountdown)
{
    GameUser& user = *GameUser::getInstance();
    clientpackage::clientall reply;
    auto& info = *reply.mutable_ret_get_gameshop_info();
    info.set_isok(0);
    // A minute in the past would leave -60 seconds to wait; the timer has to stand at 0 instead,
    // and the tick further down must not take it below that.
    info.mutable_info()->set_next_refresh_time(static_cast<int>(engine::wallClock().now()) - 60);
    info.mutable_info()->set_refreshed_times(2);
    clientpackage::clientall parsed;
    user.recvMsg(reply.SerializeAsString(), &parsed);
    EXPECT_EQ(user.gameshop_refresh_timer, 0);
    EXPECT_EQ(user.gameshop_refreshed_times, 2);
    user.running(1);
    EXPECT_EQ(user.gameshop_refresh_timer, 0);
}

// A badge ends the slots, which show no badges, while the claim lists it.
TEST(FirstCharge, ABadgeEndsTheSlotsButNotTheClaim)
{
    // The item comes after the badge on purpose: the slots stop before reaching it, while the
    // claim goes on and still includes it.
    auto& rows = GameData::getInstance()->firGiftList;
    rows = {{GameData::AwardPet, 1, 1},
            {GameData::AwardGold, 0, 500},
            {GameData::AwardBadge, 1, 1},
            {GameData::AwardItem, 21, 3}};
    runEmptyScene();
    Ptr<FirGiftView> gift = FirGiftView::show();
    ASSERT_TRUE(gift);
    const auto filled = [&gift](const char* slot) { return !nodeAt(gift.get(), slot)->children().empty(); };
    EXPECT_TRUE(filled("pet_pan"));
    EXPECT_TRUE(filled("jinbi_pan"));
    EXPECT_FALSE(filled("guoshi01_pan"));
    EXPECT_FALSE(filled("guoshi02_pan"));

    const RewardDlg::S_REWARD_VALUE value = FirGiftView::giftValue();
    EXPECT_EQ(value.gold, 500);
    ASSERT_EQ(value.badges.size(), 1u);
    EXPECT_EQ(value.badges.front().level, 1);
    ASSERT_EQ(value.items.size(), 1u);
    EXPECT_EQ(value.items.front().count, 3);
}

// The top level has nothing ahead to show; the first line of the player's own page is coloured at levels 1 and 2.
TEST(Vip, TheTopLevelHidesWhatLiesAheadAndLowLevelsColourTheirFirstLine)
{
    GameUser& user = *GameUser::getInstance();
    user.self_player = std::make_shared<UserPlayer>();
    runEmptyScene();
    const auto shown = [](Node* root, const std::string& name) {
        const Node* node = nodeAt(root, "popup_01_bg/popup_01_bg_0/" + name);
        return node && node->isVisible();
    };
    const char* ahead[] = {"vip_qian", "vip_hou", "zuanshi_text_number", "text_01", "text_02", "text_03"};

    // Level 10 is the top, so the page stays at 10 and does not move on to an 11th.
    user.self_player->vip_level = 10;
    user.self_player->pay_num = 150000;
    Ptr<VIP_details> top = engine::create<VIP_details>();
    ASSERT_TRUE(top);
    EXPECT_EQ(top->pageLevel(), 10);
    for (const char* name : ahead)
        EXPECT_FALSE(shown(top.get(), name)) << name;
    EXPECT_TRUE(shown(top.get(), "vip_dangqian"));

    user.self_player->vip_level = 0;
    user.self_player->pay_num = 0;
    Ptr<VIP_details> first = engine::create<VIP_details>();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->pageLevel(), 1);
    for (const char* name : ahead)
        EXPECT_TRUE(shown(first.get(), name)) << name;

    constexpr engine::Color kOwn{251, 255, 71};
    // Takes the player's level and the page's level. The colour needs the two to be equal and no
    // higher than 2: pages 1 and 3 fail the first condition for a player of level 2, and 3 on 3
    // fails the second.
    const auto coloured = [&](int own, int page) {
        user.self_player->vip_level = own;
        Ptr<VIPinfo> info = VIPinfo::show(page);
        const Node* line = info ? nodeAt(info.get(), "text_01") : nullptr;
        return line && line->color() == kOwn;
    };
    EXPECT_TRUE(coloured(2, 2));
    EXPECT_TRUE(coloured(1, 1));
    EXPECT_FALSE(coloured(2, 1));
    EXPECT_FALSE(coloured(2, 3));
    EXPECT_FALSE(coloured(3, 3));
}

} // namespace
