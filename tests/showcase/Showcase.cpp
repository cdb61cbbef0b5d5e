/*
 * Loads a layout as a scene and turns what the player does with its widgets into visible changes.
 * `init` fills `root_` first, since the wiring and the handlers look widgets up through it. Button
 * taps meet in `tapped`, which picks the action by the button's name, and the handlers end in
 * `report`.
 */
#include "tests/showcase/Showcase.h"

#include "engine/base/Log.h"
#include "engine/input/InputListener.h"
#include "engine/scene/ClipNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Particles.h"
#include "engine/ui/Widgets.h"

using namespace engine;

namespace {

constexpr int kCoverTag = 1;
constexpr Color kMeadow{126, 196, 150};

} // namespace

bool Showcase::init()
{
    // Set before the layout loads: answering the id itself lets the layout show its text ids
    // without a text table.
    setLayoutTextLookUp([](const std::string& id, const std::string&) { return id; });
    root_ = loadLayout(SHOWCASE_FOLDER "/showcase.ExportJson");
    if (!root_)
        return false;
    addChild(ColorLayer::create(kMeadow));
    addChild(root_);
    root_->findByName("sparks")->addChild(Particles::create(SHOWCASE_FOLDER "/sparks.json"));
    wireButtons(*root_);
    wireEntries();
    addListener().keyReleased = [this](Key key) {
        if (key == Key::Back) {
            showPopup(false);
            report("back");
        }
    };
    return true;
}

void Showcase::wireButtons(Node& branch)
{
    // The node itself is tried before its children, so a button is wired at whatever depth it
    // sits.
    if (auto* button = dynamic_cast<Button*>(&branch))
        button->setTapHandler([this, button] { tapped(*button); });
    for (Node* child : branch.children())
        wireButtons(*child);
}

void Showcase::wireEntries()
{
    root_->findByName<Slider>("volume")->setChangeHandler([this](float percent) {
        // Rounded to a whole number: 49.6 shows as "50%".
        const std::string amount = fmt::format("{:.0f}%", percent);
        root_->findByName<NumberText>("amount")->setText(amount);
        report("volume " + amount);
    });
    root_->findByName<TextEntry>("entry")->setEditHandler([this](TextEntry* entry, EditEvent event) {
        if (event == EditEvent::Returned)
            report("named " + entry->text());
    });
}

void Showcase::tapped(Widget& button)
{
    const std::string& name = button.name();
    // The cover goes before the action is chosen, so tapping "guide" twice replaces it instead of
    // stacking a second one.
    removeChildByTag(kCoverTag);
    if (name == "ask" || name == "yes" || name == "no" || name == "close") {
        showPopup(name == "ask");
    } else if (name == "guide") {
        cutHoleAround(*root_->findByName<Widget>("ask"));
    } else if (name == "check") {
        button.setBright(!button.isBright());
    } else if (name.starts_with("tab_")) {
        // The chosen tab is the one that is not bright: for "tab_bag", the other two get true and
        // it gets false.
        for (const char* tab : {"tab_pets", "tab_bag", "tab_long"})
            root_->childByName<Widget>(tab)->setBright(tab != name);
    }
    report("tapped " + name);
}

void Showcase::showPopup(bool shown)
{
    root_->childByName<Widget>("popup")->setEnabled(shown);
    root_->playAnimation("open");
}

void Showcase::cutHoleAround(const Widget& widget)
{
    Widget* hole = widget.clone();
    // The cover hangs on the scene and not on the widget's parent, so the copy needs the world
    // position.
    hole->setPosition(widget.worldPosition());
    ClipNode* cover = ClipNode::create(hole);
    // Inverted, the clip draws the dark layer everywhere except where the copy has pixels above
    // the alpha threshold.
    cover->setInverted(true);
    cover->setAlphaThreshold(0.03f);
    cover->addChild(ColorLayer::create(kBlack.withAlpha(150)));
    addChild(cover, 1, kCoverTag);
}

void Showcase::report(const std::string& status)
{
    root_->findByName<Text>("status")->setText(status);
    log("showcase: {}", status);
}
