// What a tap on a cell of the map view does.

#include "scenes/main/MainScene.h"
#include "scenes/worldmap/Exploreing.h"
#include "scenes/worldmap/MapRules.h"
#include "scenes/worldmap/MapTip.h"
#include "scenes/worldmap/MapView.h"
#include "scenes/worldmap/OwnerDlg.h"
#include "scenes/worldmap/PlayerView.h"
#include "ui/Screen.h"
#include "ui/dialogs/RewardDlg.h"

namespace {

// Handles the details of a tapped cell. An award that comes with them is shown instead of the
// owner dialog, and the cell is marked as taken so that the model agrees with the server.
void onCellInfo(const clientall& reply)
{
    if (!accepted(reply, clientall::MSG_REQ_GETMAP_INFO))
        return;
    const auto& info = reply.ret_getmap_info();
    // Held for the whole map view rather than for this cell, and written even if the model does
    // not know the cell.
    MapView::mapLevelnum = info.map_detail().explore_info().levelinfos_size();
    const MapGridPtr cell = GameUser::getInstance()->getMapGridData(info.map_detail().id().id());
    if (!cell)
        return;
    if (info.has_visit_award()) {
        RewardDlg::show(RewardDlg::valueOf(info.visit_award().award()));
        cell->award_taken = true;
        return;
    }
    OwnerDlg* dialog = OwnerDlg::create();
    dialog->initWithData(cell);
    dialog->openOnMainScene();
}

// Replaces the model's visitors with those of the reply's first cell, as a tap asks about one cell
// only. An empty reply or an unknown cell leaves the list as it is.
void onCellVisitors(const clientall& reply)
{
    if (!accepted(reply, clientall::MSG_REQ_MAPBLOCKS_VISITOR))
        return;
    GameUser& user = *GameUser::getInstance();
    const auto& cells = reply.ret_mapblocks_visitor().info();
    if (cells.empty() || !user.getMapGridData(cells[0].id().id()))
        return;
    user.destroyVisitors();
    for (const auto& visitor : cells[0].visitor()) {
        user.addVisitor(visitor.playerid(), visitor.playername(), visitor.playersex(), visitor.playerlevel(),
                        visitor.playerintro(), visitor.viplevel());
    }
}

// The dialog opens on the first reply, before this cell's visitors are known: it must not show the last cell's.
void openCell(const UserMapGrid& cell)
{
    GameUser::getInstance()->destroyVisitors();
    clientall request;
    request.mutable_req_getmap_info()->mutable_id()->set_id(cell.id);
    send(clientall::MSG_REQ_GETMAP_INFO, request, onCellInfo);
    // A span of one over the cell's own id. The id is copied into the request before the call
    // returns, so the cell need not outlive it.
    worldmap::askForVisitors({&cell.id, 1}, onCellVisitors);
}

} // namespace

void MapView::showDlgByData(const MapGridPtr& cell)
{
    if (!cell || !MainScene::getInstance() || cell->state == MAP_GRID_HIDDEN)
        return;
    if (cell->state != MAP_GRID_OPEN)
        openCell(*cell);
    else if (GameUser::getInstance()->visit_times.times >= 1)
        Exploreing::show(cell);
    else
        MapTip::create(MapTip::kExplores);
}

// The visitors are not looked up by cell: they come from the model's one shared list, which
// openCell clears on a tap and onCellVisitors fills when the reply arrives.
void MapView::showPlayerByData(const MapGridPtr& cell)
{
    if (PlayerView* list = PlayerView::create(cell, GameUser::getInstance()->visitors))
        list->openOnMainScene();
}
