#pragma once

#include "ui/LayoutWidget.h"
#include "ui/faces/ItemFace.h"
#include "ui/faces/PieceFace.h"
#include "ui/faces/SoulFace.h"
#include "ui/lists/FaceList.h"

class GameView;

/// One page of the bag: a grid of icons, the records it shows and the information panel of the chosen one.
template <class Face, class Record>
class PackagePage : public engine::Widget, public ListDelegate<Record> {
public:
    using Grid = FaceList<Face, Record>;

    /// The grid, with the bag as its owner; the information panel is added to the bag by the bag.
    bool setUp(GameView* bag, const std::string& infoLayout)
    {
        grid = Grid::create(this, bag);
        info = loadControls(infoLayout);
        return grid && info;
    }

    /// Takes the player's pick and redraws the panel.
    void getListRet() override { showInfo(); }

    /// Fills the panel from the chosen record, and shows it only while there is one.
    virtual void showInfo() = 0;

    /// Copies the page's records from the player model.
    virtual void reload() = 0;

    void unchoose()
    {
        this->currentItem = nullptr;
        showInfo();
    }

    Ptr<Grid> grid;
    Ptr<Widget> info;
};

class PackageItemList : public PackagePage<ItemFace, ItemPtr> {
public:
    static PackageItemList* create() { return engine::create<PackageItemList>(); }
    void showInfo() override;
    void reload() override { GameUser::getInstance()->getItemList(itemList); }
};

class PackageSoulList : public PackagePage<SoulFace, SoulPtr> {
public:
    static PackageSoulList* create() { return engine::create<PackageSoulList>(); }
    void showInfo() override;
    void reload() override { GameUser::getInstance()->getSoulList(itemList); }
};

class PackagePieceList : public PackagePage<PieceFace, PiecePtr> {
public:
    static PackagePieceList* create() { return engine::create<PackagePieceList>(); }
    void showInfo() override;
    void reload() override { GameUser::getInstance()->getPieceList(itemList); }
};
