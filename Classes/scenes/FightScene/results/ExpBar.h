#pragma once

#include "model/Records.h"
#include "ui/EngineNames.h"

/// One pet's place in the results, whose bar grows by the fight's experience within a second.
class ExpBar {
public:
    /// Fills the layout's widgets of that number, from 1. The pet already has what it gained.
    ExpBar(Widget* layout, int number, PetPtr pet, int gained);

    void appear();
    /// Grows by one frame's share once it has appeared; answers whether it did.
    bool grow();
    void finish();
    bool hasGrowthLeft() const { return percent_ < goal_; }

private:
    void draw();
    std::string part(std::string_view ending) const;

    Widget* layout_;
    int number_;
    PetPtr pet_;
    double percent_ = 0;
    double goal_ = 0;
    double perFrame_ = 0;
    bool shown_ = false;
};
