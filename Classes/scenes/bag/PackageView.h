#pragma once

#include "pb/Forward.h"
#include "scenes/bag/PackagePages.h"
#include "ui/GameView.h"

/// The bag: the player's items, soul stones and item pieces, each page with the panel of its chosen entry. Items are
/// used or sold here; a full stack of soul stones summons its pet and a full stack of pieces makes its item.
class PackageView : public GameView {
public:
    enum Page { kItems = 0, kSouls = 1, kPieces = 2 };

    static PackageView* create() { return engine::create<PackageView>(); }

    void setDetail(float freeHeight, Vec2 origin) override;
    void refresh() override;
    void menuAfterTouch(Button* button) override;
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

    /// Shows a page and its panel, and greys its tab.
    void changeType(int page);

private:
    void build();
    void showGrid(ScrollArea* scroll);
    void useItem();
    void sellItem();
    void compose();
    /// Recounts the complete soul-stone stacks that the bag's mark stands for.
    static void markCompleteSouls();

    // A reply that comes after the bag has gone still changes the model.
    static void afterUse(const WeakPtr<PackageView>& bag, const ItemPtr& chosen, const clientpackage::clientall& reply);
    static void afterSummon(const WeakPtr<PackageView>& bag, const SoulPtr& soul,
                            const clientpackage::clientall& reply);
    static void afterAssembly(const WeakPtr<PackageView>& bag, const PiecePtr& piece,
                              const clientpackage::clientall& reply);

    int page_ = kItems;
    bool built_ = false;
    Ptr<PackageItemList> items_;
    Ptr<PackageSoulList> souls_;
    Ptr<PackagePieceList> pieces_;
};
