/*
 * Swaps between two crafting layouts under one screen, turning one pet into items or five pets
 * into a new pet. A slot touch opens a pet list, whose choice comes back through addMaterial or
 * addPet; these store the pet in slots_ and redraw the price and the expected result. The
 * auto-fill takes the same addPet path. Starting goes through a question when a high-star pet is
 * at stake, then a request to the server, and the slots empty after an accepted reply. The dialogs
 * and the reply handlers hold the view weakly, since it may be gone before they finish.
 */
#include "scenes/bag/CompoundArticleView.h"

#include "core/Compounding.h"
#include "engine/scene/SceneStack.h"
#include "scenes/pets/EggOpen.h"
#include "scenes/pets/PetScreen.h"
#include "scenes/worldmap/ComRule.h"
#include "ui/Screen.h"
#include "ui/dialogs/ListSortDlg.h"
#include "ui/dialogs/RewardDlg.h"
#include "ui/faces/ItemFace.h"

#include <algorithm>

namespace {

constexpr int kOpensAtLevel = 5;
// The mode layout is found by this tag and not kept in a field, so refresh and modeLayout must use
// the same value.
constexpr int kModeTag = 1;
constexpr int kModeZ = 2;
constexpr int kPopUpZ = 5;
// Reply codes for too little gold; the two requests use different numbers for it.
constexpr int kItemGoldShort = 5;
constexpr int kPetGoldShort = 6;
/// Pets of this many stars or more are worth a question before they go.
constexpr int kRarePetStars = 4;
// Compared with >, while kRarePetStars is compared with >=, so both modes ask from four stars on.
constexpr int kRareMaterialStars = 3;
/// The auto-fill starts over after this star.
constexpr int kLastAutoStar = 5;
/// Kinds of this pet_type are never offered by the auto-fill.
constexpr int kSkippedPetType = 4;
/// The auto-fill looks at these colour grades only.
constexpr int kHighestAutoColour = 2;

constexpr std::string_view kSlotButton = "Button_pet";

// An empty slot or a pet without a catalogue record counts as zero stars, which lets callers pass
// slots unchecked.
int starOf(const PetPtr& pet)
{
    return pet && pet->catalogue ? pet->catalogue->star : 0;
}

int colourOf(const PetPtr& pet)
{
    return pet && pet->catalogue ? pet->catalogue->change_lv : 0;
}

/// The row is laid out for all six stars; the ones shown are moved to its middle.
void centreStars(Widget* row, int shown)
{
    const Widget* first = widgetAt(row, "star01");
    const Widget* second = widgetAt(row, "star02");
    if (!first || !second)
        return;
    const float pitch = second->layoutPosition().x - first->layoutPosition().x;
    // Half the width of the hidden stars is the shift. With a pitch of 40 and four of six stars
    // shown, the row moves right by (6 - 4) * 40 / 2 = 40.
    row->setX(row->layoutPosition().x + (compounding::kTopStar - shown) * pitch / 2);
}

} // namespace

bool CompoundArticleView::init()
{
    // Checked before anything is loaded; returning false here is what makes create() give null.
    if (playerLevel() < kOpensAtLevel) {
        prompt::withNumber("tips_118", kOpensAtLevel);
        return false;
    }
    // prices_ was constructed with item_pay.json. These tables join it before the first refresh
    // asks for a price.
    prices_.getGameEphemeralData("pet_pay.json");
    prices_.getGameEphemeralData("build_item.json");
    loadView("compound/hecheng_topview.ExportJson");
    return rootWidget != nullptr;
}

void CompoundArticleView::setDetail(float freeHeight, Vec2 origin)
{
    // Kept because refresh builds a new layout at each mode change and has to place and size it
    // again.
    freeHeight_ = freeHeight;
    origin_ = origin;
    GameView::setDetail(freeHeight, origin);
    setTitlePos(widgetAt(rootWidget, "eggchoosebg_0"), freeHeight);
}

// Null before the first refresh and after a layout that failed to load; addMaterial and addPet
// then do nothing.
Widget* CompoundArticleView::modeLayout() const
{
    return childByTag<Widget>(kModeTag);
}

// Rebuilds the lower part for the current mode and clears that mode's slots. The other mode's
// slots keep their pets until a refresh in that mode clears them, and meanwhile startCompound does
// not read them.
void CompoundArticleView::refresh()
{
    if (Node* old = childByTag(kModeTag))
        old->removeFromParent();
    Widget* layout = loadControls(mode_ == kItemMode ? "compound/pet_hechengfushi_view.ExportJson"
                                                     : "compound/pet_hechengjingling_view.ExportJson");
    if (!layout)
        return;
    Widget* tabs = widgetAt(rootWidget, "eggchoosebg_0/egg_bg");
    // The tab of the current mode is made unusable, so that it can't be chosen again.
    fill::usable(tabs, "butten_iconchose1", mode_ != kItemMode);
    fill::usable(tabs, "butten_iconchose2", mode_ != kPetMode);

    layout->setPosition(origin_);
    // Takes the missing height off the layout: a free height 100 below kLayoutHeight makes it 100
    // shorter.
    layout->setSize({layout->size().width, layout->size().height - (kLayoutHeight - freeHeight_)});
    Widget* board = widgetAt(layout, "elementchoosebg");
    setBackPos(board, freeHeight_);
    allMenuSetDelegate(layout);
    // Must come before the slots are cleared below, because addMaterial and addPet look the layout
    // up among the children.
    addChild(layout, kModeZ, kModeTag);

    if (mode_ == kItemMode) {
        addMaterial(nullptr, 0);
    } else {
        for (int slot = 0; slot < compounding::kPetSlots; ++slot)
            addPet(nullptr, slot);
    }
}

void CompoundArticleView::menuAfterTouch(Button* button)
{
    if (!button)
        return;
    const std::string& name = button->name();
    if (name.find("butten_iconchose") != std::string::npos) {
        // A tab name that matches neither mode keeps the current one; the refresh still empties
        // its slots.
        mode_ = name == "butten_iconchose1" ? kItemMode : name == "butten_iconchose2" ? kPetMode : mode_;
        refresh();
    } else if (const auto at = name.find(kSlotButton); at != std::string::npos && mode_ == kPetMode) {
        // "Button_pet0N": the twelfth character numbers the slot from 1.
        const std::size_t digit = at + kSlotButton.size() + 1;
        // For "Button_pet03" the digit is at index 11, and '3' - '1' gives slot 2. A name that is
        // too short gives -1, which the range check rejects.
        const int slot = digit < name.size() ? name[digit] - '1' : -1;
        if (slot >= 0 && slot < compounding::kPetSlots)
            openChooser(slot, true);
    } else if (name.find("pet_frame") != std::string::npos && mode_ == kItemMode) {
        // The item mode has a single pet, so the one already placed may stay in the list.
        openChooser(0, false);
    } else if (name == "butten_pipei") {
        autoFill();
    } else if (name == "butten_hecheng") {
        askOrStart();
    } else if (name == "butten_guize") {
        ComRule::show(gameText(mode_ == kItemMode ? "tips_131" : "tips_132", "tips"));
    }
}

std::vector<PetPtr> CompoundArticleView::candidates()
{
    std::vector<PetPtr> pets;
    GameUser::getInstance()->getPetList(pets, GameUser::kPetsExpendable);
    return pets;
}

// The slot is remembered in choosing_ because the list hands back just a pet;
// CompoundList::getListRet reads the slot again through choosingSlot().
void CompoundArticleView::openChooser(int slot, bool withoutSlotted)
{
    choosing_ = slot;
    // Each chooser gets a list of its own, so that taking out the slotted pets changes no other.
    std::vector<PetPtr> pets = candidates();
    if (withoutSlotted)
        std::erase_if(pets, [this](const PetPtr& pet) {
            // Pets are matched by inner_id and not by pointer. The pet in the slot being filled is
            // left out too, as choosing it again would change nothing.
            return std::ranges::any_of(slots_,
                                       [&](const PetPtr& held) { return held && held->inner_id == pet->inner_id; });
        });
    if (CompoundList* chooser = CompoundList::create(this, std::move(pets), nullptr))
        chooser->openOnMainScene(kPopUpZ);
}

// Callers pass slot 0, but the pet is stored at kMaterialSlot, apart from the five of the pet
// mode. A call in the wrong mode or without a layout leaves the slot as it was.
void CompoundArticleView::addMaterial(const PetPtr& pet, int slot)
{
    Widget* layout = modeLayout();
    if (slot != 0 || mode_ != kItemMode || !layout)
        return;
    slots_[kMaterialSlot] = pet;
    Widget* frame = widgetAt(layout, "elementchoosebg/hecheng_bg/info_frame");
    fill::holder(frame, "pet_frame02/pet_icon01", pet ? PetFace::create(pet, Face::kPlain) : nullptr);
    const int star = starOf(pet);
    if (pet) {
        // The star alone decides which item is made; quality, breakthrough and colour decide how
        // many.
        const int item = prices_.getHchengItemMaterial(GameEphemeral::CompoundItem, star);
        fill::holder(frame, "pet_frame01/pet_icon02", ItemFace::create(item, Face::kPlain));
        fill::number(layout, "hecheng_num", compounding::itemYield(pet->quality, pet->breakthrough, colourOf(pet)));
    } else {
        fill::holder(frame, "pet_frame01/pet_icon02", nullptr);
        fill::number(layout, "hecheng_num", 0);
    }
    // With no pet the star is 0, and the price shown is the one the table gives for star 0.
    fill::number(widgetAt(layout, "hecheng_bg"), "feiyong_num",
                 prices_.getHchengItemGold(GameEphemeral::CompoundItem, star));
}

// Stores the pet, redraws its icon and recomputes the preview from the five slots together. Slot 2
// is drawn in "peticon03", as the layout counts from 1.
void CompoundArticleView::addPet(const PetPtr& pet, int slot)
{
    Widget* layout = modeLayout();
    if (slot < 0 || slot >= compounding::kPetSlots || mode_ != kPetMode || !layout)
        return;
    slots_[slot] = pet;
    fill::holder(widgetAt(layout, "info_frame/hecheng_bg "), fmt::format("peticon0{}", slot + 1),
                 pet ? PetFace::create(pet, Face::kPlain) : nullptr);
    showPreview(starOf(pet));
}

// Empty slots stay without an offer, so previewPets can tell a gap from a pet of zero stars.
// addedStar is the star of the pet just placed, or 0 when a slot was cleared.
void CompoundArticleView::showPreview(int addedStar)
{
    Widget* layout = modeLayout();
    std::array<std::optional<compounding::Offer>, compounding::kPetSlots> offers;
    for (int n = 0; n < compounding::kPetSlots; ++n)
        if (const PetPtr& pet = slots_[n])
            offers[n] = compounding::Offer{starOf(pet), pet->quality, colourOf(pet)};
    const compounding::Preview preview = compounding::previewPets(offers, addedStar, prices_);
    const std::string star = GameData::getPetStarColor(preview.colour, true);
    for (int n = 1; n <= compounding::kTopStar; ++n) {
        const std::string name = fmt::format("star0{}", n);
        fill::picture(layout, name, star);
        fill::visible(layout, name, n <= preview.shownStars());
    }
    centreStars(widgetAt(layout, "result_stars"), preview.shownStars());
    // The number shown is one less than the quality: quality 3 reads 2 and quality 1 reads 0.
    // Without a result it is 0 as well.
    fill::number(layout, "jinjie_num", preview.star > 0 && preview.quality > 0 ? preview.quality - 1 : 0);
    fill::number(widgetAt(layout, "hecheng_bg"), "feiyong_num", preview.gold);
}

// Finds five pets alike in star, quality and colour, trying the lowest values first. Repeated
// presses climb: after a two-star group the search goes on from three stars, and wraps to one when
// nothing higher fits.
void CompoundArticleView::autoFill()
{
    if (autoStar_ >= kLastAutoStar)
        autoStar_ = 0;
    const std::vector<PetPtr> pets = candidates();
    const auto search = [&pets](int fromStar, int& foundStar) {
        std::vector<PetPtr> group;
        for (int star = fromStar; star <= compounding::kTopStar; ++star)
            for (int quality = 1; quality <= UserPet::kTopQuality; ++quality)
                for (int colour = 0; colour <= kHighestAutoColour; ++colour) {
                    group.clear();
                    // The catalogue must be tested before pet_type is read. A pet without one is
                    // skipped.
                    for (const PetPtr& pet : pets)
                        if (pet->catalogue && pet->catalogue->pet_type != kSkippedPetType && starOf(pet) == star &&
                            pet->quality == quality && colourOf(pet) == colour)
                            group.push_back(pet);
                    if (std::ssize(group) >= compounding::kPetSlots) {
                        // Written only on success. The group is cut to the first five in list
                        // order, one for each slot.
                        foundStar = star;
                        group.resize(compounding::kPetSlots);
                        return group;
                    }
                }
        return std::vector<PetPtr>{};
    };
    int star = 0;
    std::vector<PetPtr> group = search(autoStar_ + 1, star);
    // A second search is worth making only if the first began above one star; otherwise it would
    // cover the same pets again.
    if (group.empty() && autoStar_ != 0) {
        autoStar_ = 0;
        group = search(1, star);
    }
    // Nothing has been placed yet, so the slots keep their pets when no group is found.
    if (group.empty()) {
        prompt::notice("tips_128");
        return;
    }
    autoStar_ = star;
    for (int slot = 0; slot < compounding::kPetSlots; ++slot)
        addPet(group[slot], slot);
}

// Empty slots count as zero stars and raise no question. Whether the slots are full is left to
// startCompound, which also runs after the question is confirmed.
void CompoundArticleView::askOrStart()
{
    bool rare = false;
    if (mode_ == kPetMode)
        rare = std::any_of(slots_.begin(), slots_.begin() + compounding::kPetSlots,
                           [](const PetPtr& pet) { return starOf(pet) >= kRarePetStars; });
    else
        rare = starOf(slots_[kMaterialSlot]) > kRareMaterialStars;
    if (!rare) {
        startCompound();
        return;
    }
    if (CompoundDlg* dialog = CompoundDlg::create(this))
        dialog->openOnMainScene(kPopUpZ);
}

void CompoundArticleView::startCompound()
{
    // Past this check the slots of the current mode are not null, and the code below reads their
    // inner_id without testing again.
    const bool missing = mode_ == kItemMode ? !slots_[kMaterialSlot]
                                            : std::any_of(slots_.begin(), slots_.begin() + compounding::kPetSlots,
                                                          [](const PetPtr& pet) { return !pet; });
    if (missing) {
        prompt::notice("tips_126");
        return;
    }
    clientall request;
    if (mode_ == kItemMode) {
        const int innerId = slots_[kMaterialSlot]->inner_id;
        request.mutable_req_item_compound()->set_pet_innerid(innerId);
        // The id is captured by value, since the slot may hold another pet or the view may be gone
        // when the reply arrives.
        send(clientall::MSG_REQ_ITEM_COMPOUND, request, [view = WeakPtr(this), innerId](const clientall& reply) {
            // A refused request ends here with the slots still filled, so the player can try
            // again.
            if (!accepted(reply, clientall::MSG_REQ_ITEM_COMPOUND, {{kItemGoldShort, "tips_20", prompt::notice}}))
                return;
            GameUser::getInstance()->usePetList(innerId);
            const auto& result = reply.ret_item_compound().item_result();
            RewardDlg::S_REWARD_VALUE reward = RewardDlg::ZERO;
            reward.items.push_back({result.id(), result.num()});
            RewardDlg::show(reward);
            // The player's pets and the reward are dealt with first, because they must follow the
            // reply even when the view has closed.
            if (!view)
                return;
            // Cleared directly as well, because addMaterial returns before touching the slot if
            // the player has changed to the other mode.
            view->slots_[kMaterialSlot] = nullptr;
            view->addMaterial(nullptr, 0);
        });
        return;
    }
    std::vector<int> innerIds;
    for (int slot = 0; slot < compounding::kPetSlots; ++slot) {
        innerIds.push_back(slots_[slot]->inner_id);
        request.mutable_req_pet_compound()->add_pet_innerids(slots_[slot]->inner_id);
    }
    send(clientall::MSG_REQ_PET_COMPOUND, request, [view = WeakPtr(this), innerIds](const clientall& reply) {
        if (!accepted(reply, clientall::MSG_REQ_PET_COMPOUND, {{kPetGoldShort, "tips_20", prompt::notice}}))
            return;
        GameUser& user = *GameUser::getInstance();
        // The ids collected at sending are used and not the slots, which may have changed since.
        for (const int innerId : innerIds)
            user.usePetList(innerId);
        const auto& made = reply.ret_pet_compound().pet_results();
        RewardDlg::S_REWARD_VALUE reward = RewardDlg::ZERO;
        reward.pets.push_back({made.pet_info().petid(), 1, made.pet_info().quality()});
        RewardDlg::show(reward);
        EggOpen::showIfNew(engine::scenes().running(), user.getPetData(made.innerid()));
        if (!view)
            return;
        for (int slot = 0; slot < compounding::kPetSlots; ++slot) {
            // As in the item mode, addPet alone would leave the slot filled after a mode change.
            view->slots_[slot] = nullptr;
            view->addPet(nullptr, slot);
        }
    });
}

CompoundList::CompoundList(CompoundArticleView* view, std::vector<PetPtr> pets, const PetPtr&) : view_(view)
{
    // Filled before init, whose refresh shows the list in the grid.
    itemList = std::move(pets);
}

bool CompoundList::init()
{
    loadDimmed("map/petList.ExportJson");
    if (!rootWidget)
        return false;
    grid_ = Grid::create(this, this);
    grid_->bareWhenEmpty = true;
    refresh();
    return true;
}

void CompoundList::refresh()
{
    grid_->setSortText(widgetAt<Text>(rootWidget, "moren_frame/moren_text"));
    grid_->showIn(widgetAt<ScrollArea>(rootWidget, "petselect_bg/playlist_frameinfo_bg/petselect_roll"), false);
    // Read after showIn has filled the grid, so the note appears just when there are no faces.
    fill::visible(rootWidget, "empty_note", grid_->faces.empty());
}

// The mode and slot are asked of the view at the moment of choice. With the view gone or nothing
// chosen no slot changes, but the list still closes.
void CompoundList::getListRet()
{
    if (view_ && currentItem) {
        if (view_->mode() == CompoundArticleView::kItemMode)
            view_->addMaterial(currentItem, view_->choosingSlot());
        else
            view_->addPet(currentItem, view_->choosingSlot());
    }
    close();
}

// The sort button opens its dialog over the list and leaves it open; any other touch, a null
// button included, closes it.
void CompoundList::menuAfterTouch(Button* button)
{
    if (button && button->name() == "pet_select_Button") {
        if (ListSortDlg* sort = ListSortDlg::create(grid_))
            sort->openOnMainScene(kPopUpZ);
        return;
    }
    close();
}

bool CompoundDlg::init()
{
    loadDimmed("compound/pet_hechengcommond.ExportJson");
    onButton("confirm_butten", [this] {
        // The dialog may outlive the view; confirming then just closes it.
        if (view_)
            view_->startCompound();
        close();
    });
    onButton("quxiao_butten", &CompoundDlg::close);
    return rootWidget != nullptr;
}
