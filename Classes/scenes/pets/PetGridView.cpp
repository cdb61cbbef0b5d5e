/*
 * Holds what pet grids have in common: loadGrid loads the layout and keeps the grid with the names
 * of its parts, and showGrid looks those parts up to redraw. A grid must therefore be loaded
 * before the other methods run.
 */
#include "scenes/pets/PetGridView.h"

#include "scenes/pets/PetScreen.h"
#include "ui/dialogs/ListSortDlg.h"

namespace {

/// Every pet grid's panel draws a meadow at its foot that rises this far above the grid's lower edge.
constexpr float kMeadowHeight = 100;

} // namespace

bool PetGridView::loadGrid(const std::string& layout, const GridNames& names, Grid* faces)
{
    loadView(layout);
    // Copies pointers and not text, so the names must outlive the view, as string literals do.
    names_ = names;
    grid = faces;
    if (grid) {
        grid->groundHeight = kMeadowHeight;
        grid->bareWhenEmpty = true;
    }
    onButton(names.sortButton, [this] { popUpOnMainScene(ListSortDlg::create(grid)); });
    return rootWidget != nullptr;
}

void PetGridView::showGrid(bool detailMode)
{
    grid->setSortText(widgetAt<Text>(rootWidget, names_.sortLabel));
    grid->showIn(widgetAt<ScrollArea>(rootWidget, names_.scroll), detailMode);
    // The faces are rebuilt by showIn, so whether the grid is empty is known only afterwards.
    fill::visible(rootWidget, "empty_note", grid->faces.empty());
}

void PetGridView::offerExpendablePets()
{
    // The list and the selection are reset before showGrid, which builds the icons from them.
    GameUser::getInstance()->getPetList(itemList, GameUser::kPetsExpendable);
    GameUser::getInstance()->select_full = false;
    selectedList.clear();
    showGrid();
}

PetFace* PetGridView::iconOf(std::initializer_list<std::string_view> models) const
{
    // Searches in the grid's present order, so sorting can change which icon is first. The result
    // belongs to the current set of icons and should be fetched again after showGrid.
    const auto found = std::ranges::find_if(
        grid->faces, [&](const PetFace* face) { return std::ranges::count(models, face->catalogue->pid) > 0; });
    return found == grid->faces.end() ? nullptr : *found;
}
