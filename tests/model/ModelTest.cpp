/*
 * Puts small tables into a sandbox, joins the model to a hand-worked peer on the loopback
 * interface and gives tests two ways to feed it server messages. The receive path hands serialised
 * bytes straight to the user object, while nextRequest and answer go over the socket and share the
 * sequence number of the last request read. So answer needs a nextRequest before it. Messages are
 * written as protobuf text and may be partial. Teardown drops the user and the dialogs, so that
 * neither reaches the next test.
 */
#include "tests/model/ModelTest.h"

#include "app/ModelWiring.h"
#include "engine/base/Log.h"
#include "model/ModelDialogs.h"
#include "net/GameMsg.h"
#include "pb/Envelope.h"
#include "tests/support/Sandbox.h"

#include <fmt/format.h>
#include <google/protobuf/text_format.h>

#include <cstring>

using clientpackage::clientall;

namespace {

// A pet kind is the zero-based position of its row in data_pet.json: cub is 1, bear 2 and owl 3.
// Reordering these rows changes what the numbers in the tests mean.
constexpr std::pair<const char*, const char*> kTables[] = {
    {"data_pet.json", R"([{"pid":"p-001a"},
        {"pid":"cub","name":"cub_name","type":1,"star":2,"power":5,"up_pet":2,"up_item01":1,"up_item01_num":2,
         "soul_stone":1,"soul_stone_num":1,"skill_normal":1,"skill_small":2,"skill_big":3,"change_lv":1,"pet_type":2},
        {"pid":"bear","star":3},
        {"pid":"owl","evolution_type":1,"newup_soul":3}])"},
    {"evolution_type.json", R"([{"id":1,"class":1,"up_item_01":2,"up_item_01_num":3}])"},
    {"data_evolution.json", R"([{"id":1,"lv_max":10},{"id":2,"lv_max":20}])"},
    {"data_newup.json", R"([{"id":1,"num":4},{"id":2,"num":8}])"},
    {"pet_need_exp.json", R"([{"exp":10},{"exp":20}])"},
    {"data_skill.json", R"([{"id":1,"icon":"bite"},{"id":2},{"id":3}])"},
    {"F_Skill.json", R"([{"id":9}])"},
    {"F_id.json", R"([{"id":1,"pid":3}])"},
    {"F_Pet.json", R"([{"pet_id":1,"f_skill01":9,"pet_01":1}])"},
    {"Illustrated_handbook.json", R"([{"id":1,"pet_id":1},{"id":2,"pet_id":2},{"id":3,"pet_id":3}])"},
    {"data_item.json", R"([{"id":1},{"id":2},{"id":3}])"},
    {"item_piece.json", R"([{"id":1,"item":2,"need":5}])"},
    {"clip_tiem.json", R"([{"id":1,"pet":1,"need":10},{"id":2,"pet":3,"need":10}])"},
    {"data_badge.json", R"([{"id":1},{"id":2}])"},
    {"badge_skill.json", R"([{"id":1,"lv":1},{"id":1,"lv":2},{"id":1,"lv":3},{"id":2,"lv":1}])"},
    {"data_player.json", R"([{"Exp":10,"PetLv":5},{"Exp":20,"PetLv":6},{"Exp":30,"PetLv":7},{"Exp":-1,"PetLv":8}])"},
    {"dailymission.json", R"([{"ID":1},{"ID":2}])"},
    {"mainmission.json", R"([{"ID":1}])"},
    {"Daily_raid_VIP.json", R"([{"vip_lv":0,"fight":3},{"vip_lv":1,"fight":5}])"},
    {"Rift_VIP.json", R"([{"vip_lv":0,"fight":2}])"},
};

} // namespace

void ModelTest::SetUp()
{
    const Sandbox& sandbox = Sandbox::current();
    sandbox.useEmptyPack();
    sandbox.put("string/ch_text.json", R"([{"id":"cub_name","text":"Cub"}])");
    // The tables are written before GameData is asked for below, and the port is set before the
    // model connects.
    for (const auto& [name, rows] : kTables)
        sandbox.put(std::string("data/") + name, rows);

    engine::setLogSink([](std::string_view) {});
    GameData::getInstance();
    engine::takeMissingResources(); // the tables that these tests do without

    GameMsg::serverPort = peer_.port();
    connectModel();
    // The connection carries the model's requests only once it has asked to enter the game.
    GameMsg::getInstance()->sendMsg(clientall::MSG_REQ_ENTERGAME, {}, nullptr, SendMode::Untracked);
    accepted_ = peer_.accept();
    // Takes the enter-game request, a bare header without payload, off the stream. Otherwise the
    // first nextRequest would return it in place of the model's own request.
    peer_.read(wire::kHeaderSize);
}

void ModelTest::TearDown()
{
    GameUser::destroyInstance();
    // A test's dialogs look at its own locals.
    ModelDialogs::installed() = {};
    engine::setLogSink(nullptr);
}

clientall ModelTest::envelope(const std::string& text)
{
    clientall message;
    google::protobuf::TextFormat::Parser parser;
    parser.AllowPartialMessage(true);
    EXPECT_TRUE(parser.ParseFromString(text, &message)) << text;
    return message;
}

void ModelTest::receive(const std::string& text)
{
    clientall parsed;
    user().recvMsg(envelope(text).SerializePartialAsString(), &parsed);
}

void ModelTest::enterGame(const std::string& sections)
{
    // Doubled braces are fmt's escape for a literal brace. The second message is joined by plus
    // signs instead, so its braces, and those in the sections, stay single.
    receive(fmt::format("ret_login {{ IsOK: 0 userid: 7 playerid: {} playername: 'Ann' }}", kOwnId));
    receive("ret_entergame { IsOK: 0 info { basic_info { playername: 'Ann' playerlevel: 1 playericon: 2 } " + sections +
            " } }");
}

std::string ModelTest::petText(int innerId, int kind, const std::string& more)
{
    // With 5, 1 and "level: 3" this gives "{ innerid: 5 pet_info { petid: 1 breakthrough: 1 level:
    // 3 } }".
    return fmt::format("{{ innerid: {} pet_info {{ petid: {} breakthrough: 1 {} }} }} ", innerId, kind, more);
}

LoopbackPeer& ModelTest::serverEnd()
{
    if (!accepted_) {
        GameMsg::getInstance()->sendHeartbeat();
        accepted_ = peer_.accept();
    }
    return peer_;
}

clientall ModelTest::nextRequest()
{
    // Accepting hangs up the current client first, so it must not run again while a connection is
    // in use.
    accepted_ = accepted_ || peer_.accept();
    std::string header = peer_.read(wire::kHeaderSize);
    // A short read is padded with zeros, so the copy and the substr stay in bounds. The length
    // then reads as less than 7 and the check below fails before the subtraction can wrap around.
    header.resize(wire::kHeaderSize);
    std::uint32_t length = 0;
    std::memcpy(&length, header.data(), wire::kLengthSize);
    // The length counts the 7 header bytes behind it: 3 that are skipped here and the 4 of the
    // sequence number.
    lastSequence_ = header.substr(7);

    clientall request;
    EXPECT_TRUE(length >= 7 && request.ParseFromString(peer_.read(length - 7)));
    return request;
}

void ModelTest::answer(const std::string& text)
{
    // The flag is shared because the hook stays installed after this method returns. It is set
    // after the wrapped hook has run, so a test that continues finds the payload applied.
    const auto applied = std::make_shared<bool>(false);
    auto& hook = GameMsg::getInstance()->hooks.applyPayload;
    hook = [applied, apply = hook](const std::string& payload, clientall& message) {
        apply(payload, message);
        *applied = true;
    };
    peer_.write(framed("???" + lastSequence_ + envelope(text).SerializePartialAsString()));
    ASSERT_TRUE(LoopbackPeer::runUntil([&] { return *applied; }));
}

std::vector<int> ModelTest::innerIds(const std::vector<PetPtr>& pets)
{
    std::vector<int> result;
    result.reserve(pets.size());
    // An empty team slot shows as 0, which keeps the positions of the others visible.
    for (const PetPtr& pet : pets)
        result.push_back(pet ? pet->inner_id : 0);
    return result;
}

std::vector<int> ModelTest::ids(const std::vector<PlayerPtr>& players)
{
    std::vector<int> result;
    result.reserve(players.size());
    for (const PlayerPtr& player : players)
        result.push_back(player->id);
    return result;
}
