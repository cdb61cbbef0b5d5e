/*
 * Fills one row for each gather level and sends the level that the player picks. Nothing in the
 * cell changes until the server accepts; then the timer is written into the shared record, from
 * which OwnerDlg draws its countdown, and this dialog closes.
 */
#include "scenes/worldmap/OwnerSelect.h"

#include "scenes/worldmap/MapView.h"
#include "ui/Screen.h"
#include "ui/faces/ItemFace.h"

namespace {

constexpr int kGatherLevels = 3;
// A reply code, unrelated to the number of levels above; gather maps it to the text to show.
constexpr int kNoWateringCan = 3;

} // namespace

void OwnerSelect::initWithData(const MapGridPtr& cell)
{
    loadView("map/select_caijidian.ExportJson", true);
    MapDlg::initWithData(cell);
    onButton("popup_01_button_x", &OwnerSelect::close);
    for (int level = 1; level <= kGatherLevels; ++level) {
        showCrop(level);
        onButton(fmt::format("butten_grow0{}", level), &OwnerSelect::gather, level);
    }
}

void OwnerSelect::showCrop(int level)
{
    const auto* crop = crops_.getMapInfo(cell_->type, level);
    Widget* frame = widgetAt(rootWidget, fmt::format("popup_01_bg/chanchu_frame0{}", level));
    // Without crop data or a frame, the row stays as the layout has it.
    if (!crop || !frame)
        return;
    // The picture holders are lettered while the other widgets are numbered: level 1 gives 'a', so
    // level 2 fills "guoshib_01".
    const char letter = static_cast<char>('a' + level - 1);
    fill::holder(frame, fmt::format("guoshi{}_01", letter), ItemFace::create(crop->Item01_id, Face::kPlain));
    if (const auto* item = GameData::getInstance()->getItemData(crop->Item01_id))
        fill::text(frame, fmt::format("guoshi_name0{}", level), gameText(item->name));

    const PlayerPtr& self = GameUser::getInstance()->self_player;
    // Being exactly at the crop's level is enough. With no player record the crop counts as
    // locked.
    const bool reached = self && self->level >= crop->Player_lv;
    Widget* cover = fill::visible(rootWidget, fmt::format("chanchudarklv0{}", level), !reached);
    fill::number(cover, "needed_level", crop->Player_lv);
    fill::usable(frame, fmt::format("butten_grow0{}", level), reached);
}

void OwnerSelect::gather(int level)
{
    // Stops a further request once the record says that the cell is being gathered.
    if (cell_->gather_on)
        return;
    clientall request;
    request.mutable_req_map_gather()->mutable_id()->set_id(cell_->id);
    request.mutable_req_map_gather()->set_gather_level(level);
    send(clientall::MSG_REQ_MAP_GATHER, request, [cell = cell_, dialog = WeakPtr(this)](const clientall& reply) {
        if (!accepted(reply, clientall::MSG_REQ_MAP_GATHER, {{kNoWateringCan, "tips_7"}}))
            return;
        cell->gather_on = true;
        // Time left and full length start out equal.
        cell->gather_timer = cell->gather_length = static_cast<float>(reply.ret_map_gather().lasttime());
        GameUser::getInstance()->setMapGridState(cell, MAP_GRID_OWNED);
        refreshMap(dialog);
    });
}
