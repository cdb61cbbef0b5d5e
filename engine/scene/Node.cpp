/*
 * Keeps the scene tree and sends entering, leaving, cleanup and drawing down it. Children stay
 * sorted by z order, which lets drawing split them around the node's own picture in one pass.
 * Handlers may change the tree while it is being walked, so the life-cycle loops go over a copy of
 * the child list and check each child again before calling it. Timers live in the scheduler under
 * the node's address, and their paused state is worked out again whenever the node enters, leaves,
 * pauses, resumes or gains a timer.
 */
#include "engine/scene/Node.h"

#include "engine/action/ActionRunner.h"
#include "engine/base/Scheduler.h"
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::string_view kUpdateTimer = "(update)";

} // namespace

Node::~Node()
{
    // The scheduler knows this node by its address, so its timers must go before the memory does.
    if (usesTimers_)
        scheduler().cancelAll(this);
    // A child that something else still holds outlives its parent, and its plain pointer would
    // dangle.
    for (Node* child : children_)
        child->parent_ = nullptr;
}

Transform Node::transformToParent() const
{
    Transform transform = Transform::from(parent_ ? position_ + parent_->childShift_ : position_, scale_, rotation_);
    // The lower-left corner becomes the origin. With size 100 x 40, anchor (0.5, 0.5), scale 2, no
    // rotation and position (200, 100), the corner (-50, -20) lands on (100, 60).
    const Vec2 corner = transform.apply(Vec2{-anchor_.x * size_.width, -anchor_.y * size_.height});
    transform.tx = corner.x;
    transform.ty = corner.y;
    return transform;
}

Transform Node::transformToWorld() const
{
    return parent_ ? parent_->transformToWorld() * transformToParent() : transformToParent();
}

bool Node::isShown() const
{
    return isDrawn() && (!parent_ || parent_->isShown());
}

void Node::setOpacity(int opacity)
{
    color_ = color_.withAlpha(std::clamp(opacity, 0, 255));
}

void Node::addChild(Node* child, std::optional<int> zOrder, std::optional<int> tag)
{
    // Refuses the node itself and its ancestors, which would close the tree into a loop.
    if (!child || isWithin(child))
        return;
    // Without cleanup, so that actions and timers survive a move between parents.
    child->removeFromParent(false);
    child->zOrder_ = zOrder.value_or(child->zOrder_);
    child->tag_ = tag.value_or(child->tag_);
    child->parent_ = this;
    insertInOrder(child);
    if (running_)
        child->onEnter();
}

void Node::removeChild(Node* child, bool withCleanup)
{
    if (!child || child->parent_ != this)
        return;
    // The child leaves the list first, so that its handlers cannot be run twice by a second removal.
    if (std::erase(children_, child) == 0)
        return;
    if (child->running_)
        child->onExit();
    if (withCleanup)
        child->cleanup();
    // The parent stays reachable during the exit and cleanup handlers. If one of them has given
    // the child a new parent, that link is kept.
    if (child->parent_ == this)
        child->parent_ = nullptr;
}

void Node::removeAllChildren(bool withCleanup)
{
    for (Node* child : std::vector(children_))
        removeChild(child, withCleanup);
}

void Node::removeFromParent(bool withCleanup)
{
    if (parent_)
        parent_->removeChild(this, withCleanup);
}

void Node::setZOrder(int zOrder)
{
    // The child is taken out and put back to keep the list sorted; it lands behind siblings of
    // equal order. An unchanged order leaves its place alone.
    if (std::exchange(zOrder_, zOrder) != zOrder && parent_ && std::erase(parent_->children_, this) > 0)
        parent_->insertInOrder(this);
}

void Node::insertInOrder(Node* child)
{
    // The upper bound puts a newcomer after its equals: order 0 added to 0, 0, 5 goes to index 2.
    const auto place =
        std::ranges::upper_bound(children_, child->zOrder_, {}, [](Node* node) { return node->zOrder_; });
    children_.insert(place, child);
}

Node* Node::firstChildTagged(int tag) const
{
    for (Node* child : children_)
        if (child->tag_ == tag)
            return child;
    return nullptr;
}

Node* Node::firstChildNamed(std::string_view name) const
{
    for (Node* child : children_)
        if (child->name_ == name)
            return child;
    return nullptr;
}

Node* Node::firstInBranchNamed(std::string_view name)
{
    if (name_ == name)
        return this;
    for (Node* child : children_)
        if (Node* found = child->firstInBranchNamed(name))
            return found;
    return nullptr;
}

bool Node::isWithin(const Node* branch) const
{
    return this == branch || (parent_ && parent_->isWithin(branch));
}

void Node::onEnter()
{
    running_ = true;
    syncTimers();
    // A handler may take this node out of the scene, which ends the entering, or move a sibling or
    // enter it first, which skips that one.
    for (Node* child : std::vector(children_))
        if (running_ && child->parent_ == this && !child->running_)
            child->onEnter();
}

void Node::onExit()
{
    running_ = false;
    syncTimers();
    for (Node* child : std::vector(children_))
        if (child->parent_ == this && child->running_)
            child->onExit();
}

void Node::cleanup()
{
    stopAllActions();
    if (usesTimers_)
        scheduler().cancelAll(this);
    for (Node* child : std::vector(children_))
        if (child->parent_ == this)
            child->cleanup();
}

void Node::runAction(Action action, int tag)
{
    // A pause holds the actions that were running; it does not outlast them.
    if (runningActionCount() == 0 && !timersPaused_)
        actionsPaused_ = false;
    actions_.push_back(std::make_unique<RunningAction>(RunningAction{std::move(action), tag}));
    actionRunner().enlist(*this);
}

void Node::stopAction(int tag)
{
    stopActions(tag);
}

void Node::stopActions(std::optional<int> tag)
{
    for (const auto& running : actions_)
        if (!tag || running->tag == tag)
            running->stopped = true;
}

int Node::runningActionCount() const
{
    return static_cast<int>(std::ranges::count_if(actions_, [](const auto& running) { return !running->stopped; }));
}

void Node::scheduleUpdate()
{
    // Scheduling again would replace the timer, so a repeated call keeps the present one.
    if (!isScheduled(kUpdateTimer))
        schedule(kUpdateTimer, 0, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate()
{
    unschedule(kUpdateTimer);
}

void Node::schedule(std::string_view name, float interval, std::function<void(float)> callback)
{
    scheduler().every(this, name, interval, std::move(callback));
    usesTimers_ = true;
    // A timer added outside the running scene is thereby held until `onEnter`.
    syncTimers();
}

void Node::scheduleOnce(std::string_view name, float delay, std::function<void()> callback)
{
    scheduler().once(this, name, delay, std::move(callback));
    usesTimers_ = true;
    syncTimers();
}

void Node::unschedule(std::string_view name)
{
    scheduler().cancel(this, name);
}

bool Node::isScheduled(std::string_view name) const
{
    return usesTimers_ && scheduler().has(this, name);
}

void Node::pause()
{
    timersPaused_ = actionsPaused_ = true;
    syncTimers();
}

void Node::resume()
{
    timersPaused_ = actionsPaused_ = false;
    syncTimers();
}

void Node::syncTimers()
{
    // Both conditions count: `resume` outside the scene starts nothing, and entering does not undo
    // a `pause`.
    if (usesTimers_)
        scheduler().setPaused(this, timersPaused_ || !running_);
}

InputListener& Node::addListener(int priority)
{
    return *listeners_.emplace_back(
        std::make_shared<InputListener>(InputListener{.owner = this, .priority = priority}));
}

void Node::removeListener(const InputListener* listener)
{
    const auto found = std::ranges::find(listeners_, listener, &std::shared_ptr<InputListener>::get);
    if (found != listeners_.end()) {
        (*found)->owner = nullptr;
        // `Input` shares ownership of listeners, so this one may live on; with its owner cleared
        // it no longer leads to this node.
        listeners_.erase(found);
    }
}

void Node::visit(DrawList& list, const DrawState& parent)
{
    if (isDrawn())
        drawBranch(list, parent, stateUnder(parent));
}

DrawState Node::stateUnder(const DrawState& parent) const
{
    return {parent.transform * transformToParent(), parent.color * color_};
}

void Node::drawBranch(DrawList& list, const DrawState& parent, const DrawState& own)
{
    const Color tint = cascadeColor_ ? own.color : parent.color;
    // With own opacity 128 under a parent's 255, children get 128 when opacity cascades and 255
    // when it does not.
    const DrawState handedOn{own.transform, tint.withAlpha(cascadeOpacity_ ? own.color.a : parent.color.a)};

    // Both loops share the index: with orders -1, 0, 3 the first draws one child and the second
    // goes on from there.
    std::size_t index = 0;
    for (; index < children_.size() && children_[index]->zOrder_ < 0; ++index)
        children_[index]->visit(list, handedOn);
    draw(list, own);
    for (; index < children_.size(); ++index)
        children_[index]->visit(list, handedOn);
}

void Node::copyPropertiesOf(const Node& other)
{
    position_ = other.position_;
    anchor_ = other.anchor_;
    scale_ = other.scale_;
    size_ = other.size_;
    rotation_ = other.rotation_;
    color_ = other.color_;
    tag_ = other.tag_;
    visible_ = other.visible_;
    cascadeOpacity_ = other.cascadeOpacity_;
    cascadeColor_ = other.cascadeColor_;
    name_ = other.name_;
    userData_ = other.userData_;
    // Goes through the setter, unlike the rest, so that a parent's list is sorted again. Children,
    // actions, timers, listeners and the child shift are not copied.
    setZOrder(other.zOrder_);
}

} // namespace engine
