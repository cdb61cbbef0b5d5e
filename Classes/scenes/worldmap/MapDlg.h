#pragma once

#include "model/Records.h"
#include "ui/GameDlg.h"

/// The base of the dialogs about one cell of the map.
class MapDlg : public GameDlg {
public:
    /// Dims the screen and keeps the cell, which must not be null.
    virtual void initWithData(const MapGridPtr& cell)
    {
        addAlphaBack();
        cell_ = cell;
    }

protected:
    MapGridPtr cell_;
};
