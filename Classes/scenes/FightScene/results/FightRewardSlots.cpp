/*
 * Lays out a fight's awards in the tray and uncovers them. The first kPetSlots entries of
 * FightAward are for pets, and items follow. addSlots() stores the places in use in the pending
 * arrays, and showPet() and showItem() empty a place as they fill it, so a non-null pointer means
 * a hidden award. reveal() shows an item at once but sends a pet through the egg animation and
 * hatched().
 */
#include "engine/anim/Skeleton.h"
#include "scenes/FightScene/FightScene.h"
#include "scenes/FightScene/results/FightReward.h"
#include "scenes/pets/EggOpen.h"
#include "scenes/pets/EggView.h"
#include "ui/Screen.h"
#include "ui/faces/ItemFace.h"
#include "ui/faces/PetFace.h"
#include "ui/faces/PieceFace.h"
#include "ui/faces/SoulFace.h"

namespace {

using Given = FightScene::S_Fight_Given;

constexpr int kSlotsPerRow = 6;
constexpr float kSlotPitch = 100;
constexpr Vec2 kEggCentre{21, 25};

/// Where the n-th of the slots in use stands, so that each row is centred in the tray.
Vec2 slotPlace(const Node& tray, int index, int count)
{
    const int rows = (count + kSlotsPerRow - 1) / kSlotsPerRow;
    const int row = index / kSlotsPerRow;
    const int inRow = std::min(count - row * kSlotsPerRow, kSlotsPerRow);
    // With 8 in use there are two rows. Index 7 is the second of two in row 1 and lands at x +50,
    // y -50 from the centre; index 0 is the first of six in row 0 and lands at x -250, y +50.
    return tray.size().center() + Vec2{static_cast<float>(2 * (index % kSlotsPerRow) - inRow + 1) * kSlotPitch / 2,
                                       static_cast<float>(rows - 1 - 2 * row) * kSlotPitch / 2};
}

template <class FaceType>
Node* withCount(FaceType* face, int count)
{
    if (face)
        face->setShowNum(count);
    return face;
}

Node* faceOf(const Given& goods)
{
    if (goods.kind == Given::kItem)
        return withCount(ItemFace::create(goods.id, Face::kPlain), goods.count);
    if (goods.kind == Given::kPiece)
        return withCount(PieceFace::create(goods.id), goods.count);
    // Any kind other than item or piece is treated as a soul.
    return withCount(SoulFace::create(goods.id, Face::kPlain), goods.count);
}

} // namespace

void FightReward::addSlots()
{
    const std::vector<Given>& awards = FightScene::FightAward;
    const auto show = [this](std::string_view kind, int slot) {
        return fill::visible(rootWidget, fmt::format("{}{:02}", kind, slot + 1), true);
    };
    std::vector<Widget*> used;
    for (int slot = 0; slot < kPetSlots && slot < std::ssize(awards); ++slot) {
        // A pet entry without a positive id leaves its slot unused, and both of its pointers stay
        // null.
        if (awards[slot].id <= 0)
            continue;
        eggs_[slot] = show("egg", slot);
        used.push_back(pendingPets_[slot] = show("pet_face", slot));
    }
    for (int slot = 0; slot < kItemSlots && kPetSlots + slot < std::ssize(awards); ++slot)
        used.push_back(pendingItems_[slot] = show("item", slot));
    // Places that were not found are dropped before counting, so the rows close up.
    std::erase(used, nullptr);

    Widget* tray = fill::visible(rootWidget, "award_plan", !used.empty());
    if (!tray)
        return;
    // A single row needs one slot pitch less in height. The size must be settled before
    // slotPlace() reads the tray's centre.
    if (std::ssize(used) <= kSlotsPerRow)
        tray->setSize({tray->size().width, tray->size().height - kSlotPitch});
    if (const Widget* figures = widgetAt(rootWidget, "reward_plan"); figures && !figures->isVisible())
        tray->setY(figures->y() + tray->size().height / 2);
    for (int index = 0, count = static_cast<int>(used.size()); index < count; ++index)
        used[index]->setPosition(slotPlace(*tray, index, count));
    for (int slot = 0; slot < kPetSlots; ++slot) {
        if (eggs_[slot] && pendingPets_[slot])
            eggs_[slot]->setPosition(pendingPets_[slot]->position());
    }
}

bool FightReward::hasHiddenAwards() const
{
    return std::ranges::any_of(pendingPets_, std::identity()) || std::ranges::any_of(pendingItems_, std::identity());
}

void FightReward::reveal(int slot)
{
    if (slot < kItemSlots)
        showItem(slot);
    if (!pendingPets_[slot])
        return;
    // While hatching_ is set, update() reveals nothing more. Without an egg or its animation the
    // pet is shown straight away.
    hatching_ = eggs_[slot] ? EggView::runEggOpenAni(whileAlive(this, [this, slot] { hatched(slot); })) : nullptr;
    if (!hatching_)
        return hatched(slot);
    hatching_->setPosition(kEggCentre);
    eggs_[slot]->addChild(hatching_, 1);
}

void FightReward::hatched(int slot)
{
    hatching_ = nullptr;
    if (!pendingPets_[slot])
        return;
    showPet(slot);
    // For a pet award, count is the key passed to getPetData(), not a quantity; id is what
    // showPet() builds the face from.
    EggOpen::showIfNew(this, GameUser::getInstance()->getPetData(FightScene::FightAward[slot].count));
}

void FightReward::showPet(int slot)
{
    if (eggs_[slot])
        eggs_[slot]->setVisible(false);
    if (Widget* place = std::exchange(pendingPets_[slot], nullptr))
        fill::holder(place, "", PetFace::create(UserPet::create(FightScene::FightAward[slot].id), Face::kPlain));
}

void FightReward::showItem(int slot)
{
    // update() may ask for the same slot frame after frame; the animation starts just once because
    // the pointer is taken out here.
    if (Widget* place = std::exchange(pendingItems_[slot], nullptr)) {
        fill::holder(place, "", faceOf(FightScene::FightAward[kPetSlots + slot]));
        place->playAnimation("appear");
    }
}
