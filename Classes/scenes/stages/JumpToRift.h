#pragma once

/// The short way to a rift, for the screens that tell where something drops.
class JumpToRift {
public:
    /// Pushes the list of challenges and opens the dialog of that `RiftView::Dialog` kind, or prompts why not.
    static void JumpToLevel(int id, int kind);
};
