#pragma once

#include "ui/GameView.h"

/// A widget made of one layout, with its size and with its anchor at its lower left: a row, a card, a panel.
class LayoutWidget : public Widget {
public:
    /// Null until the layout is loaded.
    Widget* rootWidget = nullptr;

protected:
    /// Takes a file of the layout folder; false when it is missing.
    bool loadView(const std::string& layout)
    {
        rootWidget = loadControls(layout);
        if (!rootWidget)
            return false;
        setAnchor({0, 0});
        setSize(rootWidget->size());
        addChild(rootWidget);
        return true;
    }
};
