#pragma once

#include "engine/action/Action.h"
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class DrawList;
struct InputListener;

/// Where, and in what tint, a node is drawn.
struct DrawState {
    Transform transform;
    Color color;
};

/// An element of the scene tree. A parent keeps its children; a node's actions, timers and listeners belong to it and
/// work only while it is in the running scene. Any handler may remove any node: freeing waits for the frame's end.
///
/// A node's own space has its origin at the lower-left corner of its size. The anchor is the point of that size,
/// as a fraction, that stands at the node's position and around which it scales and turns.
class Node : public Object {
public:
    static constexpr int kNoTag = -1;

    static Node* create() { return engine::create<Node>(); }
    ~Node() override;

    // Place and size

    Vec2 position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    void setPosition(Vec2 position) { position_ = position; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }

    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }

    Size size() const { return size_; }
    virtual void setSize(Size size) { size_ = size; }

    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    virtual void setScale(float scale) { scale_ = {scale, scale}; }
    void setScaleX(float scale) { scale_.x = scale; }
    void setScaleY(float scale) { scale_.y = scale; }

    /// In degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    Transform transformToParent() const;
    Transform transformToWorld() const;
    Vec2 toWorld(Vec2 local) const { return transformToWorld().apply(local); }
    Vec2 toLocal(Vec2 world) const { return transformToWorld().inverse().apply(world); }

    /// Where the anchor stands on the screen.
    Vec2 worldPosition() const { return parent_ ? parent_->toWorld(position_ + parent_->childShift_) : position_; }

    /// The box around the node's size, in the parent's space and on the screen.
    Rect boundingBox() const { return transformToParent().apply(Rect{{}, size_}); }
    Rect worldBox() const { return transformToWorld().apply(Rect{{}, size_}); }

    // Look

    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }

    /// Whether this node and all its ancestors are drawn.
    bool isShown() const;

    /// The tint, with the opacity as its alpha. Setting the colour leaves the opacity alone.
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color.withAlpha(color_.a); }
    int opacity() const { return color_.a; }
    void setOpacity(int opacity);

    /// Children fade with their parent unless told otherwise, and take its tint only when told to.
    void setCascadeOpacity(bool cascade) { cascadeOpacity_ = cascade; }
    void setCascadeColor(bool cascade) { cascadeColor_ = cascade; }

    // Identity

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::any& userData() const { return userData_; }
    void setUserData(std::any data) { userData_ = std::move(data); }

    // Tree

    Node* parent() const { return parent_; }

    /// In drawing order: by z order, then by arrival. Those below zero are drawn behind their parent.
    /// Copy the list before a loop that adds or removes children.
    const std::vector<Ptr<Node>>& children() const { return children_; }

    /// Moves a child that has another parent, and ignores a null one. In the running scene it enters at once.
    void addChild(Node* child, std::optional<int> zOrder = {}, std::optional<int> tag = {});

    /// Removal with cleanup also ends the actions and timers of the whole branch.
    void removeChild(Node* child, bool withCleanup = true);
    void removeChildByTag(int tag) { removeChild(childByTag(tag)); }
    void removeAllChildren(bool withCleanup = true);
    void removeFromParent(bool withCleanup = true);

    int zOrder() const { return zOrder_; }
    void setZOrder(int zOrder);

    /// A direct child; null when there is none or it is of another kind.
    template <class T = Node>
    T* childByTag(int tag) const
    {
        return dynamic_cast<T*>(firstChildTagged(tag));
    }
    template <class T = Node>
    T* childByName(std::string_view name) const
    {
        return dynamic_cast<T*>(firstChildNamed(name));
    }

    /// The first node of that name in this whole branch, depth first and this node included.
    template <class T = Node>
    T* findByName(std::string_view name)
    {
        return dynamic_cast<T*>(firstInBranchNamed(name));
    }

    /// Whether this is `branch` or lies below it.
    bool isWithin(const Node* branch) const;

    // Life in a scene. Overrides call the base, which passes each on to the children.

    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onExit();

    /// Follows `onExit` when the node leaves for good, but not when another scene is merely pushed over its own.
    virtual void cleanup();

    // Actions and timers

    void runAction(Action action, int tag = kNoTag);
    void stopAction(int tag);
    void stopAllActions() { stopActions(std::nullopt); }
    int runningActionCount() const;

    /// Calls `update` in every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}

    /// Timers are keyed by name; using a name again replaces its timer.
    void schedule(std::string_view name, float interval, std::function<void(float elapsed)> callback);
    void scheduleOnce(std::string_view name, float delay, std::function<void()> callback);
    void unschedule(std::string_view name);
    bool isScheduled(std::string_view name) const;

    /// Holds this node's own actions and timers, not its children's.
    virtual void pause();
    virtual void resume();

    // Input

    /// Adds a listener for the caller to fill in. Priority 0 follows the scene's order, front first; lower priorities
    /// come before the scene and higher ones after it.
    InputListener& addListener(int priority = 0);
    void removeListener(const InputListener* listener);

    // Drawing

    /// Draws the branch. `parent` is the state that the parent hands to its children.
    virtual void visit(DrawList& list, const DrawState& parent);

    /// Draws the node's own picture, between the children below zero and the rest.
    virtual void draw(DrawList& /*list*/, const DrawState& /*state*/) {}

protected:
    /// Whether the branch is drawn at all.
    virtual bool isDrawn() const { return visible_; }

    /// The two halves of `visit`, for a node that wraps its branch in a clip or a mask.
    DrawState stateUnder(const DrawState& parent) const;
    void drawBranch(DrawList& list, const DrawState& parent, const DrawState& own);

    /// Moves all children without changing their positions, as scrolling does.
    void setChildShift(Vec2 shift) { childShift_ = shift; }

    /// Takes over another node's place, look and identity, for clones.
    void copyPropertiesOf(const Node& other);

private:
    friend class ActionRunner;
    friend class Input;

    struct RunningAction {
        Action action;
        int tag;
        bool stopped = false;
    };

    Node* firstChildTagged(int tag) const;
    Node* firstChildNamed(std::string_view name) const;
    Node* firstInBranchNamed(std::string_view name);
    void insertInOrder(Node* child);
    void stopActions(std::optional<int> tag);
    void syncTimers();

    Vec2 position_;
    Vec2 anchor_;
    Vec2 childShift_;
    Vec2 scale_{1, 1};
    Size size_;
    float rotation_ = 0;
    Color color_;
    int zOrder_ = 0;
    int tag_ = kNoTag;
    bool visible_ = true;
    bool cascadeOpacity_ = true;
    bool cascadeColor_ = false;
    bool running_ = false;
    bool timersPaused_ = false;
    bool actionsPaused_ = false;
    bool usesTimers_ = false;
    bool knownToRunner_ = false;
    std::string name_;
    std::any userData_;
    Node* parent_ = nullptr;
    std::vector<Ptr<Node>> children_;
    std::vector<std::unique_ptr<RunningAction>> actions_;
    std::vector<std::shared_ptr<InputListener>> listeners_;
};

} // namespace engine
