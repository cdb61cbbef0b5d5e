/*
 * Runs the versus intro in three phases, made of skeleton movements that are found again by their
 * tags. The frame update checks whether the movements of the current phase still play and starts
 * the next phase once they have stopped. A movement that could not be created counts as stopped,
 * so missing art shortens the intro instead of holding it up. Leaving the scene clears
 * FightScene::pvpShow, for which the playback waits.
 */
#include "scenes/FightScene/FightPVPAni.h"

#include "core/GameSys.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widgets.h"
#include "model/GameUser.h"
#include "scenes/FightScene/FightScene.h"
#include "ui/Fill.h"
#include "ui/actor/Effects.h"

using namespace engine;

namespace {

constexpr int kOpeningTag = 1;
constexpr int kVersusTag = 2;
constexpr int kClosingTag = 4;
constexpr int kNamesLayoutTag = 999;
constexpr int kNamesTag = 1111;

Vec2 screenCentre()
{
    return {visibleSize().width / 2, visibleSize().height / 2};
}

void addPortrait(Node* holder, const std::string& picture)
{
    if (!holder)
        return;
    Sprite* portrait = Sprite::create(picture);
    portrait->setAnchor({0, 0});
    holder->addChild(portrait);
}

} // namespace

bool FightPVPAni::init()
{
    if (!Widget::init())
        return false;
    addChild(ColorLayer::create({0, 0, 0, 196}), -999);
    show();
    return true;
}

void FightPVPAni::onEnter()
{
    Widget::onEnter();
    scheduleUpdate();
}

void FightPVPAni::onExit()
{
    FightScene::pvpShow = false;
    unscheduleUpdate();
    Widget::onExit();
}

void FightPVPAni::update(float)
{
    if (phase_ == Phase::Opening && !isPlaying(kOpeningTag))
        showNames();
    else if (phase_ == Phase::Names && !isPlaying(kNamesTag) && !isPlaying(kVersusTag))
        close();
    else if (phase_ == Phase::Closing && !isPlaying(kClosingTag))
        removeFromParent();
}

void FightPVPAni::show()
{
    playPart("pk01", 1, kOpeningTag);
    // This starts with the opening but is awaited only in the names phase, so it may play on after
    // the opening part is hidden.
    playPart("vs", 1, kVersusTag);
}

void FightPVPAni::showNames()
{
    // Set before the early return below: without the layout the phase still runs, and update does
    // not start it again in the next frame.
    phase_ = Phase::Names;
    hidePart(kOpeningTag);
    playPart("pk02", 1, kNamesTag);

    Widget* names = loadLayout(GameSys::getViewResDir("Arena/pk_view.ExportJson"));
    if (!names)
        return;
    names->setAnchor({0.5f, 0.5f});
    names->setPosition(screenCentre());
    addChild(names, 10, kNamesLayoutTag);
    fill::text(names, "jifang_name", FightScene::self_name);
    fill::cutText(names, "difang_name", FightScene::enermy_name);

    // An icon outside the catalogue shows the default model.
    const GameData::S_DataPet* icon = GameData::getInstance()->getPetData(FightScene::enermy_icon);
    addPortrait(names->findByName("difang_touxiang"),
                UserPet::getPicName(UserPet::kFace, nullptr, icon ? icon->pid : ""));
    // The player's own portrait is left out when there is no self player.
    if (const PlayerPtr& self = GameUser::getInstance()->self_player)
        addPortrait(names->findByName("jifang_touxiang"), self->getIconPicName());
}

void FightPVPAni::close()
{
    phase_ = Phase::Closing;
    for (const int tag : {kNamesTag, kVersusTag, kNamesLayoutTag})
        hidePart(tag);
    playPart("pk03", 10, kClosingTag);
}

void FightPVPAni::playPart(const char* movement, int zOrder, int tag)
{
    if (Skeleton* part = playSkeleton("Arena/pkanimation", movement)) {
        part->setPosition(screenCentre());
        addChild(part, zOrder, tag);
    }
}

bool FightPVPAni::isPlaying(int tag) const
{
    const Skeleton* part = childByTag<Skeleton>(tag);
    return part && part->isPlaying();
}

void FightPVPAni::hidePart(int tag)
{
    // The part stays a child, and keeps its tag, until the whole widget goes.
    if (Node* part = childByTag(tag))
        part->setVisible(false);
}
