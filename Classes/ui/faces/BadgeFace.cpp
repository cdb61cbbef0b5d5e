/*
 * Builds a badge's icon either from an owned record or from a bare id and level; both ways end in
 * initWithDetail.
 */
#include "ui/faces/BadgeFace.h"

BadgeFace* BadgeFace::create(const BadgePtr& badge, int mode, Grid* grid)
{
    if (!badge)
        return nullptr;
    return engine::create<BadgeFace>(badge, GameData::getInstance()->getBadgeData(badge->id, badge->level), mode, grid);
}

BadgeFace* BadgeFace::create(int badgeId, int level, int mode)
{
    return engine::create<BadgeFace>(nullptr, GameData::getInstance()->getBadgeData(badgeId, level), mode, nullptr);
}

bool BadgeFace::initWithDetail()
{
    if (!loadFace("package/huizhang_wupin_view.ExportJson"))
        return false;
    setPortrait("huizhang_item", catalogue->icon, takesTaps());
    // Without a record the number is 1, whatever level the catalogue row was fetched for. The next
    // step hides it when the skill level is 0.
    setPartText("huizhangdengji_shuzi", std::to_string(record ? record->level : 1));
    showPart("huizhangdengji_shuzi", catalogue->skill_info.lv != 0);
    addblackPic(faceMode == kMarked);
    return true;
}
