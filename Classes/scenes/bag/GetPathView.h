#pragma once

#include "ui/GameDlg.h"

#include <array>

/// Where a pet, a soul stone, an item or a piece can be won: up to six stages or rifts to jump to, and the egg draws,
/// the map and hatching, each shown available or greyed.
class GetPathView : public GameDlg {
public:
    enum Kind { kItem = 1, kSoul = 2, kPet = 3, kPiece = 4 };
    static constexpr int kSources = 6;
    static constexpr int kZOrder = 10;

    /// Adds the dialog to the main scene; null without one.
    static GetPathView* show(int id, int kind);

    void menuAfterTouch(Button* button) override;

private:
    /// The record's name and description, its sources and its three flags.
    struct Sources {
        std::string name;
        std::string text;
        std::array<int, kSources> dungeon{-1, -1, -1, -1, -1, -1};
        std::array<bool, 3> general{};
    };

    bool build(int id, int kind);
    void showIcon(int id, int kind);
    void showSources();
    void follow(int source) const;

    Sources sources_;
};
