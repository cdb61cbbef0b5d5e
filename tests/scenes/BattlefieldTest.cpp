/*
 * Measures whether a full battlefield fits the screen. Lineups are made from the pets that draw
 * largest, written as a server reply in protobuf text and started as real fights at several screen
 * heights. Once the slot roll appears, the boxes of the roll, the top bar and the visible buttons
 * are collected, and each fighter's drawn area is gathered over a second of idle animation. No two
 * fighters may overlap, and none may lie under the controls. Boxes come from the draw list and not
 * from node sizes, so they cover what is really painted.
 */
#include "app/GameApplication.h"
#include "engine/gfx/DrawList.h"
#include "engine/scene/Engine.h"
#include "model/GameUser.h"
#include "net/GameMsg.h"
#include "pb/client.pb.h"
#include "scenes/FightScene/FightScene.h"
#include "scenes/FightScene/FightSlot.h"
#include "scenes/FightScene/hud/FightPB.h"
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

// The place is the position within the enemy's field. A size above 1 also makes the reply flag the
// pet as a boss.
struct Enemy {
    std::string pid;
    int place = 0;
    /// The server's `petsize`: more than 1 for a boss.
    float size = 1;
};

/// A first round that rolls, with these pets of ours at the first places and these enemies.
clientall fieldOf(std::string_view reply, const std::vector<std::string>& own, const std::vector<Enemy>& enemies)
{
    // Writes the fields that both sides share. The id must be in the pet table, because the record
    // is used unchecked.
    const auto pet = [](const std::string& pid) {
        const auto& kind = *GameData::getInstance()->getPetData(pid);
        return fmt::format("petid: {} petmode: '{}' petHP: 100 petNormalAtt: {}", kind.id, kind.pid, kind.skill_normal);
    };
    // Our pets stand in list order, the index being the place; enemies name their places
    // themselves and may leave gaps.
    std::string pets;
    for (std::size_t place = 0; place < own.size(); ++place)
        pets += fmt::format("self_pet_info {{ {} petstar: 1 petquality: 1 TeamPose: {} }}", pet(own[place]), place);
    for (const Enemy& enemy : enemies) {
        pets += fmt::format("enermy_pet_info {{ {} petsize: {} wave: 1 TeamPose: {} isBoss: {} }}", pet(enemy.pid),
                            enemy.size, enemy.place, enemy.size > 1 ? 1 : 0);
    }
    clientall envelope;
    google::protobuf::TextFormat::Parser parser;
    // The text leaves out fields that the schema may require, so partial messages have to be
    // allowed.
    parser.AllowPartialMessage(true);
    // The reply's name is the field that wraps the fight, so one lineup can arrive as a raid or as
    // an arena challenge. The steps stop at the roll's result: no blow follows that could move or
    // kill a fighter.
    const std::string text = fmt::format(
        "{} {{ IsOK: 0 fightinfos {{ {} step {{ fight_start {{}} }} step {{ round_start {{ round_num: 1 }} }} "
        "step {{ roll_result {{ roll_num: [1, 2, 3, 4, 5, 1] }} }} }} }}",
        reply, pets);
    EXPECT_TRUE(parser.ParseFromString(text, &envelope)) << text;
    return envelope;
}

Rect united(const Rect& one, const Rect& other)
{
    // A box without width counts as empty, so a default box can start a running union. Otherwise
    // its origin would pull every union towards 0, 0. Joining 0 to 10 with 5 to 20 gives left 0
    // and width 20.
    if (one.size.width <= 0)
        return other;
    const float left = std::min(one.left(), other.left()), bottom = std::min(one.bottom(), other.bottom());
    return {{left, bottom}, {std::max(one.right(), other.right()) - left, std::max(one.top(), other.top()) - bottom}};
}

/// What the pet draws on the screen, its bar left out, wherever it lies.
Rect drawnBox(Pet& actor)
{
    // The pet is drawn moved by 2000 both ways into a list of 6000 by 6000, so parts left of or
    // below the origin still fall inside. The shift is taken off again in the box: an edge at -50
    // is drawn at 1950 and comes back as -50.
    constexpr float kMargin = 2000;
    // Only bars that are visible now are remembered, so the restoring loop cannot reveal one that
    // was hidden before.
    std::vector<engine::Node*> bars;
    for (const auto& child : actor.children()) {
        if (dynamic_cast<FightPB*>(child.get()) && child->isVisible())
            bars.push_back(child.get());
    }
    for (engine::Node* bar : bars)
        bar->setVisible(false);
    engine::DrawList list;
    list.reset({3 * kMargin, 3 * kMargin});
    const engine::Transform shift = engine::Transform::from({kMargin, kMargin}, {1, 1}, 0);
    // The parent's transform is handed in, so the actor needs a parent, and the result is in
    // screen coordinates.
    actor.visit(list, {shift * actor.parent()->transformToWorld(), engine::kWhite});
    for (engine::Node* bar : bars)
        bar->setVisible(true);
    Rect box;
    for (const auto& batch : list.batches()) {
        for (const auto& draw : batch.draws)
            box = united(
                box, {{draw.left - kMargin, draw.bottom - kMargin}, {draw.right - draw.left, draw.top - draw.bottom}});
    }
    return box;
}

// Depth first, the node itself included; the node must not be null.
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
    // Strict comparisons let boxes touch: 0 to 10 and 10 to 20 do not overlap, because 10 < 10 is
    // false.
    return a.origin.x < b.origin.x + b.size.width && b.origin.x < a.origin.x + a.size.width &&
           a.origin.y < b.origin.y + b.size.height && b.origin.y < a.origin.y + a.size.height;
}

struct BattlefieldTest : testing::Test {
    BattlefieldTest()
    {
        GameApplication::get().launch();
        connectInGame(server.peer.port());
        GameUser::getInstance()->self_player = std::make_shared<UserPlayer>();
        // Without auto-fight the roll keeps spinning until it is tapped, so it is still on the
        // screen while the fighters are measured.
        GameUser::getInstance()->fight_auto = false;
        runEmptyScene();
    }

    HandServer server;
};

/// How much larger the local server has a boss drawn.
constexpr float kBossSize = 1.15f;

/// The kinds that our pets' size factor draws widest or tallest.
std::vector<std::string> largestKinds(std::size_t count, bool widest)
{
    engine::Scene* scene = runEmptyScene();
    std::vector<std::pair<float, std::string>> sizes;
    for (const auto& kind : GameData::getInstance()->petList) {
        Pet* actor = Pet::create(UserPet::create(kind.id), 768);
        // A kind for which no actor can be made is left out of the ranking.
        if (!actor)
            continue;
        // Measured with the size factor of a default pet record, so the ranking fits our own side;
        // enemies are picked from the same ranking.
        actor->setLarge(UserPet().size_factor);
        scene->addChild(actor);
        stepFrames(1);
        const Rect box = drawnBox(*actor);
        sizes.emplace_back(widest ? box.size.width : box.size.height, kind.pid);
        scene->removeChild(actor);
    }
    // The size comes first in the pair, so the largest lead, and equal sizes fall back to the id,
    // which keeps the choice the same from run to run.
    std::ranges::sort(sizes, std::greater());
    std::vector<std::string> largest;
    // The result can be shorter than asked for if the table runs out; the lineups index it up to
    // the number of positions and rely on enough kinds.
    for (std::size_t index = 0; index < count && index < sizes.size(); ++index)
        largest.push_back(sizes[index].second);
    return largest;
}

struct Field {
    const char* name;
    std::vector<std::string> own;
    std::vector<Enemy> enemies;
};

std::vector<Field> fields()
{
    const std::string usual = GameData::getInstance()->getPetData(1)->pid;
    const std::vector<std::string> widest = largestKinds(FightCtr::kPositions, true);
    const std::vector<std::string> tallest = largestKinds(FightCtr::kPositions, false);
    // The first three lineups start without enemies and get a full row from the loop below, which
    // addresses them by index; a new lineup must therefore go after them. The boss waves name
    // their places here.
    std::vector<Field> all = {
        {"the usual pets", std::vector(FightCtr::kPositions, usual), {}},
        {"the widest against the tallest", widest, {}},
        {"the tallest against the widest", tallest, {}},
        // Boss waves as the local server lines them up: a wild boss at the far end of the row
        // behind with the place before it free, and the first fight's boss in the middle.
        {"a wild boss wave",
         widest,
         {{tallest[0], 3, kBossSize}, {widest[0], 1}, {widest[1], 2}, {tallest[1], 4}, {widest[2], 5}}},
        {"the first fight's boss", tallest, {{widest[0], 4, kBossSize}, {widest[1], 0}, {tallest[0], 2}}}};
    for (int place = 0; place < FightCtr::kPositions; ++place) {
        all[0].enemies.push_back({usual, place});
        all[1].enemies.push_back({tallest[place], place});
        all[2].enemies.push_back({widest[place], place});
    }
    return all;
}

// Each fighter, as it stands and breathes, stays clear of the others, of the slot roll and its stop button, of the top
// bars and of the screen's edges, on a tablet, a phone and a tall phone, in both kinds of field, with the usual pets,
// the largest of ours and bosses.
TEST_F(BattlefieldTest, SixAgainstSixStandClearOfEachOtherAndOfTheRoll)
{
    for (const Field& lineup : fields()) {
        for (const float height : {960.f, 1280.f, 1560.f}) {
            for (const std::string_view reply : {"ret_raid_fight", "ret_jjc_challenge"}) {
                SCOPED_TRACE(fmt::format("{} at 720x{} in {}", lineup.name, height, reply));
                // The size is set before the fight starts, so that the scene is laid out for it.
                engine::Engine::get().setScreenSize({720, height});
                ASSERT_TRUE(FightScene::start(fieldOf(reply, lineup.own, lineup.enemies)));
                FightSlot* roll = nullptr;
                // Gives the opening at most 1800 frames, 30 seconds of play, and then fails rather
                // than waiting for ever.
                for (int frame = 0; frame < 60 * 30 && !roll; ++frame) {
                    stepFrames(1);
                    roll = findOf<FightSlot>(FightScene::getInstance());
                }
                ASSERT_NE(roll, nullptr);

                std::vector<Rect> hud;
                for (const auto& child : roll->children())
                    hud.push_back(child->worldBox());
                if (Node* stop = roll->findByName("stop_butten"))
                    hud.push_back(stop->worldBox());
                FightTop* top = findOf<FightTop>(FightScene::getInstance());
                ASSERT_NE(top, nullptr);
                for (const auto& part : top->rootWidget->children())
                    hud.push_back(part->worldBox());
                // Auto-fight has one button to switch it on and one to switch it off; a hidden one
                // takes up no room and is left out.
                for (const char* button : {"zidong_butten", "quxiaozidong_butten"}) {
                    Node* shown = FightScene::getInstance()->findByName(button);
                    if (shown && shown->isVisible())
                        hud.push_back(shown->worldBox());
                }

                std::vector<Pet*> actors;
                Node* field = FightScene::currentView()->findByName("gruop_pet_in");
                ASSERT_NE(field, nullptr);
                for (int place = 0; place < FightCtr::kPositions; ++place) {
                    // Our pets carry their place as tag, enemies the same number raised by a fixed
                    // offset, so one container holds both.
                    for (const int tag : {place, fightView::kEnemyTag + place}) {
                        if (Pet* actor = field->childByTag<Pet>(tag))
                            actors.push_back(actor);
                    }
                }
                // A fighter that was not found would take part in no comparison and let the check
                // pass, so the number is verified first.
                ASSERT_EQ(actors.size(), lineup.own.size() + lineup.enemies.size());
                std::vector<Rect> fighters(actors.size());
                // Twelve samples, five frames apart, are joined into one box per fighter, so a pet
                // that sways into its neighbour for a moment is caught as well.
                for (int frame = 0; frame < 60; frame += 5) {
                    for (std::size_t one = 0; one < actors.size(); ++one)
                        fighters[one] = united(fighters[one], drawnBox(*actors[one]));
                    stepFrames(5);
                }

                for (std::size_t one = 0; one < fighters.size(); ++one) {
                    const Rect& cover = fighters[one];
                    EXPECT_GE(cover.left(), 0) << one;
                    EXPECT_LE(cover.right(), 720) << one;
                    // Starting after the current fighter compares each pair once: twelve fighters
                    // make 66 pairs.
                    for (std::size_t other = one + 1; other < fighters.size(); ++other)
                        EXPECT_FALSE(overlap(cover, fighters[other])) << one << " and " << other;
                    for (const Rect& part : hud) {
                        EXPECT_FALSE(overlap(cover, part)) << one << " under " << part.origin.x << "," << part.origin.y
                                                           << " " << part.size.width << "x" << part.size.height;
                    }
                }
                // A second fight is refused while one is open, so this one has to be gone before
                // the next start.
                FightScene::leave();
                stepFrames(1);
            }
        }
    }
}

} // namespace
