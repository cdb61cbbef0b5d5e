/*
 * Builds the face of an item's pieces, either from an owned stack with its count or from a
 * catalogue row alone.
 */
#include "ui/faces/PieceFace.h"

PieceFace* PieceFace::create(const PiecePtr& piece, int mode, Grid* grid)
{
    return piece ? engine::create<PieceFace>(piece, piece->catalogue, mode, grid) : nullptr;
}

PieceFace* PieceFace::create(int pieceId)
{
    return engine::create<PieceFace>(nullptr, GameData::getInstance()->getPieceData(pieceId), kPlain, nullptr);
}

bool PieceFace::initWithDetail()
{
    const auto* item = GameData::getInstance()->getItemData(catalogue->id);
    if (!item || !loadFace("package/suipian_pintu.ExportJson"))
        return false;
    setPortrait("suipian_item", item->pic, takesTaps());
    showOwned("itemno");
    return true;
}

void PieceFace::faceCallback()
{
    // A catalogue face does not open the sources, and without a record the base call does nothing
    // either.
    if (record && faceMode == kWhereToGet)
        showWhereToGet(Source::Piece, catalogue->id);
    StackFace::faceCallback();
}
