#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Placement.h"

#include <memory>

namespace engine {

struct LayoutAnimation;
struct Touch;

/// A touch ends only when it is lifted on the widget it began on; otherwise it is cancelled.
enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// A node of the user interface: it can take touches, follow its parent's size, play layout animations and be cloned.
/// A plain widget draws nothing, takes no touches and has its anchor at its centre. The pictures, captions and
/// decoration of a widget are not among its children.
class Widget : public Node {
public:
    using TouchHandler = std::function<void(Widget* sender, TouchPhase phase)>;

    static Widget* create() { return engine::create<Widget>(); }
    Widget();

    // Four separate switches, with Node's `setVisible`

    /// A disabled widget is not drawn, and nothing in its branch takes touches.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    /// Only a matter of looks: a button that is not bright shows its disabled picture.
    bool isBright() const { return bright_; }
    void setBright(bool bright) { bright_ = bright; }

    /// A touchable widget keeps the touches on it from whatever lies behind. Its children have their own switch.
    bool isTouchable() const { return touchable_; }
    void setTouchable(bool touchable);

    // Touch

    /// Replaces the handler; it does not make the widget touchable.
    void setTouchHandler(TouchHandler handler) { touchHandler_ = std::move(handler); }

    /// Replaces the handler by one that only hears touches that end.
    void setTapHandler(std::function<void()> handler);

    /// Whether the place on the screen is inside the widget and not clipped away by an ancestor.
    bool covers(Vec2 world) const;

    /// A part of the screen that takes the widget's touches besides its own touch area, such as the whole of a hole
    /// that a guide cuts around it. An empty rect adds nothing.
    void setExtraTouchArea(Rect world);

    /// Whether a finger is down on it.
    bool isPressed() const { return pressed_; }

    /// The nearest ancestor that is a widget.
    Widget* parentWidget() const;

    // Layout

    /// The children and decoration that a layout tied to this widget's edges follow.
    void setSize(Size size) override;

    /// Gives the widget the lengths that are named and leaves the others as they come.
    virtual void setLengths(std::optional<float> width, std::optional<float> height);

    /// The room that children are placed in.
    virtual Size innerSize() const { return size(); }

    /// Places the widget by a rule, now and whenever the room it is in changes.
    void place(const Placement& placement, Size room);

    /// As the layout gave them, whatever has been resized or moved since. Code that shifts a widget for another screen
    /// height starts from these, and so never adds to what the layout does by itself.
    Vec2 layoutPosition() const { return placed_ ? placed_->firstPosition : position(); }
    Size layoutSize() const { return placed_ ? placed_->firstSize : size(); }

    /// Adds a widget to this one's own look.
    void addDecor(Widget* decor);
    const std::vector<Ptr<Widget>>& decor() const { return decor_; }

    /// What the player reads on the widget itself, apart from its decoration.
    virtual std::string shownText() const { return {}; }
    /// Where that text lies in the widget's own space; empty when it shows none.
    virtual Rect shownTextBox() const { return {}; }

    /// Copies the branch's widgets as they look now, without handlers, actions or other kinds of node. A widget of a
    /// class that the engine does not know is copied as its base.
    Widget* clone() const;

    // Layout animations. They only change how widgets are drawn: places and touch areas stay.

    void addAnimation(std::shared_ptr<const LayoutAnimation> animation);

    /// Plays from the start, in place of the one that is playing. An unknown name is reported as missing.
    bool playAnimation(std::string_view name);

    /// Puts the widgets that the last animation moved back at rest.
    void stopAnimation();
    bool isAnimationPlaying() const;

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void visit(DrawList& list, const DrawState& parent) override;
    void draw(DrawList& list, const DrawState& state) final;

protected:
    bool isDrawn() const override { return enabled_ && isVisible(); }

    /// Draws the widget's own pictures, below its decoration, or what lies on top of its children.
    virtual void drawLook(DrawList& /*list*/, const DrawState& /*state*/) {}
    virtual void drawOverlay(DrawList& /*list*/, const DrawState& /*state*/) {}
    virtual bool clipsChildren() const { return false; }
    virtual Rect touchArea() const { return {{}, size()}; }

    /// A further scale about the centre, for drawing only.
    virtual float lookScale() const { return 1; }

    /// A new widget of the same kind with what that kind adds to a plain one.
    virtual Widget* cloneLook() const { return create(); }

    /// Takes the size of what it shows, unless it has been given one.
    void suggestSize(Size size);
    void resize(Size size);
    void placeFollowers();

    /// The widget's own reaction, ahead of its handler.
    virtual void touched(TouchPhase /*phase*/, const Touch& /*touch*/) {}

    /// A touchable widget may turn a touch on itself or on a widget below it into a drag of its own, which cancels the
    /// tap. It is asked when the touch begins and at each move, innermost first.
    virtual bool startsDrag(const Touch& /*touch*/) { return false; }
    virtual void dragMoved(const Touch& /*touch*/) {}
    virtual void dragEnded() {}
    virtual bool wheelTurned(float /*steps*/) { return false; }

private:
    /// The rule with what it gave at first and most recently; a value that differs from the latter was set by code.
    struct Placed {
        Placement rule;
        Vec2 firstPosition;
        Size firstSize;
        Vec2 position;
        Size size;
    };

    /// What a layout animation adds to the way the widget is drawn.
    struct Pose {
        Vec2 move;
        Vec2 scale{1, 1};
        float rotation = 0;
        int opacity = 255;

        bool operator==(const Pose&) const = default;
    };

    void follow(Size room);
    void showAnimationAt(float time);

    bool accepts(Vec2 world) const { return touchable_ && isShown() && covers(world); }
    bool beginTouch(const Touch& touch);
    void moveTouch(const Touch& touch);
    void endTouch(const Touch& touch, bool lifted);
    void dropTouch();
    bool offerDrag(const Touch& touch);
    bool turnWheel(Vec2 world, float steps);
    void tell(TouchPhase phase, const Touch& touch);

    bool enabled_ = true;
    bool bright_ = true;
    bool touchable_ = false;
    bool sizeGiven_ = false;
    bool pressed_ = false;
    std::optional<Placed> placed_;
    std::vector<Ptr<Widget>> decor_;

    TouchHandler touchHandler_;
    InputListener* listener_ = nullptr;
    std::optional<int> finger_;
    WeakPtr<Widget> dragger_;
    Rect extraTouchArea_; // on the screen

    Pose pose_;
    std::vector<std::shared_ptr<const LayoutAnimation>> animations_;
    std::shared_ptr<const LayoutAnimation> lastAnimation_;
    std::vector<WeakPtr<Widget>> animated_; // one for each of its tracks
};

} // namespace engine
