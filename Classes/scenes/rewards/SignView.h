#pragma once

#include "pb/Forward.h"
#include "ui/GameDlg.h"
#include "ui/LayoutWidget.h"

/// The month's sign-in calendar. The n-th sign-in earns the n-th reward, whichever day it falls on.
class SignView : public GameDlg {
public:
    /// The caller adds it to the scene.
    static SignView* show() { return engine::create<SignView>(); }
    bool init() override;

private:
    void addCells();
    void fitRows(const ScrollArea& scroll, float rowHeight, float allRows);
    void signIn();
    void reopen();
};

/// One cell of the calendar.
class SignFace : public LayoutWidget {
public:
    static SignFace* create(int index) { return engine::create<SignFace>(index); }
    explicit SignFace(int index) : index_(index) {}
    bool init() override;

private:
    int index_;
};

/// The calendar's rules.
class SignInfo : public GameDlg {
public:
    static SignInfo* create() { return engine::create<SignInfo>(); }
    bool init() override;
};
