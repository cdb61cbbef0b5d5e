#include "map/MapPlayer.h"

#include "engine/anim/Skeleton.h"
#include "engine/scene/Sprite.h"
#include "map/PlayerWordManager.h"
#include "ui/Screen.h"
#include "ui/faces/PlayerIcon.h"

#include <algorithm>
#include <cmath>

namespace {

/// Where the avatar's layout, the marker and the bubble stand on their point: 58% along the lower edge.
constexpr Vec2 kTip{0.58f, 0};
constexpr int kAnimationTag = 1;
constexpr int kFigureTag = 2;
constexpr int kBubbleTag = 3;
/// A speaker stands in front of the other avatars.
constexpr int kSpeakerRise = 2;
constexpr const char* kOpening = "player_talkpop_open";
constexpr const char* kClosing = "player_talkpop_close";

/// How far a card or a bubble keeps from the frame's edge.
constexpr float kEdgeMargin = 4;
/// The point of a pointer picture lies this far inside its edge.
constexpr float kPointInset = 2;
/// The box's rounded corners, which a pointer does not slide onto.
constexpr float kCardCorner = 16;
constexpr float kBubbleCorner = 24;
/// How far into its cell, from the middle to the rim, a pointer may point.
constexpr float kPointerReach = 0.85f;

/// Clamped, or the middle of the range when there is no room.
float within(float value, float low, float high)
{
    return high < low ? (low + high) / 2 : std::clamp(value, low, high);
}

/// Whether a point lies on a cell with flat top and bottom of that height, whose middle is the origin, not further out
/// than `kPointerReach` of the way to its rim.
bool onCell(engine::Vec2 point, float cellHeight)
{
    const float half = cellHeight / 2 * kPointerReach;
    const float side = cellHeight / std::sqrt(3.0f) * kPointerReach;
    return std::abs(point.y) <= half && std::abs(point.x) + std::abs(point.y) / std::sqrt(3.0f) <= side;
}

constexpr const char* kBubbleLayout = "map/map_talk_popup.ExportJson";

float topOf(const Widget& widget)
{
    return widget.layoutPosition().y + widget.layoutSize().height / 2;
}

float bottomOf(const Widget& widget)
{
    return widget.layoutPosition().y - widget.layoutSize().height / 2;
}

/// The holder's place, and the growing box's, depend on the bubble's shape before the bubble is there.
struct BubbleShape {
    Size size;
    float boxBottom = 0;
    float pointerWidth = 0;
};

const BubbleShape& bubbleShape()
{
    static const BubbleShape shape = [] {
        Widget* bubble = loadControls(kBubbleLayout);
        const Widget* box = widgetAt(bubble, "talk_box");
        const Widget* pointer = widgetAt(bubble, "talk_tip");
        return bubble && box && pointer ? BubbleShape{bubble->size(), bottomOf(*box), pointer->layoutSize().width}
                                        : BubbleShape{};
    }();
    return shape;
}

// Over the stretch from left to right, the open part of the frame ends below what lies over its upper half, and
// starts above what lies over its lower half.
float openTop(engine::Rect frame, std::span<const engine::Rect> covered, float left, float right)
{
    float top = frame.top();
    for (const engine::Rect& over : covered) {
        if (over.center().y > frame.center().y && over.right() > left && over.left() < right)
            top = std::min(top, over.bottom() - kEdgeMargin);
    }
    return top;
}

float openBottom(engine::Rect frame, std::span<const engine::Rect> covered, float left, float right)
{
    float bottom = frame.bottom();
    for (const engine::Rect& over : covered) {
        if (over.center().y <= frame.center().y && over.right() > left && over.left() < right)
            bottom = std::max(bottom, over.top() + kEdgeMargin);
    }
    return bottom;
}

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
    figure_ = pin;
    card_ = widgetAt(pin, "player_card");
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
    Widget* bubble = loadControls(kBubbleLayout);
    fill::text(bubble, "talk_text", player_->intro);
    addOnTip(*holder_, bubble, 1, kBubbleTag);
    placeBubble();
}

void MapPlayer::fitInto(engine::Rect frame, float cellHeight, std::span<const engine::Rect> covered)
{
    Widget* box = widgetAt(card_, "card_box");
    Widget* down = widgetAt(card_, "tip_down");
    Widget* up = widgetAt(card_, "tip_up");
    if (!figure_ || !card_ || !box || !down || !up)
        return;
    frame = {frame.origin + Vec2{kEdgeMargin, kEdgeMargin},
             {frame.size.width - 2 * kEdgeMargin, frame.size.height - 2 * kEdgeMargin}};
    const Size figure = figure_->size();
    const Vec2 tip{kTip.x * figure.width, kTip.y * figure.height};
    const Size card = card_->layoutSize();
    const Vec2 home = card_->layoutPosition() - tip - card.center();
    Placing placing;

    // The card's lower left corner, then its pointer.
    const float left = within(home.x, frame.left(), frame.right() - card.width);
    const float top = openTop(frame, covered, left, left + card.width);
    float bottom = home.y;
    const float downPoint = bottomOf(*down) + kPointInset;
    const float upPoint = topOf(*up) - kPointInset;
    if (home.y + topOf(*box) <= top) {
        bottom = std::max(home.y, openBottom(frame, covered, left, left + card.width));
    } else {
        placing.hanging = true;
        bottom = top - topOf(*up);
    }
    const float reach = box->layoutSize().width / 2 - kCardCorner - down->layoutSize().width / 2;
    const float middle = box->layoutPosition().x;
    placing.tipX = within(-left, middle - reach, middle + reach);
    placing.shown = onCell({left + placing.tipX, bottom + (placing.hanging ? upPoint : downPoint)}, cellHeight);
    placing.card = Vec2{left, bottom} + card.center() + tip;
    placing.box = {{left, bottom}, {card.width, placing.hanging ? topOf(*up) : topOf(*box)}};
    placing.moved = placing.hanging || left != home.x || bottom != home.y;

    // The bubble's holder is its pointer: over the card, above it where the bubble fits and else below.
    const Size bubble = bubbleShape().size;
    const float cardMiddle = left + middle;
    const float holderX =
        within(cardMiddle, frame.left() + kTip.x * bubble.width, frame.right() - (1 - kTip.x) * bubble.width);
    const float cardTop = bottom + (placing.hanging ? topOf(*up) : topOf(*box));
    const float bubbleLeft = holderX - kTip.x * bubble.width;
    const auto fits = [&](float y) {
        const engine::Rect room{{bubbleLeft, y}, bubble};
        return y >= frame.bottom() && room.top() <= frame.top() &&
               std::ranges::none_of(covered, [&](const engine::Rect& over) { return over.intersects(room); });
    };
    placing.bubbleBelow = !fits(cardTop + 1);
    const float holderY = placing.bubbleBelow ? bottom - 1 - bubble.height : cardTop + 1;
    // Where it fits neither above nor below, the bubble stays shut.
    placing.bubbleShown = !placing.bubbleBelow || fits(holderY);
    placing.holder = Vec2{holderX, holderY} + tip;
    const float tipReach = bubble.width / 2 - kBubbleCorner - bubbleShape().pointerWidth / 2;
    placing.bubbleTipX =
        within(kTip.x * bubble.width + cardMiddle - holderX, bubble.width / 2 - tipReach, bubble.width / 2 + tipReach);

    figure_->setVisible(placing.shown);
    card_->setPosition(placing.card);
    down->setVisible(!placing.hanging);
    up->setVisible(placing.hanging);
    (placing.hanging ? up : down)->setX(placing.tipX);
    placing_ = placing;
    placeBubble();
}

// A bubble that opens downwards is the same bubble turned over, but for its text.
void MapPlayer::placeBubble()
{
    if (!holder_ || !placing_)
        return;
    holder_->setPosition(placing_->holder);
    holder_->setVisible(placing_->bubbleShown);
    auto* bubble = holder_->childByTag<Widget>(kBubbleTag);
    Widget* box = widgetAt(bubble, "talk_box");
    Widget* pointer = widgetAt(bubble, "talk_tip");
    const bool below = placing_->bubbleBelow;
    const float height = bubbleShape().size.height;
    const auto turned = [&](float y) { return below ? height - y : y; };
    // The growing box stands on its lower edge, or hangs from its upper one.
    if (auto* animation = holder_->childByTag<engine::Skeleton>(kAnimationTag)) {
        animation->setPosition({0, turned(bubbleShape().boxBottom)});
        animation->setScaleY(below ? -1 : 1);
    }
    if (!bubble || !box || !pointer)
        return;
    box->setY(turned(box->layoutPosition().y));
    pointer->setPosition({placing_->bubbleTipX, turned(pointer->layoutPosition().y)});
    pointer->setRotation(below ? 180 : 0);
}

bool MapPlayer::isMovedAside() const
{
    return placing_ && placing_->moved && placing_->shown;
}

std::optional<engine::Rect> MapPlayer::cardBox() const
{
    if (!placing_ || !placing_->shown)
        return std::nullopt;
    return placing_->box;
}

void MapPlayer::giveWay()
{
    if (placing_)
        placing_->shown = false;
    if (figure_)
        figure_->setVisible(false);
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
