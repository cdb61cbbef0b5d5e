#pragma once

#include "core/GameEphemeral.h"
#include "scenes/worldmap/MapDlg.h"

/// The choice of what to gather on a cell: three crops, each from a player level on.
class OwnerSelect : public MapDlg {
public:
    static OwnerSelect* create() { return engine::create<OwnerSelect>(); }

    void initWithData(const MapGridPtr& cell) override;

private:
    void showCrop(int level);
    void gather(int level);

    GameEphemeral crops_{"Plant_setting.json"};
};
