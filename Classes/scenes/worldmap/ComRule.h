#pragma once

#include "ui/GameDlg.h"

/// A pop-up with the rules of a feature, which scroll when they are long.
class ComRule : public GameDlg {
public:
    /// Opens on the running scene.
    static void show(const std::string& text);

private:
    void showText(const std::string& text);
};
