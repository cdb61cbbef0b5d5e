#pragma once

#include "model/Records.h"
#include "ui/EngineNames.h"

/// One cell on the map layer: its hexagon, and on it what it holds or the bubble of its gathering. These are chosen
/// when it is built, so a changed record shows after the next re-lay. The node is named by the cell's id.
class MapGrid : public engine::Layer {
public:
    /// Without a record the cell is bare.
    static MapGrid* create(const MapGridPtr& cell = nullptr);

    bool init() override;
    /// False when it has a record already.
    bool initWithDetail(const MapGridPtr& cell);

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    void touchWithGrid();

    /// Acts on a tapped cell, whose record may be null. The application installs it.
    static inline std::function<void(const MapGridPtr& cell)> onTapped;

private:
    void addContents();
    void addMonster();
    void addBubble();
    void updateBubble();

    MapGridPtr cell_;
    Widget* layout_ = nullptr;
    Widget* overlay_ = nullptr;
    Widget* bubble_ = nullptr;
};

/// The word by which layouts and animations name a kind of gathering: "zhongzhi" for planting, "kaicai" for mining.
std::string gatherWord(int gatherType);
