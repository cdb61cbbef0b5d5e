/*
 * Shows the announcement text held by GameUser in a scrolling dialog, and gives up when the text
 * widget cannot be filled.
 */
#include "ui/dialogs/NoticeDlg.h"

#include "ui/Screen.h"

namespace {

constexpr Vec2 kTitlePlace{100, 50};

} // namespace

bool NoticeDlg::show()
{
    auto* notice = engine::create<NoticeDlg>();
    if (notice)
        notice->openOnRunningScene(kNoticeZOrder);
    return notice != nullptr;
}

bool NoticeDlg::init()
{
    loadDimmed("tip/gonggao_view.ExportJson");
    if (Widget* title = widgetAt(rootWidget, "gonggao_view_bg/popup_01_top/yijian_test"))
        title->setPosition(kTitlePlace);
    auto* scroll = widgetAt<ScrollArea>(rootWidget, "gonggao_view_bg/popup_01_bg/gundong_layer");
    const Widget* text = fill::text(scroll, "gonggao_wen", GameUser::getInstance()->announce_text);
    if (!text)
        return false;
    // The scrolled area takes the height of the text, so a text 900 high can be scrolled to its
    // end; the width stays that of the view.
    scroll->setInnerSize({scroll->size().width, text->size().height});

    wireOwnButtons();
    onButton("x_butten_0", [this] {
        MainSceneState::show_push_info = false;
        close();
    });
    return true;
}
