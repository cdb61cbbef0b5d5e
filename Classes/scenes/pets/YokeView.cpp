/*
 * Shows the bonds of one pet kind, in a small panel and in the dialog that a tap on the panel
 * opens. Both go through `showBonds`, which fills the view's own `itemList` from the user's data
 * and has the list build its rows from it. The two differ in the row class and the scroll area
 * they hand over.
 */
#include "scenes/pets/YokeView.h"

#include "scenes/pets/YokeBars.h"
#include "ui/Screen.h"
#include "ui/lists/ItemList.h"

namespace {

using Bond = GameData::S_DataSkill;

template <class Bar>
void showBonds(int kind, ItemList<Bar, Bond>& list, Widget* root, std::string_view scrollPath)
{
    GameUser::getInstance()->getYokeList(list.listDelegate->itemList, kind);
    auto* scroll = widgetAt<ScrollArea>(root, scrollPath);
    // A negative height means that the rows overflow the area: at -40 the area takes touches and
    // can scroll, at 0 it does not.
    const float freeHeight = list.showIn(scroll);
    // While the rows fit, taps go through to what lies behind them.
    if (scroll)
        scroll->setTouchable(freeHeight < 0);
    fill::visible(root, "no_bonds", list.rows.empty());
}

} // namespace

bool YokeView::init()
{
    if (!GameView::init())
        return false;
    loadView("yoke/jiban_view.ExportJson");
    auto* ground = widgetAt(rootWidget, "jiban_BJ");
    if (!ground)
        return false;
    hooked = true;
    ground->setTouchHandler([this](Widget* sender, TouchPhase phase) { menuCallback(sender, phase); });
    list_ = ItemList<YokeBar, Bond>::create(this, this);
    // The list has to exist by now, because `refresh` dereferences it.
    refresh();
    return true;
}

void YokeView::refresh()
{
    showBonds(kind_, *list_, rootWidget, "jibangongduongceng");
}

void YokeView::menuCallback(Widget*, TouchPhase phase)
{
    // Only the end of a touch counts, so one tap opens one dialog.
    if (phase != TouchPhase::Ended || !screenLinks().mainScene())
        return;
    if (auto* dialog = YokeTipDlg::create(kind_))
        dialog->openOnMainScene();
}

bool YokeTipDlg::init()
{
    if (!GameDlg::init())
        return false;
    loadDimmed("yoke/jiban_tanchuang_view.ExportJson");
    if (!rootWidget)
        return false;
    onButton("quit_Button", [this] { close(); });
    list_ = ItemList<YokeTipBar, Bond>::create(this, this);
    refresh();
    return true;
}

void YokeTipDlg::refresh()
{
    showBonds(kind_, *list_, rootWidget, "jiban_tanchuang_tips/item_frame/jiban_gundongceng");
}
