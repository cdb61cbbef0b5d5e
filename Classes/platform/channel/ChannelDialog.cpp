/*
 * Builds a channel dialog from a layout file and puts it on the running scene. No pointer to it is
 * kept: `shown` looks for it by its node name, which is how `open` finds the dialog that it has to
 * replace.
 */
#include "platform/channel/ChannelDialog.h"

#include "engine/scene/Engine.h"
#include "engine/scene/SceneStack.h"
#include "engine/ui/Layouts.h"

using namespace engine;

namespace quvogamesdk {
namespace {

constexpr const char* kName = "channel_dialog";

} // namespace

ChannelDialog* ChannelDialog::open(const std::string& name, std::function<void()> onDismissed)
{
    if (ChannelDialog* earlier = shown())
        earlier->dismiss();
    Widget* layout = scenes().running() ? loadLayout("controls/channel/" + name + ".ExportJson") : nullptr;
    if (!layout)
        return nullptr;

    auto* dialog = engine::create<ChannelDialog>();
    dialog->onDismissed_ = std::move(onDismissed);
    dialog->setName(kName);
    dialog->setAnchor({0, 0});
    dialog->setSize(visibleSize());
    dialog->setTouchable(true);
    dialog->addChild(layout);
    dialog->onTap("channel_close", [dialog] { dialog->dismiss(); });
    scenes().running()->addChild(dialog, kZOrder);
    return dialog;
}

ChannelDialog* ChannelDialog::shown()
{
    return scenes().running() ? scenes().running()->childByName<ChannelDialog>(kName) : nullptr;
}

void ChannelDialog::onTap(std::string_view button, std::function<void()> handler)
{
    // A layout without this button is accepted, and the handler is then dropped.
    if (auto* widget = findByName<Widget>(button))
        widget->setTapHandler(std::move(handler));
}

// Does not run `onDismissed_`, so a choice made by button is not reported as a dismissal as well.
void ChannelDialog::closeOn(std::string_view button, std::function<void()> handler)
{
    onTap(button, [this, handler = std::move(handler)] {
        removeFromParent();
        handler();
    });
}

void ChannelDialog::dismiss()
{
    // Leaves the scene first, so that `shown` no longer finds this dialog when the handler runs.
    removeFromParent();
    if (onDismissed_)
        onDismissed_();
}

} // namespace quvogamesdk
