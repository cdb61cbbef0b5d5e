/*
 * Builds the gift-code dialog around one text box, sends what was typed and closes when the server
 * replies. The box is made in init() and read afresh on each tap of the send button. The reply's
 * handler turns the result code into a prompt first and only then closes the dialog.
 */
#include "scenes/shop/CDKEY_act.h"

#include "engine/gfx/Pictures.h"
#include "ui/CurSor.h"
#include "ui/Screen.h"

namespace {

constexpr const char* kBoxFrame = "friend_view/shuru_bar.png";
constexpr int kLongestCode = 12;

} // namespace

CDKEY_act* CDKEY_act::show()
{
    CDKEY_act* dialog = engine::create<CDKEY_act>();
    if (dialog)
        dialog->openOnMainScene();
    return dialog;
}

bool CDKEY_act::init()
{
    loadDimmed("friend/libao_duihuan_view.ExportJson");
    Widget* bar = widgetAt(rootWidget, "bg01/duihuan_bar/shuru_bar");
    if (!bar)
        return false;
    codeBox_ = TextEntry::create(engine::pictures::get(kBoxFrame).size(), kBoxFrame);
    codeBox_->setName("cdkey_box");
    bar->addChild(CurSor::textinput(codeBox_, "tips_37", CurSor::InputFlag::Plain, 30, kLongestCode));
    onButton("duihuan_butten", &CDKEY_act::sendCode);
    onButton("X_butten_0", [this] { close(); });
    return true;
}

std::string CDKEY_act::getinputCDKEY() const
{
    return codeBox_ ? codeBox_->text() : "";
}

std::string CDKEY_act::answerText(int result)
{
    // The result code is the index: 0 gives tips_32, while 1 and 3 share tips_34. The range check
    // turns away -1 and anything from 5 up before the array is read.
    static constexpr const char* kTexts[] = {"tips_32", "tips_34", "tips_33", "tips_34", "tips_35"};
    return result >= 0 && result < std::ssize(kTexts) ? kTexts[result] : "";
}

void CDKEY_act::sendCode()
{
    const std::string code = getinputCDKEY();
    if (code.empty())
        return;
    clientall request;
    request.mutable_req_get_cdkeyaward()->set_cdkey(code);
    // The player can close the dialog before the reply comes, so the handler holds it weakly; the
    // prompt shows either way.
    send(clientall::MSG_REQ_GET_CDKEYAWARD, request, [dialog = WeakPtr(this)](const clientall& reply) {
        // An answer without its own field is no success.
        const int result = reply.has_ret_getcdkeyaward() ? reply.ret_getcdkeyaward().isok() : -1;
        prompt::notice(answerText(result));
        if (dialog)
            dialog->close();
    });
}
