#include "ui/dialogs/ContactTip.h"

#include "ui/Screen.h"

bool ContactTip::init()
{
    loadDimmed("fankui_popup.ExportJson");
    inputField = widgetAt<TextEntry>(rootWidget, "fankui_popup_bg/1butten_popup_text");
    onButton("x_butten_0", &GameDlg::close);
    onButton("1butten_popup_butten", &ContactTip::submit);
    return inputField != nullptr;
}

void ContactTip::submit()
{
    if (inputField->text().empty())
        return;
    clientall request;
    request.mutable_req_contact_us()->set_update_info(inputField->text());
    send(clientall::MSG_REQ_CONTACT_US, request, [tip = WeakPtr(this)](const clientall& reply) {
        if (!accepted(reply, clientall::MSG_REQ_CONTACT_US))
            return;
        prompt::fading("tips_39");
        if (tip)
            tip->close();
    });
}
