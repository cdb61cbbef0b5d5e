#pragma once

#include "engine/ui/Widget.h"

namespace quvogamesdk {

/// A dialog of the desktop channel. It lies above everything in the running scene, and there is one at a time.
class ChannelDialog : public engine::Widget {
public:
    static constexpr int kZOrder = 10'000;

    /// Shows "controls/channel/NAME.ExportJson", dismissing the dialog before it. Null without a scene or the layout.
    /// `onDismissed` runs when the player leaves by the layout's "channel_close" or the back key.
    static ChannelDialog* open(const std::string& name, std::function<void()> onDismissed);
    static ChannelDialog* shown();

    void onTap(std::string_view button, std::function<void()> handler);
    /// Makes a button close the dialog and then run the handler.
    void closeOn(std::string_view button, std::function<void()> handler);
    void dismiss();

private:
    std::function<void()> onDismissed_;
};

} // namespace quvogamesdk
