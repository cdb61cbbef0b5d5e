/*
 * Sets up the field of a fight and answers questions about who stands where. init loads the layout
 * and scales the field to the screen, then adds the own pets with their panels and, between
 * players, the enemies' panels. Actors and panels are stored by formation position, which ties a
 * pet, its actor, its bar and its panel together. The lookups and showHp depend on that shared
 * index.
 */
#include "engine/scene/ColorLayer.h"
#include "scenes/FightScene/FightPVPAni.h"
#include "scenes/FightScene/FightScene.h"
#include "scenes/FightScene/hud/FightPB.h"
#include "scenes/FightScene/hud/fightRoom.h"
#include "scenes/FightScene/playback/fightView.h"
#include "ui/Screen.h"
#include "ui/actor/BattleHooks.h"
#include "ui/actor/Effects.h"

#include <algorithm>

namespace {

constexpr float kWalkSpeed = 768;
constexpr int kDimmingZ = 50;
constexpr int kDimmingAlpha = 159;
/// From a fighter's feet to the top of the bar above its head, for the tallest of our pets.
constexpr float kFighterHeight = 170;

// Between players the places of the panels are handed out in the order of the pets present. The enemies' begin
// behind the fifth own one, so a sixth own pet takes the last.
constexpr int kOwnRooms[] = {1, 2, 3, 4, 5, 12};
constexpr int kFirstEnemyRoom = 6;

template <class Long, class Short>
fightRoom* duelPanel(const PetPtr& pet, int number)
{
    // The second and the fifth pet present get the long panel, the others the short one.
    return number == 1 || number == 4 ? Long::create(pet) : Short::create(pet);
}

PetPtr petAt(const std::vector<PetPtr>& pets, int position)
{
    // A list may be shorter than the formation; positions past its end count as empty.
    return position < std::ssize(pets) ? pets[position] : nullptr;
}

} // namespace

bool fightView::init()
{
    if (!loadField())
        return false;
    addOwnSide();
    FightScene::pvpShow = FightScene::isBetweenPlayers();
    if (FightScene::isBetweenPlayers()) {
        addEnemyPanels();
        addChild(FightPVPAni::create());
    }
    FightScene::reportLevelBegun();
    return true;
}

bool fightView::loadField()
{
    loadView(FightScene::isBetweenPlayers() ? "fight/pvpbg_view.ExportJson" : "fight/fightview.ExportJson");
    Widget* ground = widgetAt(rootWidget, "fight_all/map_plan");
    field_ = widgetAt(rootWidget, "fight_all/gruop_pet_in");
    const std::string scene = fmt::format("scene0{}", FightScene::background);
    background_ = playSkeleton("stage/" + scene, scene, engine::Playback::Loop);
    // Checked before the first use of either widget; init then fails as a whole.
    if (!ground || !field_)
        return false;
    fieldPlace_ = ground->worldPosition();
    ground->addChild(background_);
    if (background_)
        background_->pauseMovement();
    // Has to come before the dimming, which is sized and placed by the field's final scale.
    fitStations();

    // The dimming covers the whole screen, whatever the field's scale; the board is drawn above it.
    const float scale = field_->scaleX();
    // The layer shrinks with the field, so its size is divided by the scale: at 0.8, a screen 960
    // wide needs a layer of 1200.
    dimming_ = engine::ColorLayer::create(engine::kBlack.withAlpha(kDimmingAlpha),
                                          {engine::visibleSize().width / scale, engine::visibleSize().height / scale});
    dimming_->setName("dimming");
    dimming_->setVisible(false);
    dimming_->setPosition(field_->toLocal({}));
    field_->addChild(dimming_, kDimmingZ);

    skipArea_ = widgetAt(rootWidget, "skip_area");
    if (skipArea_) {
        skipArea_->setTouchHandler(whileAlive(this, &fightView::skipCallback));
        showAutoFight();
    }
    return true;
}

// A field too short for the stations draws them, and all that stands on them, smaller and about the screen's middle,
// so that the rows never overlap.
void fightView::fitStations()
{
    float highest = 0;
    for (const Ptr<Node>& station : field_->children())
        highest = std::max(highest, station->position().y);
    // With the highest station at 430, a fighter's top is at 600, so a field 540 high is drawn at
    // 0.9. The scale never exceeds 1, so a roomy field is not enlarged.
    const float scale = std::min(1.f, field_->size().height / (highest + kFighterHeight));
    field_->setScale(scale);
    // Moves the field right by half the width it lost: 640 wide at 0.9 shifts by 32.
    field_->setX(field_->x() + field_->size().width * (1 - scale) / 2);
}

void fightView::addOwnSide()
{
    for (int position = 0, present = 0; position < FightCtr::kPositions; ++position) {
        const PetPtr pet = petAt(FightScene::teamList, position);
        if (!pet)
            continue;
        if (FightScene::isBetweenPlayers()) {
            ownPanels[position] = duelPanel<fightRoom_pvp_lng_l, fightRoom_pvp_sht_l>(pet, present);
            // The place on the board follows the count of pets present, while the array keeps the
            // formation position. Pets at 0, 2 and 3 take rooms 1, 2 and 3 but stay at indices 0,
            // 2 and 3.
            putPanel(ownPanels[position], kOwnRooms[present++]);
        } else {
            ownPanels[position] = fightRoom::create(pet);
            putPanel(ownPanels[position], position + 1);
        }
        addActor(pet, false, position);
    }
}

void fightView::addEnemyPanels()
{
    for (int position = 0, present = 0; position < FightCtr::kPositions; ++position) {
        if (const PetPtr pet = petAt(FightScene::enemyList, position)) {
            enemyPanels[position] = duelPanel<fightRoom_pvp_lng_r, fightRoom_pvp_sht_r>(pet, present);
            putPanel(enemyPanels[position], kFirstEnemyRoom + present++);
        }
    }
}

void fightView::putPanel(fightRoom* panel, int room)
{
    const char* board = FightScene::isBetweenPlayers() ? "player_bg" : "fight_bg_plan";
    // The layout's placeholder is hidden even when there is no panel to put there, so an unused
    // one does not show.
    Widget* place = fill::visible(rootWidget, fmt::format("{}/pet_room_{:02}", board, room), false);
    if (!panel || !place)
        return;
    panel->setPosition(place->position());
    place->parent()->addChild(panel);
}

Pet* fightView::addActor(const PetPtr& pet, bool enemy, int position)
{
    constexpr int kRowLength = 3;
    Pet* actor = Pet::create(pet, kWalkSpeed);
    if (!actor)
        return nullptr;
    actor->setPosition(placeOf(enemy, position));
    actor->setLarge(pet->size_factor, !enemy);
    actor->setSpeedScale(fightTimeFactor());
    FightPB* bar = FightPB::create(pet);
    actor->addChild(bar);
    // The three columns get the depths 1, 3 and 5, which leaves a free level between neighbours.
    // The tag offset keeps an enemy apart from the own pet at the same position.
    field_->addChild(actor, 1 + 2 * (position % kRowLength), enemy ? kEnemyTag + position : position);
    (enemy ? enemies_ : own_)[position] = {actor, bar};
    return actor;
}

Vec2 fightView::placeOf(bool enemy, int position) const
{
    // Station names count from 1, with the enemies' shifted by kEnemyTag: own position 0 stands on
    // "pet_in_1". A missing station gives the origin.
    const Node* place = field_->childByName(fmt::format("pet_in_{}", (enemy ? kEnemyTag : 0) + position + 1));
    return place ? place->position() : Vec2{};
}

Vec2 fightView::fieldCentre() const
{
    // Halfway between the ground's lower edge and the top of the screen: a height of 960 with the
    // ground at 200 gives 580.
    return {engine::visibleSize().width / 2, (engine::visibleSize().height + fieldPlace_.y) / 2};
}

Pet* fightView::getPetByData(const Side& side, const PetPtr& pet)
{
    for (const S_Fight_Pet& place : side) {
        if (place.actor && place.actor->pet() == pet)
            return place.actor;
    }
    return nullptr;
}

Pet* fightView::actorOf(const PetPtr& pet) const
{
    Pet* own = getPetByData(own_, pet);
    return own ? own : getPetByData(enemies_, pet);
}

std::vector<Pet*> fightView::livingActors(const Side& side)
{
    std::vector<Pet*> living;
    for (const S_Fight_Pet& place : side) {
        if (place.actor && place.actor->pet()->fight_state != UserPet::kDead)
            living.push_back(place.actor);
    }
    return living;
}

fightRoom* fightView::panelOf(const Pet& actor) const
{
    // Enemy panels are made just for fights between players, so callers have to check for null.
    return (isEnemy(actor) ? enemyPanels : ownPanels)[positionOf(actor)];
}

void fightView::showHp(const Pet& actor)
{
    if (fightRoom* panel = panelOf(actor))
        panel->checkHp();
    if (FightPB* bar = (isEnemy(actor) ? enemies_ : own_)[positionOf(actor)].bar)
        bar->show();
}

void fightView::showAutoFight()
{
    const bool automatic = GameUser::getInstance()->fight_auto;
    fill::visible(rootWidget, "zidong_butten", !automatic);
    fill::visible(rootWidget, "quxiaozidong_butten", automatic);
}

void fightView::applySpeed()
{
    // An actor keeps the speed it was last given, so a new setting has to be handed to those
    // already on the field.
    for (const Side* side : {&own_, &enemies_}) {
        for (const S_Fight_Pet& place : *side) {
            if (place.actor)
                place.actor->setSpeedScale(fightTimeFactor());
        }
    }
}

void fightView::you_wa_shock()
{
    const float beat = 0.06f * fightTimeFactor();
    const auto jolt = [beat](float rise) { return act::moveBy(beat, {0, rise}); };
    field_->parent()->runAction(
        act::sequence(jolt(-40), act::delay(beat), jolt(40), act::delay(beat), jolt(-15), jolt(15)));
}
