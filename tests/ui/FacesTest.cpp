/*
 * Checks the small cards for pets, items, badges, currencies and players: what they can be made
 * from, which pictures they show, what a tap on them asks for, and how a grid of them is filled
 * and selected. The fixture is the grid's list delegate, so tests set itemList, refresh the grid
 * and read selectedList. It also puts recorders in place of the screen links, so that a tap which
 * would open a screen leaves a line in opened. Those lines are compared whole and in order, which
 * makes a tap that opens nothing part of the check.
 */
#include "engine/base/Log.h"
#include "engine/gfx/DrawList.h"
#include "engine/ui/Widgets.h"
#include "tests/support/Frames.h"
#include "ui/ScreenLinks.h"
#include "ui/faces/BadgeFace.h"
#include "ui/faces/GoldFace.h"
#include "ui/faces/ItemFace.h"
#include "ui/faces/PetChartFace.h"
#include "ui/faces/PetFace.h"
#include "ui/faces/PetInfo.h"
#include "ui/faces/PetUnit.h"
#include "ui/faces/PieceFace.h"
#include "ui/faces/PlayerFace.h"
#include "ui/faces/PlayerIcon.h"
#include "ui/faces/SoulFace.h"

#include "engine/input/Input.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

/// A scene, an own player, and a record of the screens that taps ask for.
class Faces : public testing::Test, public ListDelegate<PetPtr> {
protected:
    void SetUp() override
    {
        scene = runEmptyScene();
        self = user().self_player = player(7);
        // The handlers capture this fixture, so each test has to install its own. A line holds the
        // screen's name and, except for visitors, one number: the mode, the kind, or the player's
        // id, with 0 for no player.
        ScreenLinks& links = screenLinks();
        links.showPetDetail = [this](const PetPtr&, int mode) { note("detail", mode); };
        links.showPetPicker = [this](const PetPtr&, ListDelegate<PetPtr>*, int mode) { note("picker", mode); };
        links.showWhereToGet = [this](int kind, int) { note("where", kind); };
        links.showProfile = [this](const PlayerPtr& shown) { note("profile", shown ? shown->id : 0); };
        links.showCellVisitors = [this](const MapGridPtr&) { opened.emplace_back("visitors"); };
    }

    void getListRet() override {}
    void note(const char* screen, int number) { opened.push_back(fmt::format("{} {}", screen, number)); }
    static GameUser& user() { return *GameUser::getInstance(); }

    static PlayerPtr player(int id)
    {
        auto made = std::make_shared<UserPlayer>();
        made->id = id;
        return made;
    }

    FaceList<PetFace, PetPtr>* showGrid(int pets, bool multiple)
    {
        // Numbers run from 1 to 60 and start again: index 59 gives 60 and index 60 gives 1, so 500
        // pets use 60 different ones.
        for (int i = 0; i < pets; ++i)
            itemList.push_back(UserPet::create(1 + i % 60));
        auto* grid = FaceList<PetFace, PetPtr>::create();
        grid->listDelegate = this;
        grid->multiSelect = multiple;
        scene->addChild(grid);
        grid->refresh({600, 900}, false);
        // Rows run downwards from the grid's origin, so it is lifted by the height of the view.
        // The second that follows lets the icons slide to their places, as tap aims at where a
        // face is at that moment.
        grid->setY(900);
        stepSeconds(1);
        return grid;
    }

    static void tap(const Node* face) { tapAt(face->worldBox().center()); }

    // The face leaves the scene again, so that faces tapped one after another at the same spot do
    // not cover each other.
    void tapAlone(Widget* face)
    {
        scene->addChild(face);
        tap(face);
        face->removeFromParent();
    }

    static bool shows(Node* face, const char* part) { return face->findByName(part)->isShown(); }
    static std::string pictureOf(Node* face, const char* part) { return widgetAt<ImageBox>(face, part)->pictureName(); }

    Ptr<engine::Scene> scene;
    PlayerPtr self;
    std::vector<std::string> opened;
};

TEST_F(Faces, EveryRowOfTheTablesHasAFaceAndNoOtherHas)
{
    const GameData& data = *GameData::getInstance();
    for (const auto& row : data.petList)
        EXPECT_TRUE(PetFace::create(row.id) && PetChartFace::create(row.pid, 0) && SoulFace::create(row.id, 0));
    for (const auto& [id, row] : data.itemMap)
        EXPECT_TRUE(ItemFace::create(id, 0));
    for (const auto& [id, row] : data.itemPieceMap)
        EXPECT_TRUE(PieceFace::create(id));
    for (const auto& [id, row] : data.badgeMap)
        EXPECT_TRUE(BadgeFace::create(id, 1, 0));
    for (const int currency : {0, 2, 3, 6})
        EXPECT_TRUE(GoldFace::create(currency));

    EXPECT_FALSE(PetFace::create(9999) || ItemFace::create(9999, 0) || SoulFace::create(9999, 0) ||
                 PieceFace::create(9999) || BadgeFace::create(9999, 1, 0) || PetFace::create(PetPtr(), 0));
    // The item exists in the table here; its second field of 0 is enough for it to be refused.
    EXPECT_FALSE(ItemFace::create(std::make_shared<UserItem>(UserItem{1, 0, data.getItemData(1)}), 0));
}

TEST_F(Faces, BreakthroughsShowAsPipsAndABorder)
{
    // From 1 upwards the border's number is the breakthrough less one: 3 gives _02, 11 gives _10,
    // and 99 further down asks for 98. A breakthrough of 0 shows _08. The pips follow another
    // rule: 10 shows _03, while 11 is back at _01.
    const std::tuple<int, const char*, const char*> cases[] = {{0, "_01.png", "_08.png"},  {1, "_01.png", "_00.png"},
                                                               {3, "_02.png", "_02.png"},  {5, "_01.png", "_04.png"},
                                                               {10, "_03.png", "_09.png"}, {11, "_01.png", "_10.png"}};
    const PetPtr pet = UserPet::create(1);
    for (const auto& [breakthrough, pips, border] : cases) {
        pet->breakthrough = breakthrough;
        PetFace* face = PetFace::create(pet, Face::kPlain);
        EXPECT_THAT(pictureOf(face, "modeicon"), testing::EndsWith(pips));
        EXPECT_THAT(pictureOf(face, "newtupo_diban"), testing::EndsWith(border));
    }
    // A breakthrough beyond the table's asks for a border that nobody drew, and none is shown.
    pet->breakthrough = 99;
    PetFace::create(pet, Face::kPlain);
    EXPECT_THAT(engine::takeMissingResources(), ElementsAre("pet&team/newtupo_biankuang_98.png"));

    pet->inner_id = UserPet::kPlaceholderId;
    PetFace* blank = PetFace::create(pet, Face::kWithLevel);
    EXPECT_FALSE(shows(blank, "star_pet01") || shows(blank, "level_bar") || shows(blank, "modeicon"));
}

TEST_F(Faces, ATapOpensWhatTheModeSays)
{
    const PetPtr pet = UserPet::create(1);
    for (const int mode : {0, 1, 2, 3, 5, 10, 11, 111})
        tapAlone(PetFace::create(pet, mode));
    for (const int mode : {1, 11})
        tapAlone(PetChartFace::create(pet, mode));
    EXPECT_THAT(opened, ElementsAre("detail 1", "detail 10", "detail 11", "where 3", "detail 0"));

    opened.clear();
    const auto& [pieceId, pieceRow] = *GameData::getInstance()->itemPieceMap.begin();
    const auto pieces = std::make_shared<UserPiece>(UserPiece{.id = pieceId, .num = 1, .catalogue = &pieceRow});
    // A selectable item opens nothing; the three others ask for the same screen with their own
    // kind, 1 for an item, 2 for a soul and 4 for pieces.
    tapAlone(ItemFace::create(1, Face::kSelectable));
    tapAlone(ItemFace::create(1, Face::kWhereToGet));
    tapAlone(SoulFace::create(1, Face::kWhereToGet));
    tapAlone(PieceFace::create(pieces, Face::kWhereToGet));
    EXPECT_THAT(opened, ElementsAre("where 1", "where 2", "where 4"));

    opened.clear();
    // Five modes leave three lines, one of them without a player although the icon has player 9.
    for (const int mode : {0, 1, 2, 4, 5})
        tapAlone(PlayerIcon::create(player(9), mode));
    tapAlone(PlayerFace::create(player(8)));
    // Without a player but with a map cell, the tap asks for the cell's visitors. The face made
    // from nothing, next, leaves no line.
    tapAlone(PlayerFace::create(nullptr, std::make_shared<UserMapGrid>()));
    tapAlone(PlayerFace::create());
    EXPECT_THAT(opened, ElementsAre("profile 9", "profile 0", "profile 9", "profile 8", "visitors"));
}

TEST_F(Faces, AMultipleChoiceTicksEightAndFreesAPlaceOnASecondTap)
{
    const auto& faces = showGrid(9, true)->faces;
    const auto ticked = [&](int index) { return faces[index]->childByTag(Face::kMarkTag) != nullptr; };
    for (const PetFace* face : faces)
        tap(face);
    EXPECT_TRUE(ticked(7));
    EXPECT_FALSE(ticked(8));

    // Eight is the limit, so the ninth tap was refused. Taking the tick off the first face frees a
    // place, and the same ninth face then gets it.
    tap(faces[0]);
    tap(faces[8]);
    EXPECT_FALSE(ticked(0));
    EXPECT_TRUE(ticked(8));
    EXPECT_EQ(selectedList.back(), itemList[8]);
}

TEST_F(Faces, ALargeGridDrawsInAFewCalls)
{
    showGrid(500, false);
    engine::DrawList list;
    list.reset({720, 1280});
    scene->visit(list, {});
    // More than none, as an empty scene would also pass the limit of eight. With 500 faces, that
    // limit holds only if many are drawn in one call.
    EXPECT_GT(list.drawCalls(), 0);
    EXPECT_LE(list.drawCalls(), 8);
}

TEST_F(Faces, ATeamCardPicksOnATapAndShowsDetailsOnALongPress)
{
    self->team = {UserPet::create(1), UserPet::create(4)};
    tapAlone(PetInfo::create(self->team[0], 1, this));
    tapAlone(PetInfo::create(self->team[1], 2, this));
    tapAlone(PetInfo::create(nullptr, -1, this));
    tapAlone(PetInfo::create(nullptr, -2, this));

    scene->addChild(PetInfo::create(self->team[1], 2, this));
    // Held for 1.2 seconds, the touch adds the detail line; letting go must not add a picker line
    // as a short tap can.
    engine::input().touchBegan(0, {300, 60});
    stepSeconds(1.2);
    engine::input().touchEnded(0, {300, 60});
    EXPECT_THAT(opened, ElementsAre("picker 1", "picker 5", "picker 1", "detail 0"));
}

TEST_F(Faces, AFormationPlaceLightsUpWhileItsPetIsLifted)
{
    PetUnit* unit = PetUnit::create(UserPet::create(1), PetUnit::kCaptainSite);
    EXPECT_TRUE(shows(unit, "pet_cap"));
    EXPECT_EQ(pictureOf(unit, "edit_team_board"), "edit_team_view/dipan.png");
    unit->showPet(false);
    unit->showGround(true);
    EXPECT_EQ(pictureOf(unit, "edit_team_board"), "edit_team_view/dipan_light.png");

    unit->setPet(nullptr);
    unit->setSite(PetUnit::kOffField);
    EXPECT_FALSE(unit->figure || shows(unit, "pet_cap") || shows(unit, "pet_point"));
}

TEST_F(Faces, TheFrameFollowsTheVipLevel)
{
    // Level 0 has the plain player_kuang in place of a frame. Level 11 lies past the last frame,
    // and the icon then shows neither.
    const std::pair<int, const char*> cases[] = {
        {0, ""}, {3, "vip_view/vip_tong.png"}, {6, "vip_view/vip_yin.png"}, {10, "vip_view/vip_gold.png"}, {11, ""}};
    for (const auto& [level, frame] : cases) {
        self->vip_level = level;
        PlayerIcon* icon = PlayerIcon::create(self, 0);
        EXPECT_EQ(pictureOf(icon, "vip_gold"), frame);
        EXPECT_EQ(shows(icon, "player_kuang"), level == 0);
        EXPECT_EQ(shows(icon, "vip_gold"), *frame != '\0');

        // A list's player face keeps the empty slot shown past the highest frame.
        PlayerFace* face = PlayerFace::create(self);
        EXPECT_EQ(pictureOf(face, "vip_gold"), frame);
        EXPECT_EQ(shows(face, "vip_gold"), level > 0);
        EXPECT_EQ(shows(face, "player_kuang"), level == 0);
    }
}

TEST_F(Faces, OnlyTheOwnIconFollowsANewAvatar)
{
    PlayerIcon* own = PlayerIcon::create(self, 0);
    PlayerIcon* other = PlayerIcon::create(player(9), 0);
    scene->addChild(own);
    scene->addChild(other);
    // Changed on the player after both icons were made: the own icon must notice within a frame,
    // without being built again.
    self->icon = 10;
    stepFrames(1);
    EXPECT_EQ(widgetAt<Button>(own, "player_butten")->normalPicture(), self->getIconPicName());
    EXPECT_EQ(widgetAt<Button>(other, "player_butten")->normalPicture(), other->player->getIconPicName());
}

} // namespace

TEST_F(Faces, ACountOfFiveDigitsStaysInsideTheFace)
{
    // The plate's border, which a count must leave clear.
    constexpr float kRim = 10;
    GoldFace* gold = GoldFace::create(GoldFace::kGold);
    gold->setShowNum(10000);
    ItemFace* item = ItemFace::create(1, Face::kPlain);
    item->setShowNum(99999);
    for (const auto& [face, count] : {std::pair<Face*, const char*>{gold, "jinbi_num"}, {item, "itemno"}}) {
        scene->addChild(face);
        const engine::Rect frame = face->worldBox();
        const engine::Rect digits = face->findByName(count)->worldBox();
        // World boxes are compared, so that any scaling of the digits is counted in.
        EXPECT_GE(digits.origin.x, frame.origin.x + kRim) << count;
        EXPECT_LE(digits.origin.x + digits.size.width, frame.origin.x + frame.size.width - kRim) << count;
    }
}

TEST_F(Faces, AShortGridFillsItsViewWithWholeRowsOfEmptyCells)
{
    const auto* grid = showGrid(7, false);
    EXPECT_EQ(grid->faces.size(), 7u);
    // Six cells of 96 to a row of 600, and nine whole rows in 900.
    EXPECT_EQ(grid->children().size(), 6u * 9u);
    // Seven icons at six to a row take two rows, and the height counts those two, not the nine
    // that are drawn.
    EXPECT_FLOAT_EQ(grid->size().height, 120 + 96);
    for (const auto& cell : grid->children()) {
        const engine::Rect box = cell->worldBox();
        EXPECT_GE(box.origin.y, -0.5f);
        EXPECT_LE(box.origin.y + box.size.height, 900.5f);
    }
    tap(grid->children().back().get());
    EXPECT_THAT(opened, testing::IsEmpty());
}

TEST_F(Faces, EmptyCellsLeaveTheGroundFreeAndAGridWithoutIconsBareWhenAsked)
{
    auto* grid = showGrid(7, false);
    // Both settings take effect with the next refresh, which lays the cells out anew. Nine rows of
    // 96 are 864 and no longer fit in 800; eight are 768.
    grid->groundHeight = 100;
    grid->bareWhenEmpty = true;
    grid->refresh({600, 900}, false);
    // Eight whole rows fit in the 800 above the ground, and none of them reaches into it.
    EXPECT_EQ(grid->children().size(), 6u * 8u);
    for (const auto& cell : grid->children())
        EXPECT_GE(cell->worldBox().origin.y, 100 - 0.5f);

    // With no icons left, bareWhenEmpty decides: set, the grid has no children; cleared, it goes
    // back to 48 empty cells.
    itemList.clear();
    grid->refresh({600, 900}, false);
    EXPECT_TRUE(grid->children().empty());
    grid->bareWhenEmpty = false;
    grid->refresh({600, 900}, false);
    EXPECT_EQ(grid->children().size(), 6u * 8u);
}
