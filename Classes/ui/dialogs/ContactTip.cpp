/*
 * Shows a feedback form and sends the typed text to the server, closing itself once the server
 * accepts it.
 */
#include "ui/dialogs/ContactTip.h"

#include "ui/Screen.h"

namespace {

constexpr Vec2 kTitlePlace{114, 44};

} // namespace

bool ContactTip::init()
{
    loadDimmed("fankui_popup.ExportJson");
    if (Widget* title = widgetAt(rootWidget, "fankui_popup_bg/popup_01_top/yijian_test"))
        title->setPosition(kTitlePlace);
    inputField = widgetAt<TextEntry>(rootWidget, "fankui_popup_bg/1butten_popup_text");
    if (inputField) {
        inputField->setText("");
        inputField->setPlaceholder("");
    }
    onButton("x_butten_0", &GameDlg::close);
    onButton("1butten_popup_butten", &ContactTip::submit);
    return inputField != nullptr;
}

void ContactTip::submit()
{
    // Empty input sends nothing and leaves the form open. init fails without the entry, so it is
    // used here unchecked.
    if (inputField->text().empty())
        return;
    clientall request;
    request.mutable_req_contact_us()->set_update_info(inputField->text());
    // The player may close the form before the reply, so it is held weakly; the prompt appears
    // either way.
    send(clientall::MSG_REQ_CONTACT_US, request, [tip = WeakPtr(this)](const clientall& reply) {
        if (!accepted(reply, clientall::MSG_REQ_CONTACT_US))
            return;
        prompt::fading("tips_39");
        if (tip)
            tip->close();
    });
}
