#pragma once

#include "ui/faces/StackFace.h"

/// The icon of an item's pieces, with their count.
class PieceFace : public StackFace<PieceFace, PiecePtr, GameData::S_Data_ItemPiece> {
public:
    /// Null for an unknown piece.
    static PieceFace* create(const PiecePtr& piece, int mode, Grid* grid = nullptr);
    static PieceFace* create(int pieceId);
    using StackFace::StackFace;

    void setShowNum(int count) { showCount("itemno", count); }

protected:
    bool initWithDetail() override;
    void faceCallback() override;
};
