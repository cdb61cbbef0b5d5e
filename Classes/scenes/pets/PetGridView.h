#pragma once

#include "ui/GameView.h"
#include "ui/faces/PetFace.h"
#include "ui/lists/FaceList.h"

/// A view around one sortable grid of pet icons.
class PetGridView : public GameView, public ListDelegate<PetPtr> {
protected:
    using Grid = FaceList<PetFace, PetPtr>;

    /// What a layout calls the parts of its grid.
    struct GridNames {
        const char* scroll;
        const char* sortButton;
        const char* sortLabel;
        /// The picture along the foot of the grid's panel, which empty cells keep clear of.
        const char* strip = nullptr;
    };

    /// False when the layout is missing.
    bool loadGrid(const std::string& layout, const GridNames& names, Grid* faces);

    /// Rebuilds the icons from the grid's delegate.
    void showGrid(bool detailMode = false);

    /// Lists the pets that may be given up, with none of them selected.
    void offerExpendablePets();

    /// The first icon of a pet with one of these models; null when there is none.
    PetFace* iconOf(std::initializer_list<std::string_view> models) const;

    Ptr<Grid> grid;

private:
    GridNames names_{};
};
