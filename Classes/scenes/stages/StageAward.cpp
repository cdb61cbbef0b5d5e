/*
 * Looks up a chapter's award level, elite or normal as the campaign view stands, and lays its
 * awards out as faces in the layout's numbered slots.
 */
#include "scenes/stages/StageAward.h"

#include "scenes/stages/FubenView.h"
#include "ui/Screen.h"
#include "ui/faces/AwardFace.h"

namespace {

constexpr int kChestZOrder = 10;

} // namespace

void StageAward::showChestOf(int chapter)
{
    if (StageAward* chest = create(GameData::getInstance()->getLevelLastAward(chapter, FubenView::isEliteFuben)))
        chest->openOnMainScene(kChestZOrder);
}

bool StageAward::init()
{
    loadDimmed("stage/tongguanjiangli.ExportJson");
    int place = 0;
    for (const auto& award : level_.award) {
        Widget* slot = widgetAt(rootWidget, fmt::format("commond_tips/jiangli0{}", ++place));
        // A badge gets no face, yet its place is already counted: item, badge, item fill slots 1
        // and 3.
        if (slot && award.type != GameData::AwardBadge)
            fill::holder(slot, "", createAwardFace(award.type, award.id, award.num));
    }
    onButton("commond_butten", &GameDlg::close);
    return rootWidget != nullptr;
}
