/*
 * Builds the list of the player's own cells, one row each, with a note in place of rows when there
 * are none. Rows are added first and placed afterwards, since the list's full height is known only
 * once every row has been measured. A tap on a row moves the map to that cell.
 */
#include "scenes/worldmap/OwnerView.h"

#include "map/GameMap.h"
#include "scenes/worldmap/MapRules.h"
#include "ui/Screen.h"

void OwnerView::show()
{
    if (OwnerView* view = create())
        view->openOnMainScene();
}

bool OwnerView::init()
{
    loadDimmed("map/ownerView.ExportJson");
    auto* list = widgetAt<ScrollArea>(rootWidget, "popup_area_bg/popup_area_plan");
    if (!list)
        return false;
    // From here on the view succeeds, even with an empty list.
    rootWidget->setTouchable(true);
    setAutoClean(rootWidget);
    onButton("popup_area_button_x", &OwnerView::close);

    std::vector<MapGridPtr> cells;
    GameUser::getInstance()->getOwnGridList(cells);
    fill::visible(rootWidget, "empty_note", cells.empty());
    float height = 0;
    for (const MapGridPtr& cell : cells) {
        OwnerList* row = OwnerList::create();
        row->initWithData(cell);
        list->addChild(row);
        height += row->size().height;
    }
    list->setInnerSize({list->size().width, height});
    // Heights are measured upwards, so the first row goes to the top: three rows of 100 in an
    // inner height of 300 land at 200, 100 and 0.
    float top = list->innerSize().height;
    for (Node* row : list->children()) {
        top -= row->size().height;
        row->setPosition({(list->size().width - row->size().width) / 2, top});
    }
    return true;
}

void OwnerList::initWithData(const MapGridPtr& cell)
{
    // Leaves the row unfilled when there is no cell or no layout.
    if (!cell || !loadView("map/ownerList.ExportJson"))
        return;
    fill::text(rootWidget, "info_name_text", worldmap::patchName(*cell));
    fill::text(rootWidget, "info_id_text", cell->id);
    fill::picture(rootWidget, "info_type_image", GameData::getElementPic(cell->type));
    // The empty path puts the handler on the row itself. The place is copied, so the tap does not
    // need the cell record.
    fill::onTap(rootWidget, "", [place = cell->place] { GameMap::getInstance()->mapToPlace(place); });
}
