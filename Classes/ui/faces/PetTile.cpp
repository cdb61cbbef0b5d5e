/*
 * Holds what the pet faces share, and the templates that tie each to its own type of grid. A tap
 * enters faceCallback, which tries openDetail and then pickInGrid; only a true answer from the
 * grid changes the tick. The tick is kept twice, as an overlay and as the mode, and toggleTick
 * changes both together.
 */
#include "ui/faces/PetTile.h"

#include "engine/ui/ImageBox.h"
#include "model/GameUser.h"
#include "ui/faces/PetChartFace.h"
#include "ui/faces/PetFace.h"
#include "ui/faces/PlayerIconFace.h"
#include "ui/lists/FaceList.h"

#include <algorithm>

using namespace engine;

PetTile::PetTile(PetPtr shown, const GameData::S_DataPet* row, int mode)
    : Face(mode), catalogue(row), pet(std::move(shown))
{
}

void PetTile::show_clip()
{
    // The tag test keeps repeated calls from stacking overlays, so one hide_clip is enough to
    // light the face again.
    if (!childByTag(kClipTag))
        addOverlay("zhezhao01_bg.png", 1, kClipTag);
}

void PetTile::faceCallback()
{
    // This comes before the test for a pet because a catalogue face has none; the catalogue id is
    // enough.
    if (faceMode == kPetWhereToGet)
        showWhereToGet(Source::Pet, catalogue->id);
    if (!pet)
        return;
    if (!openDetail()) {
        // On false the tap ends here, with neither a tick nor a word to the guide.
        if (!pickInGrid())
            return;
        toggleTick();
    }
    GameUser::getInstance()->guideTapped();
}

void PetTile::toggleTick()
{
    if (faceMode == kSelected) {
        removeChildByTag(kMarkTag);
        faceMode = kSelectable;
    } else if (faceMode == kSelectable && !GameUser::getInstance()->select_full) {
        addTick(1);
        faceMode = kSelected;
    }
}

void PetTile::addTick(int zOrder)
{
    addOverlay("boost_pat_view/choose.png", zOrder, kMarkTag);
}

GameData::E_Data_ElementType PetTile::element() const
{
    return UserPet::getElement(pet, catalogue->pid);
}

std::string PetTile::portraitPicture() const
{
    return UserPet::getPicName(UserPet::kFace, pet, catalogue->pid);
}

void PetTile::showStars(const std::string& prefix, int count)
{
    constexpr int kMostStars = 6;
    count = std::clamp(count, 0, kMostStars);
    const std::string picture = GameData::getPetStarColor(catalogue->change_lv, true);
    const Node* first = faceWidget->findByName(prefix + '1');
    const Node* second = faceWidget->findByName(prefix + '2');
    if (!first || !second)
        return;
    // The layout's first two stars give the spacing. With a spacing of 10 and 3 stars the shift is
    // 10 * 3 / 2 = 15, which moves them from 0, 10, 20 to 15, 25, 35, the middle of a row from 0
    // to 50. The shift adds to the current position, so call this once per loaded layout.
    const float shift = (second->x() - first->x()) * static_cast<float>(kMostStars - count) / 2;
    for (int i = 1; i <= kMostStars; ++i) {
        auto* star = first->parent()->childByName<ImageBox>(prefix + std::to_string(i));
        if (!star)
            continue;
        star->setVisible(i <= count);
        if (i <= count) {
            star->setPicture(picture);
            star->setX(star->x() + shift);
        }
    }
}

template <class Self>
PetTileOf<Self>::PetTileOf(PetPtr shown, const GameData::S_DataPet* row, int mode, Grid* grid)
    : PetTile(std::move(shown), row, mode), faceList(grid)
{
}

template <class Self>
Self* PetTileOf<Self>::create(const PetPtr& pet, int mode, Grid* grid)
{
    return pet ? engine::create<Self>(pet, pet->catalogue, mode, grid) : nullptr;
}

template <class Self>
Self* PetTileOf<Self>::create(const std::string& pid, int mode)
{
    return engine::create<Self>(nullptr, GameData::getInstance()->getPetData(pid), mode, nullptr);
}

template <class Self>
Self* PetTileOf<Self>::create(int kind)
{
    return engine::create<Self>(nullptr, GameData::getInstance()->getPetData(kind), kPlain, nullptr);
}

template <class Self>
bool PetTileOf<Self>::pickInGrid()
{
    return faceList && faceList->faceCb(pet);
}

// The template bodies are in this source file, so another face built on PetTileOf needs its own
// line here to link.
template class PetTileOf<PetChartFace>;
template class PetTileOf<PetFace>;
template class PetTileOf<PlayerIconFace>;
