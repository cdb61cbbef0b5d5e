#pragma once

#include "ui/faces/StackFace.h"

/// The icon of an item, with its count.
class ItemFace : public StackFace<ItemFace, ItemPtr, GameData::S_DataItem> {
public:
    /// Null for an unknown item, and for a stack that is used up.
    static ItemFace* create(const ItemPtr& item, int mode, Grid* grid = nullptr);
    static ItemFace* create(int itemId, int mode);
    using StackFace::StackFace;

    void setShowNum(int count) { showCount("itemno", count); }
    void addblackPic(bool shaded) { showPart("item_zhezhao", shaded); }

protected:
    bool initWithDetail() override;
    void faceCallback() override;
};
