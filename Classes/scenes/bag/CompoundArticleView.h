#pragma once

#include "core/GameEphemeral.h"
#include "ui/GameDlg.h"
#include "ui/faces/PetFace.h"
#include "ui/lists/FaceList.h"

#include <array>

/// Crafting: one pet for an item (item mode), or five pets for a new one (pet mode), with a preview of the result.
class CompoundArticleView : public GameView {
public:
    enum Mode { kItemMode = 1, kPetMode = 2 };
    static constexpr int kSlots = 6;
    /// The item mode's pet has a slot of its own after the five.
    static constexpr int kMaterialSlot = 5;

    /// Null, with a passing prompt, below the level that opens it.
    static CompoundArticleView* create() { return engine::create<CompoundArticleView>(); }

    bool init() override;
    void setDetail(float freeHeight, Vec2 origin) override;
    void refresh() override;
    void menuAfterTouch(Button* button) override;

    /// Item mode; only slot 0 is taken. Null clears it.
    void addMaterial(const PetPtr& pet, int slot);
    /// Pet mode, slots 0 to 4. Null clears one.
    void addPet(const PetPtr& pet, int slot);
    void startCompound();

    int mode() const { return mode_; }
    int choosingSlot() const { return choosing_; }

private:
    /// The pets that may be offered: not locked and not in the team.
    static std::vector<PetPtr> candidates();
    void openChooser(int slot, bool withoutSlotted);
    void autoFill();
    void showPreview(int addedStar);
    void askOrStart();
    Widget* modeLayout() const;

    int mode_ = kPetMode;
    std::array<PetPtr, kSlots> slots_{};
    int choosing_ = -1;
    int autoStar_ = 0;
    float freeHeight_ = kLayoutHeight;
    Vec2 origin_{};
    GameEphemeral prices_{"item_pay.json"};
};

/// The pets to choose from for a slot.
class CompoundList : public GameDlg, public ListDelegate<PetPtr> {
public:
    using Grid = FaceList<PetFace, PetPtr>;

    /// The pet is always null.
    static CompoundList* create(CompoundArticleView* view, std::vector<PetPtr> pets, const PetPtr& pet)
    {
        return engine::create<CompoundList>(view, std::move(pets), pet);
    }
    CompoundList(CompoundArticleView* view, std::vector<PetPtr> pets, const PetPtr& pet);

    bool init() override;
    void refresh() override;
    void getListRet() override;
    void menuAfterTouch(Button* button) override;

private:
    WeakPtr<CompoundArticleView> view_;
    Ptr<Grid> grid_;
};

/// Asks before a rare pet is consumed.
class CompoundDlg : public GameDlg {
public:
    static CompoundDlg* create(CompoundArticleView* view) { return engine::create<CompoundDlg>(view); }
    explicit CompoundDlg(CompoundArticleView* view) : view_(view) {}
    bool init() override;

private:
    WeakPtr<CompoundArticleView> view_;
};
