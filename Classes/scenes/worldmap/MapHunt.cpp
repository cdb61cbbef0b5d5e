/*
 * Builds the news dialog by laying out today's pets and then tomorrow's. Both lists pass through
 * the same itemList and faces_, so each must be laid out before the next replaces them, and a
 * later refresh works on the last one.
 */
#include "scenes/worldmap/MapHunt.h"

#include "ui/Screen.h"

MapHunt* MapHunt::create(const std::vector<PetPtr>& today, const std::vector<PetPtr>& tomorrow)
{
    auto* hunt = engine::create<MapHunt>();
    hunt->loadDimmed("map/shoulie_qingbao_view.ExportJson");
    hunt->onButton("guanbi_anniu_x", &MapHunt::close);
    hunt->showPets("qingbao_bg/chuxian_bj", today);
    hunt->showPets("qingbao_bg/yuce_bj", tomorrow);
    return hunt;
}

void MapHunt::showPets(std::string_view panel, const std::vector<PetPtr>& pets)
{
    auto* scroll = widgetAt<ScrollArea>(nodeAt(rootWidget, panel), "chuxian_huadong");
    if (!scroll)
        return;
    itemList = pets;
    faces_ = FaceList<PetFace, PetPtr>::create(this, this);
    refresh(scroll);
}

void MapHunt::refresh(ScrollArea* scroll)
{
    // A negative result means that the faces overflow the view.
    if (faces_ && scroll)
        scroll->setTouchable(faces_->showIn(scroll, false) < 0);
}
