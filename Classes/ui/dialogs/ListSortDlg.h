#pragma once

#include "ui/GameDlg.h"
#include "ui/lists/FaceGrid.h"

/// Lets the player choose the order of an icon grid, and refreshes the grid's owner.
class ListSortDlg : public GameDlg {
public:
    /// The caller adds it to the main scene. Null without a grid.
    static ListSortDlg* create(FaceGrid* grid) { return engine::create<ListSortDlg>(grid); }
    explicit ListSortDlg(FaceGrid* grid) : targetList(grid) {}

    bool init() override;
    void menuAfterTouch(Button* button) override;

    /// The `FaceGrid::SortMode` chosen last.
    static inline int sort_type = FaceGrid::kUnsorted;

private:
    void sortBy(int mode);

    WeakPtr<FaceGrid> targetList;
};
