#pragma once

#include "ui/faces/Face.h"

/// What the three faces of a pet share: the pet or its bare kind, the tick of a multiple choice, and the stars.
class PetTile : public Face {
public:
    /// Darkens the face, as for a fallen fighter, and lights it again.
    void show_clip();
    void hide_clip() { removeChildByTag(kClipTag); }

    const GameData::S_DataPet* catalogue;
    /// Null for a face of the catalogue.
    PetPtr pet;

protected:
    PetTile(PetPtr shown, const GameData::S_DataPet* row, int mode);

    void faceCallback() override;
    /// Opens the pet's details when the mode asks for that, and says so.
    virtual bool openDetail() { return false; }
    /// Picks the pet in the grid; true when that grid is a multiple choice.
    virtual bool pickInGrid() = 0;

    bool takesTaps() const { return faceMode > kPlain && faceMode != kInTeam; }
    GameData::E_Data_ElementType element() const;
    std::string portraitPicture() const;
    void addTick(int zOrder);
    /// Shows the first of the widgets named `prefix` and a digit, centred in the row of six.
    void showStars(const std::string& prefix, int count);

private:
    void toggleTick();
};

/// Gives a pet's face the ways to make it and its tie to a grid. Each `create` gives null for an unknown kind.
template <class Self>
class PetTileOf : public PetTile {
public:
    using Grid = FaceList<Self, PetPtr>;

    static Self* create(const PetPtr& pet, int mode, Grid* grid = nullptr);
    static Self* create(const std::string& pid, int mode);
    static Self* create(int kind);

    bool init() override { return catalogue && initWithDetail(); }

    engine::WeakPtr<Grid> faceList;

protected:
    virtual bool initWithDetail() = 0;
    bool pickInGrid() override;

private:
    // A face is built only as its own class, through `create`.
    friend Self;
    template <class T, class... Arguments>
    friend T* engine::create(Arguments&&... arguments);
    PetTileOf(PetPtr shown, const GameData::S_DataPet* row, int mode, Grid* grid);
};
