#include "app/GameApplication.h"
#include "engine/scene/Engine.h"
#include "model/GameUser.h"
#include "net/GameMsg.h"
#include "pb/client.pb.h"
#include "scenes/FightScene/FightScene.h"
#include "scenes/FightScene/FightSlot.h"
#include "scenes/FightScene/hud/FightTop.h"
#include "scenes/FightScene/playback/fightView.h"
#include "tests/scenes/HandServer.h"
#include "tests/support/Frames.h"
#include "ui/Fill.h"
#include "ui/actor/Pet.h"

#include <fmt/format.h>
#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

using clientpackage::clientall;
using engine::Rect;

namespace {

/// What a pet of ours covers at its own scale, around the middle of its feet: most are smaller.
constexpr float kPetWidth = 130;
constexpr float kPetHeight = 130;

/// Six pets a side, and a first round that rolls.
clientall sixAgainstSix(std::string_view reply)
{
    const auto& kind = *GameData::getInstance()->getPetData(1);
    const std::string pet =
        fmt::format("petid: 1 petmode: '{}' petHP: 100 petNormalAtt: {}", kind.pid, kind.skill_normal);
    std::string pets;
    for (int place = 0; place < FightCtr::kPositions; ++place) {
        pets += fmt::format("self_pet_info {{ {} petstar: 1 petquality: 1 TeamPose: {} }}", pet, place);
        pets += fmt::format("enermy_pet_info {{ {} petsize: 1 wave: 1 TeamPose: {} }}", pet, place);
    }
    clientall envelope;
    google::protobuf::TextFormat::Parser parser;
    parser.AllowPartialMessage(true);
    const std::string text = fmt::format(
        "{} {{ IsOK: 0 fightinfos {{ {} step {{ fight_start {{}} }} step {{ round_start {{ round_num: 1 }} }} "
        "step {{ roll_result {{ roll_num: [1, 2, 3, 4, 5, 1] }} }} }} }}",
        reply, pets);
    EXPECT_TRUE(parser.ParseFromString(text, &envelope)) << text;
    return envelope;
}

template <class T>
T* findOf(engine::Node* node)
{
    if (auto* found = dynamic_cast<T*>(node))
        return found;
    for (const auto& child : node->children()) {
        if (T* found = findOf<T>(child.get()))
            return found;
    }
    return nullptr;
}

bool overlap(const Rect& a, const Rect& b)
{
    return a.origin.x < b.origin.x + b.size.width && b.origin.x < a.origin.x + a.size.width &&
           a.origin.y < b.origin.y + b.size.height && b.origin.y < a.origin.y + a.size.height;
}

Rect coverOf(const Pet& actor)
{
    const float scale = std::abs(actor.scaleY() * actor.parent()->scaleY());
    const engine::Vec2 feet = actor.worldPosition();
    return {{feet.x - kPetWidth * scale / 2, feet.y}, {kPetWidth * scale, kPetHeight * scale}};
}

struct BattlefieldTest : testing::Test {
    BattlefieldTest()
    {
        GameApplication::get().launch();
        connectInGame(server.peer.port());
        GameUser::getInstance()->self_player = std::make_shared<UserPlayer>();
        GameUser::getInstance()->fight_auto = false;
        runEmptyScene();
    }
    ~BattlefieldTest() override { engine::Engine::get().setScreenSize({}); }

    HandServer server;
};

// Each fighter stands clear of the others, of the slot roll and its stop button, of the top bars and of the screen's
// edges, on a tablet, a phone and a tall phone, in both kinds of field.
TEST_F(BattlefieldTest, SixAgainstSixStandClearOfEachOtherAndOfTheRoll)
{
    for (const float height : {960.f, 1280.f, 1560.f}) {
        for (const std::string_view reply : {"ret_raid_fight", "ret_jjc_challenge"}) {
            SCOPED_TRACE(fmt::format("720x{} {}", height, reply));
            engine::Engine::get().setScreenSize({720, height});
            ASSERT_TRUE(FightScene::start(sixAgainstSix(reply)));
            FightSlot* roll = nullptr;
            for (int frame = 0; frame < 60 * 30 && !roll; ++frame) {
                stepFrames(1);
                roll = findOf<FightSlot>(FightScene::getInstance());
            }
            ASSERT_NE(roll, nullptr);
            stepSeconds(0.5);

            std::vector<Rect> hud;
            for (const auto& child : roll->children())
                hud.push_back(child->worldBox());
            if (Node* stop = roll->findByName("stop_butten"))
                hud.push_back(stop->worldBox());
            FightTop* top = findOf<FightTop>(FightScene::getInstance());
            ASSERT_NE(top, nullptr);
            for (const auto& part : top->rootWidget->children())
                hud.push_back(part->worldBox());
            for (const char* button : {"zidong_butten", "quxiaozidong_butten"}) {
                Node* shown = FightScene::getInstance()->findByName(button);
                if (shown && shown->isVisible())
                    hud.push_back(shown->worldBox());
            }

            std::vector<Rect> fighters;
            Node* field = FightScene::currentView()->findByName("gruop_pet_in");
            ASSERT_NE(field, nullptr);
            for (int place = 0; place < FightCtr::kPositions; ++place) {
                for (const int tag : {place, fightView::kEnemyTag + place}) {
                    if (const Pet* actor = field->childByTag<Pet>(tag))
                        fighters.push_back(coverOf(*actor));
                }
            }
            ASSERT_EQ(fighters.size(), 12u);
            for (std::size_t one = 0; one < fighters.size(); ++one) {
                const Rect& cover = fighters[one];
                EXPECT_GE(cover.origin.x, 0) << one;
                EXPECT_LE(cover.origin.x + cover.size.width, 720) << one;
                for (std::size_t other = one + 1; other < fighters.size(); ++other)
                    EXPECT_FALSE(overlap(cover, fighters[other])) << one << " and " << other;
                for (const Rect& part : hud) {
                    EXPECT_FALSE(overlap(cover, part)) << one << " under " << part.origin.x << "," << part.origin.y
                                                       << " " << part.size.width << "x" << part.size.height;
                }
            }
            FightScene::leave();
            stepFrames(1);
        }
    }
}

} // namespace
