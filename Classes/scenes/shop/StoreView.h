#pragma once

#include "model/Records.h"
#include "ui/GameDlg.h"
#include "ui/lists/ListRow.h"

/// One offer of the game store, with its goods, its price and a cover once it is sold.
class StoreBar : public ListRow<StoreBar, StorePtr> {
public:
    /// What an offer sells, from its goods.
    enum Kind { kNone = 0, kSoul = 1, kItem = 2, kPet = 3, kPiece = 4 };
    struct Goods {
        Kind kind = kNone;
        int id = 0;
        int count = 0;
    };

    static Goods goodsOf(const clientpackage::award_ungiven& award);

    using ListRow::ListRow;
    bool init() override;
    void btnCallback();

private:
    void showGoods(const Goods& goods);
};

/// The store's rows.
class StoreList : public Widget, public ListDelegate<StorePtr> {
public:
    void getListRet() override {}
    Ptr<StoreBar::List> rows;
};

/// The changing offers of the game store, the time to the next restock and an early restock for diamonds.
class StoreView : public GameView {
public:
    static StoreView* create() { return engine::create<StoreView>(); }

    void setDetail(float freeHeight, Vec2 origin) override;
    void refresh() override;
    void menuAfterTouch(Button* button) override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

private:
    void askForOffers();
    void openRefresh();
    void refreshEarly();

    StoreList* list_ = nullptr;
    ScrollArea* scroll_ = nullptr;
    /// The time left in the frame before.
    float shownLeft_ = 0;
};

/// Asks before an early restock, with its price and the restocks left today.
class StoreTips : public GameDlg {
public:
    /// Null for any kind but 0.
    static StoreTips* create(int kind, int price, std::function<void()> onConfirm);
    StoreTips(int kind, int price, std::function<void()> onConfirm);
    bool init() override;
    void menuAfterTouch(Button* button) override;

    void TrueButton();
    void FlaseButton();
    int kind() const { return kind_; }

private:
    int kind_;
    int price_;
    std::function<void()> onConfirm_;
};
