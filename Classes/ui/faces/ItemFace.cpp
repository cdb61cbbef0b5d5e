/*
 * Builds an item's icon from an owned stack or from the catalogue alone, and adds the where-to-get
 * answer to the common tap handling.
 */
#include "ui/faces/ItemFace.h"

ItemFace* ItemFace::create(const ItemPtr& item, int mode, Grid* grid)
{
    return item && item->num > 0 ? engine::create<ItemFace>(item, item->catalogue, mode, grid) : nullptr;
}

ItemFace* ItemFace::create(int itemId, int mode)
{
    return engine::create<ItemFace>(nullptr, GameData::getInstance()->getItemData(itemId), mode, nullptr);
}

bool ItemFace::initWithDetail()
{
    if (!loadFace("package/ItemFaceCtr.ExportJson"))
        return false;
    setPortrait("item1", catalogue->pic, takesTaps());
    showOwned("itemno");
    return true;
}

void ItemFace::faceCallback()
{
    if (faceMode == kWhereToGet)
        showWhereToGet(Source::Item, catalogue->id);
    // The common handling runs in every mode, also after the where-to-get view was asked for.
    StackFace::faceCallback();
}
