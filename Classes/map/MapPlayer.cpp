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

/// Whether more than a rim of that cell shows in the frame: the frame's point nearest the cell's middle lies where a
/// pointer may point.
bool inView(engine::Rect frame, float cellHeight)
{
    const engine::Vec2 nearest{std::clamp(0.0f, frame.left(), frame.right()),
                               std::clamp(0.0f, frame.bottom(), frame.top())};
    return onCell(nearest, cellHeight);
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

float areaOf(engine::Rect box)
{
    return box.empty() ? 0 : box.size.width * box.size.height;
}

struct BubbleRoom {
    Vec2 origin;
    bool below = false;
};

// Above the card first, then below it, each at the first of the lefts where the bubble shows whole and off the other
// cards, else where it shows whole, else where most of it shows. The card spans the two heights given.
BubbleRoom roomFor(Size bubble, engine::Rect frame, std::span<const engine::Rect> covered,
                   std::span<const engine::Rect> cards, std::span<const float> lefts, std::pair<float, float> card)
{
    const auto shownOf = [&](const engine::Rect& room) {
        float shown = areaOf(room.intersection(frame));
        for (const engine::Rect& over : covered)
            shown -= areaOf(room.intersection(over).intersection(frame));
        return shown;
    };
    const float whole = areaOf({{}, bubble}) - 0.5f;
    std::optional<BubbleRoom> shownWhole;
    BubbleRoom most;
    float mostShown = -1;
    for (const bool below : {false, true}) {
        const float y = below ? card.first - 1 - bubble.height : card.second + 1;
        for (const float left : lefts) {
            const engine::Rect room{{left, y}, bubble};
            const float shown = shownOf(room);
            const bool onACard = std::ranges::any_of(
                cards, [&](const engine::Rect& other) { return !room.intersection(other).empty(); });
            if (shown >= whole && !onACard)
                return {room.origin, below};
            if (shown >= whole && !shownWhole)
                shownWhole = {room.origin, below};
            if (shown > mostShown) {
                mostShown = shown;
                most = {room.origin, below};
            }
        }
    }
    return shownWhole.value_or(most);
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

void MapPlayer::fitInto(engine::Rect frame, float cellHeight, std::span<const engine::Rect> covered, MapCardFit fit,
                        std::span<const engine::Rect> cards)
{
    const float cardScale = fit.scale;
    Widget* box = widgetAt(card_, "card_box");
    Widget* down = widgetAt(card_, "tip_down");
    Widget* up = widgetAt(card_, "tip_up");
    if (!figure_ || !card_ || !box || !down || !up)
        return;
    const bool cellInView = inView(frame, cellHeight);
    frame = {frame.origin + Vec2{kEdgeMargin, kEdgeMargin},
             {frame.size.width - 2 * kEdgeMargin, frame.size.height - 2 * kEdgeMargin}};
    const Size figure = figure_->size();
    const Vec2 tip{kTip.x * figure.width, kTip.y * figure.height};
    const Size card = card_->layoutSize() * cardScale;
    const float middle = box->layoutPosition().x;
    const float downPoint = bottomOf(*down) + kPointInset;
    const float upPoint = topOf(*up) - kPointInset;
    const Vec2 home = homeCorner(cardScale);
    Placing placing;

    // The card's lower left corner, then its pointer.
    const float left = within(fit.left.value_or(home.x), frame.left(), frame.right() - card.width);
    const float top = openTop(frame, covered, left, left + card.width);
    float bottom = home.y;
    if (fit.bottom) {
        placing.hanging = *fit.bottom < home.y;
        const float height = (placing.hanging ? topOf(*up) : topOf(*box)) * cardScale;
        bottom = within(*fit.bottom, openBottom(frame, covered, left, left + card.width), top - height);
    } else if (home.y + topOf(*box) * cardScale <= top) {
        bottom = std::max(home.y, openBottom(frame, covered, left, left + card.width));
    } else {
        placing.hanging = true;
        bottom = top - topOf(*up) * cardScale;
    }
    const float reach = box->layoutSize().width / 2 - kCardCorner - down->layoutSize().width / 2;
    placing.tipX = within(-left / cardScale, middle - reach, middle + reach);
    const Vec2 pointed{left + placing.tipX * cardScale, bottom + (placing.hanging ? upPoint : downPoint) * cardScale};
    placing.shown = cellInView || onCell(pointed, cellHeight);
    placing.pointed = pointed;
    placing.card = Vec2{left, bottom} + card.center() + tip;
    const float cardTop = bottom + (placing.hanging ? topOf(*up) : topOf(*box)) * cardScale;
    placing.box = {{left, bottom}, {card.width, cardTop - bottom}};
    placing.moved = placing.hanging || left != home.x || bottom != home.y || cardScale != 1;

    // The bubble's holder is its pointer, over the card's middle as far as the bubble's pointer can slide.
    const Size bubble = bubbleShape().size;
    const float cardMiddle = left + middle * cardScale;
    const float tipReach = bubble.width / 2 - kBubbleCorner - bubbleShape().pointerWidth / 2;
    const float offCentre = kTip.x * bubble.width - bubble.width / 2;
    const float inFrameLow = frame.left() + kTip.x * bubble.width;
    const float inFrameHigh = frame.right() - (1 - kTip.x) * bubble.width;
    const float low = std::max(inFrameLow, cardMiddle + offCentre - tipReach);
    const float high = std::min(inFrameHigh, cardMiddle + offCentre + tipReach);
    const auto holderAt = [&](float x) {
        return low <= high ? std::clamp(x, low, high) : within(x, inFrameLow, inFrameHigh);
    };
    std::vector<float> lefts{holderAt(cardMiddle) - kTip.x * bubble.width};
    for (const engine::Rect& over : covered) {
        lefts.push_back(holderAt(over.right() + kEdgeMargin + kTip.x * bubble.width) - kTip.x * bubble.width);
        lefts.push_back(holderAt(over.left() - kEdgeMargin - (1 - kTip.x) * bubble.width) - kTip.x * bubble.width);
    }
    const BubbleRoom room = roomFor(bubble, frame, covered, cards, lefts, {bottom, cardTop});
    placing.bubbleBelow = room.below;
    placing.holder = room.origin + Vec2{kTip.x * bubble.width, 0} + tip;
    placing.bubbleTipX = within(kTip.x * bubble.width + cardMiddle - (room.origin.x + kTip.x * bubble.width),
                                bubble.width / 2 - tipReach, bubble.width / 2 + tipReach);

    figure_->setVisible(placing.shown);
    card_->setPosition(placing.card);
    card_->setScale(cardScale);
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

// A smaller card keeps its pointer where the whole one has it.
engine::Vec2 MapPlayer::homeCorner(float scale) const
{
    const Widget* box = widgetAt(card_, "card_box");
    const Widget* down = widgetAt(card_, "tip_down");
    if (!figure_ || !box || !down)
        return {};
    const Size figure = figure_->size();
    const Vec2 tip{kTip.x * figure.width, kTip.y * figure.height};
    const Vec2 pointing{box->layoutPosition().x, bottomOf(*down) + kPointInset};
    return card_->layoutPosition() - tip - card_->layoutSize().center() + pointing * (1 - scale);
}

float MapPlayer::bottomUnder(float top, float scale) const
{
    const Widget* box = widgetAt(card_, "card_box");
    const Widget* up = widgetAt(card_, "tip_up");
    if (!box || !up)
        return top;
    const float standing = top - topOf(*box) * scale;
    return standing < homeCorner(scale).y ? top - topOf(*up) * scale : standing;
}

bool MapPlayer::isMovedAside() const
{
    return placing_ && placing_->moved && placing_->shown;
}

engine::Vec2 MapPlayer::cardPointer() const
{
    return placing_ ? placing_->pointed : Vec2{};
}

std::optional<engine::Rect> MapPlayer::cardBox() const
{
    if (!placing_ || !placing_->shown)
        return std::nullopt;
    return placing_->box;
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
