#include "map/MapPlayer.h"

#include "engine/anim/Skeleton.h"
#include "engine/scene/Sprite.h"
#include "map/PlayerWordManager.h"
#include "ui/Screen.h"
#include "ui/faces/PlayerIcon.h"

namespace {

/// Where the tips of the pin, the marker and the bubble are.
constexpr Vec2 kTip{0.58f, 0};
constexpr int kAnimationTag = 1;
constexpr int kFigureTag = 2;
constexpr int kBubbleTag = 3;
/// A speaker stands in front of the other avatars.
constexpr int kSpeakerRise = 2;
constexpr const char* kOpening = "player_talkpop_open";
constexpr const char* kClosing = "player_talkpop_close";

void addOnTip(Node& parent, Node* child, int zOrder, int tag)
{
    if (child)
        child->setAnchor(kTip);
    parent.addChild(child, zOrder, tag);
}

} // namespace

MapPlayer* MapPlayer::create(const PlayerPtr& player)
{
    auto* avatar = engine::create<MapPlayer>();
    return avatar->initWithDetail(player) ? avatar : nullptr;
}

bool MapPlayer::init()
{
    setSize({});
    return true;
}

bool MapPlayer::initWithDetail(const PlayerPtr& player)
{
    if (player_ || !player)
        return false;
    player_ = player;
    if (player->relation == UserPlayer::kSelf)
        addOnTip(*this, engine::Sprite::create("lac.png"), 0, kFigureTag);
    else
        addPin();
    return true;
}

void MapPlayer::addPin()
{
    Widget* pin = loadControls("map/map_player.ExportJson");
    addOnTip(*this, pin, 0, kFigureTag);
    fill::cutText(pin, "player_name", player_->name);
    PlayerIcon* icon = PlayerIcon::create(player_, PlayerIcon::kProfile);
    if (icon)
        icon->Visible(true, true, true);
    fill::holder(pin, "player_face_new", icon);

    holder_ = widgetAt(pin, "talk_popup");
    auto* animation = engine::Skeleton::create(GameSys::getAniResDir("map/talk_pop.ExportJson"));
    if (!holder_ || !animation)
        return;
    animation->setVisible(false);
    animation->setOnComplete([this](engine::Skeleton& played, const std::string& movement) {
        if (movement == kOpening)
            addBubble();
        played.setVisible(false);
    });
    holder_->addChild(animation, 1, kAnimationTag);
}

void MapPlayer::addBubble()
{
    Widget* bubble = loadControls("map/map_talk_popup.ExportJson");
    fill::text(bubble, "talk_text", player_->intro);
    addOnTip(*holder_, bubble, 1, kBubbleTag);
}

void MapPlayer::showWord()
{
    animateBubble(kOpening, kSpeakerRise);
}

void MapPlayer::hideWord()
{
    animateBubble(kClosing, -kSpeakerRise);
}

void MapPlayer::animateBubble(const char* movement, int rise)
{
    if (!holder_)
        return;
    holder_->removeChildByTag(kBubbleTag);
    auto* animation = holder_->childByTag<engine::Skeleton>(kAnimationTag);
    if (player_->intro.empty() || !animation)
        return;
    animation->setVisible(true);
    animation->play(movement, engine::Playback::Once);
    setZOrder(zOrder() + rise);
}

void MapPlayer::onEnter()
{
    Layer::onEnter();
    PlayerWordManager::addWord(this);
}

void MapPlayer::onExit()
{
    PlayerWordManager::delWord(this);
    Layer::onExit();
}
