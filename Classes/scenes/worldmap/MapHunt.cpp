#include "scenes/worldmap/MapHunt.h"

#include "ui/Screen.h"
#include "ui/faces/PetFace.h"
#include "ui/lists/FaceList.h"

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
    scroll->setTouchable(FaceList<PetFace, PetPtr>::create(this, this)->showIn(scroll, false) < 0);
}
