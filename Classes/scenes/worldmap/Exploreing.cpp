/*
 * Plays a searching animation for a few seconds, then reports the visit and acts on the answer.
 * update counts wait_ down and calls reportVisit when it drops below zero; the reply goes to
 * onVisited, which changes the model and opens the next dialog. The reply handler owns a share of
 * the cell but holds the dialog weakly, so the result counts even if the dialog has gone.
 */
#include "scenes/worldmap/Exploreing.h"

#include "engine/anim/Skeleton.h"
#include "platform/Analytics.h"
#include "scenes/worldmap/Explore_result.h"
#include "scenes/worldmap/MapTip.h"
#include "ui/Screen.h"
#include "ui/actor/Effects.h"

namespace {

constexpr int kNoExploresLeft = 2;

void onVisited(const MapGridPtr& cell, const clientall& reply)
{
    GameUser& user = *GameUser::getInstance();
    const std::optional<int> result = wire::resultOf(reply, clientall::MSG_REQ_VISIT_MAP);
    if (result == kNoExploresLeft) {
        user.visit_times.times = 0;
        MapTip::create(MapTip::kExplores);
    }
    // A reply without a result leaves here too, since an empty optional differs from 0.
    if (result != 0)
        return;
    user.visit_times.times = std::max(user.visit_times.times - 1, 0);
    user.setMapGridState(cell, MAP_GRID_VISITED);
    if (reply.ret_visit_map().has_visit_award())
        Explore_result::show(cell, reply.ret_visit_map().visit_award());
    else
        Explore_result::show(cell);
}

} // namespace

void Exploreing::show(const MapGridPtr& cell)
{
    if (auto* dialog = engine::create<Exploreing>(cell))
        dialog->openOnRunningScene();
}

bool Exploreing::init()
{
    // A draw of 150 makes the wait 3.5 seconds; the cast keeps the division from dropping the
    // fraction.
    wait_ = 2 + static_cast<float>(GameData::rand_num(200, 0)) / 100;
    loadDimmed("map/tansuo_popup_view.ExportJson");
    fill::holder(rootWidget, "maping_animation",
                 playSkeleton("map/maping_animation", "maping", engine::Playback::Loop));
    return cell_ && rootWidget;
}

void Exploreing::onEnter()
{
    GameDlg::onEnter();
    scheduleUpdate();
}

void Exploreing::onExit()
{
    unscheduleUpdate();
    GameDlg::onExit();
}

void Exploreing::update(float dt)
{
    // wait_ stays below zero after the report, which keeps later frames from sending it again.
    if (wait_ < 0)
        return;
    wait_ -= dt;
    if (wait_ < 0)
        reportVisit();
}

void Exploreing::reportVisit()
{
    TDCCGameAnalytics::onEvent("Explore ", {{"Explore ", "Explore"}});
    clientall request;
    request.mutable_req_visit_map()->mutable_id()->set_id(GameMapDelegate::convertPlaceToId(cell_->place));
    const auto onReply = [cell = cell_, dialog = WeakPtr(this)](const clientall& reply) {
        onVisited(cell, reply);
        if (dialog)
            dialog->close();
    };
    // If the request does not go out, no reply will come to close the dialog.
    if (!send(clientall::MSG_REQ_VISIT_MAP, request, onReply))
        close();
}
