/*
 * Holds the small steps that the map's screens share: naming a cell, closing a harvest in the
 * model and asking for visitors.
 */
#include "scenes/worldmap/MapRules.h"

#include "ui/Screen.h"

namespace worldmap {

std::string patchName(const UserMapGrid& cell)
{
    // Land types count from 1 but the text keys from 0: a gather_type of 2 on land 3 reads
    // "patch_22".
    return gameText(fmt::format("patch_{}{}", cell.gather_type, cell.type - 1), "patch_name");
}

void showCellHeader(Widget* dialog, const UserMapGrid& cell)
{
    Widget* header = widgetAt(dialog, "exploreare_02_tip");
    fill::text(header, "bg_tip_textname", cell.name);
    fill::text(header, "bg_tip_textID", cell.id);
    fill::picture(header, "bg_tip_type", GameData::getElementPic(cell.type));
}

void endGathering(const MapGridPtr& cell)
{
    GameUser& user = *GameUser::getInstance();
    user.setMapGridState(cell, MAP_GRID_VISITED);
    if (user.setMapGridFinishGather(cell))
        cell->gather_timer = 0;
    // Comes last, so that the count sees the cell's new state.
    user.refreshTips(GameUser::kTipGather);
}

void askForVisitors(std::span<const std::string> cellIds, ReplyHandler onReply)
{
    clientall request;
    auto& body = *request.mutable_req_mapblocks_visitor();
    // With no ids the request is still sent. MapView needs that, as its last batch may be empty
    // but carries the handler.
    for (const std::string& id : cellIds)
        body.add_maps()->set_id(id);
    send(clientall::MSG_REQ_MAPBLOCKS_VISITOR, request, std::move(onReply));
}

} // namespace worldmap
