/*
 * Turns a row of an award table into the matching icon, and lets withCount put the number on it.
 */
#include "ui/faces/AwardFace.h"

#include "ui/faces/BadgeFace.h"
#include "ui/faces/GoldFace.h"
#include "ui/faces/ItemFace.h"
#include "ui/faces/PetFace.h"
#include "ui/faces/PieceFace.h"
#include "ui/faces/SoulFace.h"

namespace {

// The template keeps the concrete type, because Face itself has no setShowNum. A null face passes
// through unchanged.
template <class Counted>
Face* withCount(Counted* face, int count)
{
    if (face && count > 0)
        face->setShowNum(count);
    return face;
}

} // namespace

Face* createAwardFace(int awardType, int id, int count)
{
    switch (awardType) {
    // The award type goes on as GoldFace's currency mode, and the id is ignored.
    case GameData::AwardGold:
    case GameData::AwardDiamond:
    case GameData::AwardHonour: return withCount(GoldFace::create(awardType), count);
    case GameData::AwardItem: return withCount(ItemFace::create(id, Face::kPlain), count);
    case GameData::AwardSoul: return withCount(SoulFace::create(id, Face::kPlain), count);
    case GameData::AwardPet: return withCount(PetFace::create(id), count);
    case GameData::AwardPiece: return withCount(PieceFace::create(id), count);
    case GameData::AwardBadge: return BadgeFace::create(id, 1, Face::kPlain);
    default: return nullptr;
    }
}
