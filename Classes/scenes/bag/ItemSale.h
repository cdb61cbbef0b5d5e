#pragma once

#include "model/Records.h"
#include "ui/GameDlg.h"

/// Sells some of a held item for its gold.
class ItemSale : public GameDlg {
public:
    /// `onSold` runs after a sale that the server accepted.
    static ItemSale* create(const ItemPtr& item, int mode, std::function<void()> onSold)
    {
        return engine::create<ItemSale>(item, mode, std::move(onSold));
    }
    /// The bag passes 0 for the int.
    ItemSale(ItemPtr item, int, std::function<void()> onSold);

    bool init() override;
    void menuAfterTouch(Button* button) override;

private:
    void showCount();
    void sell();

    ItemPtr item_;
    std::function<void()> onSold_;
    int count_ = 1;
};

/// Shows what a full stack was turned into: kind 1 a pet, kind 2 an item.
class CompoundView : public GameDlg {
public:
    enum Kind { kPet = 1, kItem = 2 };

    /// Null for another kind.
    static CompoundView* create(int kind, int id);
    CompoundView(int kind, int id) : kind_(kind), id_(id) {}
    bool init() override;

private:
    int kind_;
    int id_;
};
