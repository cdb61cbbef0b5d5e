#include "ui/dialogs/TipDlg.h"

#include "engine/action/ActionRunner.h"
#include "ui/Screen.h"

namespace {

constexpr float kLifeSeconds = 2;

const char* layoutOf(int kind)
{
    switch (kind) {
    case TipDlg::kZoomedOut:
    case TipDlg::kZoomedIn: return "tip/tipView.ExportJson";
    case TipDlg::kFreeText: return "tip/jianyin_popup_view.ExportJson";
    case TipDlg::kNetwork: return "tip/netRetry.ExportJson";
    default: return nullptr;
    }
}

} // namespace

void TipDlg::show(int kind, const std::string& text, CloseHandler onClose)
{
    const char* layout = layoutOf(kind);
    if (!layout)
        return;
    auto* tip = engine::create<TipDlg>();
    tip->tipKind = kind;
    tip->closeFn = std::move(onClose);
    tip->loadView(layout, true);
    if (tip->rootWidget)
        tip->fillIn(text);
    // Going away unseen, the network tip would still end the game's session. Nothing may hide it, the notice
    // included, and a fight that pauses for a cutscene or the guide must not hold it up: its touch catcher leaves
    // nothing else to tap.
    if (kind == kNetwork) {
        tip->openOnComingScene(kNetworkZOrder);
        engine::actionRunner().keepRunning(*tip);
    } else {
        tip->openOnRunningScene();
    }
}

bool TipDlg::init()
{
    hooked = true;
    runAction(act::sequence(act::delay(kLifeSeconds), act::removeSelf()));
    return true;
}

void TipDlg::fillIn(const std::string& text)
{
    if (tipKind == kFreeText && !text.empty())
        fill::text(rootWidget, "jianyin_bg/jianyin_text", text);
    if (tipKind == kZoomedOut || tipKind == kZoomedIn) {
        const int shown = screenLinks().isMapInGridMode() ? tipKind : kZoomedOut;
        fill::visible(rootWidget, "tip_bg/tip_text_" + std::to_string(shown), true);
    }

    Widget* catcher = createTouchCatcher();
    rootWidget->addChild(catcher);
    if (tipKind != kNetwork)
        setAutoClean(catcher);
}

void TipDlg::cleanup()
{
    if (const CloseHandler onClose = std::exchange(closeFn, nullptr))
        onClose(this);
    GameDlg::cleanup();
}
