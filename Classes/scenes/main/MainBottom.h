#pragma once

#include "scenes/main/MainBar.h"

/// The bottom bar: the server's scrolling notice, and the chat button, whose bubble stirs while there are unread lines.
class MainBottom : public MainBar {
public:
    static MainBottom* create() { return engine::create<MainBottom>(); }
    bool init() override;

    void setBottomTouch(bool touchable) { allMenuSetTouch(rootWidget, touchable); }

private:
    void scrollNotice(Widget& window);
    void follow(GameUser& user, float dt) override;

    Text* noticeText = nullptr;
    engine::Skeleton* bubble_ = nullptr;
};
