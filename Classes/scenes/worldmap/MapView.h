#pragma once

#include "model/Records.h"
#include "ui/GameView.h"

class MapLayer;

// NOLINTNEXTLINE(bugprone-reserved-identifier): the mode type keeps the name that the map screen's callers know it by
enum _E_MAPVIEW_TYPE { kMapExploreGrid = 0, kMapNearbyPlayers = 1 };

/// The world-map screen: it frames the map layer, shows the counters and routes the buttons. What a tap on a cell does
/// is in CellActions.cpp.
class MapView : public GameView {
public:
    /// Null when no map layer can be had.
    static MapView* create(float freeHeight, Vec2 origin, _E_MAPVIEW_TYPE mode);

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void refresh() override;
    void menuAfterTouch(Button* button) override;

    void showExpLore();
    void showPlayerView();

    /// Explores an open cell, and asks for the dialog of an explored one.
    static void showDlgByData(const MapGridPtr& cell);
    static void showExploring(const MapGridPtr& cell) { showDlgByData(cell); }
    /// Lists the visitors of the cell that was opened last.
    static void showPlayerByData(const MapGridPtr& cell);

    /// The number of raid levels of the cell that was asked about last.
    static inline int mapLevelnum = 0;

private:
    struct Counts {
        int explores = 0;
        int wateringCans = 0;
        int horns = 0;

        bool operator==(const Counts&) const = default;
    };

    static Counts currentCounts();

    bool addLayer();
    void showExploreBar();
    /// Tells the layer what stands over it.
    void showCoveredMap();
    void askForVisitors();
    void showSwitchPair(const std::string& button, bool on);
    void openHunt();
    void harvestAll();

    _E_MAPVIEW_TYPE mode_ = kMapExploreGrid;
    WeakPtr<MapLayer> layer_;
    float freeHeight_ = kLayoutHeight;
    std::string askedCell_;
    float untilRecount_ = 0;
    Counts shown_;
};

/// Lays the cells out again from the model, then closes the dialog, if one is given.
void refreshMap(Node* dialog = nullptr);
