#pragma once

#include "ui/faces/PetTile.h"

/// The usual icon of a pet: its portrait on its element's plate, with quality, stars, role and the marks of its mode.
class PetFace : public PetTileOf<PetFace> {
public:
    using PetTileOf::PetTileOf;

    /// Shows a count above 0, and hides the role.
    void setShowNum(int count);
    void setPetQuality(int quality);

protected:
    bool initWithDetail() override;
    bool openDetail() override;

private:
    bool showsLevel() const;
    void showRole();
    void showModeMarks();
    void addDutyFrame();
};
