#pragma once

#include "model/Records.h"
#include "ui/GameDlg.h"

/// The few seconds of searching a cell. It then reports the visit, and stays until the server answers.
class Exploreing : public GameDlg {
public:
    static void show(const MapGridPtr& cell);

    explicit Exploreing(MapGridPtr cell) : cell_(std::move(cell)) {}

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

private:
    void reportVisit();

    MapGridPtr cell_;
    float wait_ = 0;
};
