#pragma once

#include "ui/lists/TemplateList.h"

/// The part of a `FaceList` that does not depend on what it shows: its modes and the placing of its icons.
class FaceGrid : public TemplateList {
public:
    enum SortMode : int { kUnsorted = 0, kByLevel = 1, kByType = 2, kByStar = 3 };
    enum MarkMode : int { kNoMarks = 0, kMarkListed = 1, kMarkAll = 2 };

    /// One page holds only the rows that fit, centred in the view's height.
    enum LayoutMode : int { kOpenEnded = 0, kOnePage = 1 };

    static constexpr std::size_t kMostSelected = 8;

    /// Writes the name of the sort mode.
    void setSortText(Text* label) const;

    int sortMode = kUnsorted;
    bool multiSelect = false;
    int markMode = kNoMarks;
    int layoutMode = kOpenEnded;
    /// The height at the foot of the view that empty cells leave free, where the panel behind draws its own ground.
    float groundHeight = 0;
    /// A grid without icons draws no empty cells either, so that its owner's note stands on the bare panel.
    bool bareWhenEmpty = false;

protected:
    /// Where the next icon goes.
    struct Cursor {
        Size view;
        float slide = 0;
        Size cell{}; // the first icon's size, unscaled
        Vec2 corner{};
    };

    /// The touch mode that an icon is created with.
    int faceModeFor(bool detailMode, bool selected, bool marked) const;

    /// Adds an icon; false when the page has no room for another.
    bool placeFace(Widget* face, Cursor& cursor);
    /// Fills the rest of the view's height with empty cells, which take no touches and leave the grid's height as the
    /// icons made it, so that a short list never stands in an empty box.
    void fillEmptyCells(Cursor cursor);
    /// The height of the rows that the cursor has moved past, with one unscaled icon below them. A row that the last
    /// icon filled has already moved the cursor on, so its empty successor counts as well.
    static float rowsHeight(const Cursor& cursor);
};
