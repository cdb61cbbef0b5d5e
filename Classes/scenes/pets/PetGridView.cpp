#include "scenes/pets/PetGridView.h"

#include "scenes/pets/PetScreen.h"
#include "ui/dialogs/ListSortDlg.h"

#include <algorithm>

namespace {

/// How far the picture's top stands above the foot of the scroll view, in the view's own points; 0 without either.
float riseOver(const ScrollArea* scroll, const Widget* picture)
{
    if (!scroll || !picture)
        return 0;
    const Vec2 top = scroll->toLocal(picture->toWorld({0, picture->size().height}));
    return std::clamp(top.y, 0.f, scroll->size().height);
}

} // namespace

bool PetGridView::loadGrid(const std::string& layout, const GridNames& names, Grid* faces)
{
    loadView(layout);
    names_ = names;
    grid = faces;
    onButton(names.sortButton, [this] { popUpOnMainScene(ListSortDlg::create(grid)); });
    return rootWidget != nullptr;
}

void PetGridView::showGrid(bool detailMode)
{
    grid->setSortText(widgetAt<Text>(rootWidget, names_.sortLabel));
    auto* scroll = widgetAt<ScrollArea>(rootWidget, names_.scroll);
    grid->clearFoot = names_.strip ? riseOver(scroll, widgetAt(rootWidget, names_.strip)) : 0;
    grid->showIn(scroll, detailMode);
    fill::visible(rootWidget, "empty_note", grid->faces.empty());
}

void PetGridView::offerExpendablePets()
{
    GameUser::getInstance()->getPetList(itemList, GameUser::kPetsExpendable);
    GameUser::getInstance()->select_full = false;
    selectedList.clear();
    showGrid();
}

PetFace* PetGridView::iconOf(std::initializer_list<std::string_view> models) const
{
    const auto found = std::ranges::find_if(
        grid->faces, [&](const PetFace* face) { return std::ranges::count(models, face->catalogue->pid) > 0; });
    return found == grid->faces.end() ? nullptr : *found;
}
