/*
 * Lets the player move pets between the sites of the formation, and in a second view choose the
 * leader with a tap. `loadField` sets up the touches for both: a touch on a pet calls `takeUp`,
 * and its movement and end go to `drag` and `drop`. The formation's `takeUp` starts a drag,
 * whereas the leader's swaps at once and sets no `dragged_`, which makes the other two return
 * early. Changes are written straight into the player's record, `refresh` rebuilds the units from
 * it, and `onExit` reports the result to the server.
 */
#include "scenes/pets/TeamEdit.h"

#include "engine/input/InputListener.h"
#include "engine/scene/ClipNode.h"
#include "engine/scene/NineSlice.h"
#include "scenes/pets/PetScreen.h"
#include "scenes/pets/Team.h"
#include "ui/actor/Pet.h"
#include "ui/faces/PetUnit.h"

namespace {

constexpr int kRows = 3;
constexpr int kGroundTag = 999;
constexpr int kDraggedZ = 5;
constexpr float kMaskThreshold = 0.01f;
constexpr engine::Color kShadedGround{128, 128, 128};

// The first site's place, from the skill panel's position and the top of the frame; and the frame's height that the
// rows cannot spread over.
constexpr float kFirstSiteRight = 50;
constexpr float kFirstSiteBelowTop = 225;
constexpr float kRowAllowance = 205;

/// Rows that are closer than this show smaller pets.
constexpr float kFullSizeRowStep = 180;

} // namespace

bool TeamEdit::init()
{
    onButton("change_cap_butten", [] { pushOnMainScene(TeamLeader::create()); });
    return loadField("team/TeamEdit.ExportJson", engine::kWhite);
}

bool TeamEdit::loadField(const std::string& layout, engine::Color ground)
{
    player = GameUser::getInstance()->self_player;
    ground_ = ground;
    loadView(layout);
    onButton("wancheng", [] { screenLinks().popView(); });

    engine::InputListener& listener = addListener();
    listener.touchBegan = [this](const engine::Touch& touch) {
        // A second touch is refused while a pet is in the air, and a site without a pet cannot
        // start a drag. `siteAt` has already found an entry for the site, so the lookup below
        // cannot give `kNone`.
        const int site = isVisible() && !dragged_ ? siteAt(touch.location, true) : kNone;
        if (site != kNone)
            takeUp(getSiteIdx(site, true), touch.location);
        return site != kNone;
    };
    listener.touchMoved = [this](const engine::Touch& touch) { drag(touch.location); };
    // An empty site is a valid place to drop on, hence false here; a cancelled touch passes
    // `kNone` and moves nothing.
    listener.touchEnded = [this](const engine::Touch& touch) { drop(siteAt(touch.location, false)); };
    listener.touchCancelled = [this](const engine::Touch&) { drop(kNone); };
    // `fillTile` and `initUnits` use these two widgets without a test, so a layout that lacks
    // either must fail here.
    return player && widgetAt(rootWidget, "edit_team_kuang") && widgetAt(rootWidget, "team_cap_skill");
}

void TeamEdit::setDetail(float freeHeight, Vec2 origin)
{
    GameView::setDetail(freeHeight, origin);
    for (const char* name : {"edit_team_bg", "edit_team_kuang"})
        setBackPos(widgetAt(rootWidget, name), freeHeight);
    // The formation's title, its leader's button, or the leader chooser's title.
    for (const char* name : {"edit_team_image", "change_cap_butten", "Image_5"})
        setTitlePos(widgetAt(rootWidget, name), freeHeight);
    fillTile(ground_);
}

void TeamEdit::fillTile(engine::Color color)
{
    const engine::Rect frame = widgetAt(rootWidget, "edit_team_kuang")->boundingBox();
    auto* mask = engine::NineSlice::create("edit_team_view/zhezhao.png", frame.size);
    mask->setPosition(frame.size.center());
    auto* ground = engine::ClipNode::create(mask);
    ground->setAlphaThreshold(kMaskThreshold);
    ground->setPosition(frame.origin);

    const engine::Sprite* model = engine::Sprite::create("edit_team_view/bg_pin.png");
    // The tiles overlap by a point, which hides their seams at any scale. They run from a frame's size before the
    // frame to its far edge; the mask shows the part inside the frame.
    const Size step{model->size().width - 1, model->size().height - 1};
    // With a frame 600 wide and a tile of 101, the step is 100 and x runs from -600 to 500. The
    // test on the step prevents an endless loop when the picture is no larger than a point.
    for (float y = -frame.size.height; step.height > 0 && y < frame.size.height; y += step.height) {
        for (float x = -frame.size.width; step.width > 0 && x < frame.size.width; x += step.width) {
            engine::Sprite* tile = engine::Sprite::create(model->picture());
            tile->setAnchor({0, 0});
            tile->setPosition({x, y});
            tile->setColor(color);
            ground->addChild(tile);
        }
    }
    // The view may be laid out more than once; without this the grounds would pile up.
    rootWidget->removeChildByTag(kGroundTag);
    rootWidget->addChild(ground, 0, kGroundTag);
}

void TeamEdit::refresh()
{
    initUnits();
    setLeader(nullptr);
}

void TeamEdit::initUnits()
{
    // The list is emptied before the units leave the scene, so it never keeps pointers to removed
    // ones.
    for (PetUnit* unit : std::exchange(units_, {}))
        unit->removeFromParent();

    const float height = widgetAt(rootWidget, "edit_team_kuang")->size().height;
    const Widget* skill = widgetAt(rootWidget, "team_cap_skill");
    const Vec2 first = rootWidget->position() + skill->position() + Vec2{kFirstSiteRight, height - kFirstSiteBelowTop};
    const Size step{skill->size().width / 2, (height - skill->size().height - kRowAllowance) / 2};
    // A row step of 150 gives a scale of about 0.83; from 180 upwards the pets keep their full
    // size.
    const float scale = std::min(1.f, step.height / kFullSizeRowStep);
    for (int site = 0; site < UserPlayer::kSiteCount; ++site) {
        const int entry = getSiteIdx(site, true);
        PetUnit* unit = PetUnit::create(entry == kNone ? nullptr : player->team[entry], entry + 1);
        if (!unit)
            return;
        // Sites run down a column and then on to the next one to the left: site 4 is column 1, row
        // 1.
        const auto [column, row] = std::div(site, kRows);
        unit->setPosition(first - Vec2{step.width * static_cast<float>(column), step.height * static_cast<float>(row)});
        unit->setScale(scale);
        // Moves the unit right by half the width that scaling takes away: 10 points for a width of
        // 100 at 0.8.
        unit->setX(unit->x() + unit->size().width * (1 - scale) / 2);
        addChild(unit);
        units_.push_back(unit);
    }
}

void TeamEdit::setLeader(const PetPtr& pet)
{
    showSkill(widgetAt(rootWidget, "team_cap_skill"), pet ? pet : team::members().front(), UserPet::kSkillTeam,
              "skill_name", "team_sk");
}

// Turns a site into the index of the entry standing on it. `team` can be shorter than `team_pos`,
// so its length is tested before the pet is read.
int TeamEdit::getSiteIdx(int site, bool needPet) const
{
    for (int entry = 0; entry < UserPlayer::kSiteCount; ++entry)
        if (player->team_pos[entry] == site && (!needPet || (entry < std::ssize(player->team) && player->team[entry])))
            return entry;
    return kNone;
}

int TeamEdit::siteAt(Vec2 place, bool needPet) const
{
    for (int site = 0; site < std::ssize(units_); ++site)
        if (units_[site]->touchIn(place) && getSiteIdx(site, needPet) != kNone)
            return site;
    return kNone;
}

void TeamEdit::takeUp(int entry, Vec2 place)
{
    dragged_ = Pet::create(player->team[entry]);
    // The touch stays claimed even if no figure could be made; `drag` and `drop` then find
    // `dragged_` null and do nothing.
    if (!dragged_)
        return;
    draggedEntry_ = entry;
    dragged_->setScaleX(-1);
    dragged_->alpha();
    dragged_->setPosition(toLocal(place));
    addChild(dragged_, kDraggedZ);
    // The unit's own pet is hidden while its copy follows the finger. `drop` need not show it
    // again, because its refresh builds new units.
    units_[player->team_pos[entry]]->showPet(false);
}

void TeamEdit::drag(Vec2 place)
{
    if (!dragged_)
        return;
    dragged_->setPosition(toLocal(place));
    const int target = siteAt(place, false);
    for (int site = 0; site < std::ssize(units_); ++site)
        units_[site]->showGround(site != target);
}

void TeamEdit::drop(int site)
{
    if (!dragged_)
        return;
    // The sites are swapped and the entries stay, so the leader remains the leader. If entry 0 on
    // site 2 is dropped on site 4, held by entry 3, they end on 4 and 2. Dropping a pet on its own
    // site changes nothing.
    if (site != kNone)
        std::swap(player->team_pos[draggedEntry_], player->team_pos[getSiteIdx(site, false)]);
    removeChild(std::exchange(dragged_, nullptr));
    refresh();
}

void TeamEdit::onExit()
{
    team::report();
    GameView::onExit();
}

bool TeamLeader::init()
{
    return loadField("team/TeamLED.ExportJson", kShadedGround);
}

void TeamLeader::takeUp(int entry, Vec2 /*place*/)
{
    // Pet and site are swapped together, so both pets stay where they stand and only their entries
    // change. If the leader is on site 2 and entry 3 on site 5, entry 0 afterwards holds the
    // tapped pet, still on site 5. Tapping the present leader does nothing.
    if (entry != 0 && player->team[0]) {
        std::swap(player->team[0], player->team[entry]);
        std::swap(player->team_pos[0], player->team_pos[entry]);
        refresh();
    }
}
