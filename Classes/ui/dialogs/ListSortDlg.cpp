/*
 * Writes the chosen sort mode into a grid and has the grid's owner refresh, then closes after the
 * button touch.
 */
#include "ui/dialogs/ListSortDlg.h"

#include "ui/Screen.h"

namespace {

// By sort mode.
constexpr const char* kButtons[] = {"butten_default", "butten_level", "butten_property", "butten_star"};

} // namespace

bool ListSortDlg::init()
{
    if (!targetList)
        return false;
    // The mode is shared by all these dialogs, so it is taken from this grid first; the button of
    // the current mode is then disabled.
    sort_type = targetList->sortMode;
    addAlphaBack();
    loadView("pet/PetSortDlg.ExportJson");
    for (int mode = 0; mode < std::ssize(kButtons); ++mode) {
        fill::usable(rootWidget, kButtons[mode], mode != sort_type);
        onButton(kButtons[mode], &ListSortDlg::sortBy, mode);
    }
    return rootWidget != nullptr;
}

void ListSortDlg::sortBy(int mode)
{
    sort_type = mode;
    if (!targetList || !targetList->owner)
        return;
    targetList->sortMode = mode;
    targetList->owner->refresh();
}

void ListSortDlg::menuAfterTouch(Button* button)
{
    GameDlg::menuAfterTouch(button);
    close();
}
