#pragma once

#include "core/GameData.h"
#include "ui/GameView.h"
#include "ui/lists/ListRow.h"

/// One offer of the honour shop, with its price and how many the player holds.
class ShopBar : public ListRow<ShopBar, GameData::S_Data_HonourShop> {
public:
    using ListRow::ListRow;
    bool init() override;

    /// Draws the goods and the count held again.
    void refresh();
    /// Buys, when the honour is enough.
    void btnCallback();

private:
    Widget* panel_ = nullptr;
};

/// Honour buys goods here.
class HonourShopView : public GameView, public ListDelegate<GameData::S_Data_HonourShop> {
public:
    static HonourShopView* create() { return engine::create<HonourShopView>(); }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void setDetail(float freeHeight, Vec2 origin) override;
    void refresh() override;
    void getListRet() override {}
    void menuAfterTouch(Button*) override {}

    /// Every row that shows goods that the player holds counts them again.
    void refreshHeld();

private:
    Ptr<ShopBar::List> list_;
    int shownHonour_ = -1;
};
