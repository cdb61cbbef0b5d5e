#pragma once

#include "core/GameData.h"
#include "ui/GameDlg.h"
#include "ui/lists/ListDelegate.h"

template <class Bar, class Data>
class ItemList;
class YokeBar;
class YokeTipBar;

/// The small panel of a pet kind's bonds that other screens embed. A tap on it opens the bond dialog.
class YokeView : public GameView, public ListDelegate<GameData::S_DataSkill> {
public:
    static YokeView* create(int kind) { return engine::create<YokeView>(kind); }
    explicit YokeView(int kind) : kind_(kind) {}
    bool init() override;

    /// Lights the bonds whose partners are in the team now.
    void refresh() override;
    void getListRet() override {}
    void menuCallback(Widget* sender, TouchPhase phase);

private:
    int kind_;
    Ptr<ItemList<YokeBar, GameData::S_DataSkill>> list_;
};

/// A pet kind's bonds, written out as sentences.
class YokeTipDlg : public GameDlg, public ListDelegate<GameData::S_DataSkill> {
public:
    static YokeTipDlg* create(int kind) { return engine::create<YokeTipDlg>(kind); }
    explicit YokeTipDlg(int kind) : kind_(kind) {}
    bool init() override;

    void refresh() override;
    void getListRet() override {}

private:
    int kind_;
    Ptr<ItemList<YokeTipBar, GameData::S_DataSkill>> list_;
};
