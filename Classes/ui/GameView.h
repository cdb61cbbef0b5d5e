#pragma once

#include "ui/EngineNames.h"
#include "ui/ViewDelegate.h"

#include <map>

/// A layer that shows one layout and routes the taps on its buttons through its parent. See docs/screens.md.
class GameView : public engine::Layer {
public:
    /// The free height that the layouts of the main scene's views are drawn for.
    static constexpr float kLayoutHeight = 1010;

    /// Stands for a number that a format does not use.
    static constexpr int kNoNumber = -9199;

    /// Hears a tapped button once the parent has let it pass. The base runs what `onButton` registered for its name.
    virtual void menuAfterTouch(Button* button);

    /// Fits the view into the main scene's free area. A view that loads its layout here does so before calling this.
    virtual void setDetail(float freeHeight, Vec2 origin);

    /// Redraws from the model. The main scene calls it whenever the view comes to the top.
    virtual void refresh() {}

    /// Loads a file of the layout folder as the root widget; a second call does nothing.
    virtual void loadView(const std::string& layout);

    /// Does nothing until the layout is loaded.
    void setVisible(bool visible) override;
    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    /// The touch handler of every wired button. Without a parent that is a `ViewDelegate` it does nothing.
    void menuCallback(Widget* sender, TouchPhase phase);

    /// Plays an animation of the root layout. Later calls replay that first one, whatever they name.
    void playAni(const std::string& layout, const std::string& action);

    /// Gives every button below the widget a handler, by default `menuCallback`. None outlives the view.
    void allMenuSetDelegate(Widget* widget);
    void allMenuSetDelegate(Widget* widget, Widget::TouchHandler handler);
    static void allMenuSetTouch(Widget* widget, bool touchable);

    // Shifts for a free height other than the layout's. They start from the place and size that the layout gave, so
    // they can be repeated and do not add to what a widget tied to an edge does by itself.

    /// Keeps the widget's distance from the top.
    static void setTitlePos(Widget* widget, float freeHeight, float layoutHeight = kLayoutHeight);
    /// Changes the widget's height and moves it down by half the change, which keeps a centred widget's lower edge.
    static void setBackPos(Widget* widget, float freeHeight, float layoutHeight = kLayoutHeight);
    static void setScrollPos(ScrollArea* scroll, float freeHeight, float layoutHeight = kLayoutHeight);

    // These fill a direct child and return it; when it is missing or of another kind they quietly return null.
    // "ui/Fill.h" does the same by path.

    static Text* sprintTxtWord(Widget* widget, const std::string& child, const std::string& format,
                               int first = kNoNumber, int second = kNoNumber, int third = kNoNumber);
    static NumberText* sprintAtlsWord(Widget* widget, const std::string& child, const std::string& format,
                                      int first = kNoNumber, int second = kNoNumber, int third = kNoNumber);
    /// A picture is a frame of any sheet or a file; an empty name changes nothing.
    static ImageBox* changePic(Widget* widget, const std::string& child, const std::string& picture);
    static Button* changeButton(Widget* widget, const std::string& child, const std::string& normal,
                                const std::string& pressed = {}, const std::string& disabled = {});
    static ProgressBar* setprecentLoad(Widget* widget, const std::string& child, int value, int max = 100, int min = 0);

    /// Adds the game's backdrop, stretched over the screen.
    static void addBackImage(Node* node);

    /// The tag of the child that `addArmature` adds.
    static constexpr int kArmatureTag = 1;

    /// Adds a looping skeletal animation, measured from the widget's upper right corner, unless it has one already.
    /// Without two positive offsets it stays at the widget's origin.
    static void addArmature(Widget* widget, const std::string& armature, const std::string& animation, float fromTop,
                            float fromRight);
    static void addArmature(Widget* widget, const std::string& folder, const std::string& armature,
                            const std::string& animation, float fromTop, float fromRight);

    /// Null until the layout is loaded.
    Widget* rootWidget = nullptr;

protected:
    /// Names what a tap on a button does: a callable, or a member function with its arguments.
    void onButton(const std::string& name, std::function<void()> action) { actions_[name] = std::move(action); }
    template <class View, class... Parameters, class... Arguments>
    void onButton(const std::string& name, void (View::*action)(Parameters...), const Arguments&... arguments)
    {
        onButton(name, [=, this] { (static_cast<View*>(this)->*action)(arguments...); });
    }

    /// Sends the layout's taps straight to `menuAfterTouch`, unseen by the parent and with no click sound.
    void wireOwnButtons();

    /// The first entry into a scene wires every button of the layout to `menuCallback`, replacing other handlers,
    /// unless this is set.
    bool hooked = false;

    /// The parent, while the view is in the running scene.
    ViewDelegate* delegate = nullptr;

private:
    std::string uiAction;
    std::map<std::string, std::function<void()>> actions_;
};

/// Builds a file of the layout folder; null, and reported, when it is missing.
Widget* loadControls(const std::string& layout);

void playClick();
