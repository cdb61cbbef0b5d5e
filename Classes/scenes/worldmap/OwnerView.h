#pragma once

#include "model/Records.h"
#include "ui/GameDlg.h"
#include "ui/LayoutWidget.h"

/// The list of the cells on which the player gathers.
class OwnerView : public GameDlg {
public:
    static OwnerView* create() { return engine::create<OwnerView>(); }
    static void show();

    bool init() override;
};

/// One row of that list; a tap centres the map on its cell.
class OwnerList : public LayoutWidget {
public:
    static OwnerList* create() { return engine::create<OwnerList>(); }

    void initWithData(const MapGridPtr& cell);
};
