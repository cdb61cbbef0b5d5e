#include "ui/dialogs/NoButtonPrompt.h"

#include "engine/input/InputListener.h"
#include "ui/Screen.h"

namespace {

constexpr const char* kLayouts[] = {"login/nobutten_tip_popup.ExportJson", "login/1butten_tip_popup.ExportJson",
                                    "login/2butten_tip_popup.ExportJson"};
constexpr const char* kText = "error_text2";
constexpr float kFadeStepSeconds = 2;
constexpr int kTouchPriority = -128;

} // namespace

NoButtonPrompt* NoButtonPrompt::create(const std::string& textId, PromptInfo kind, std::function<void()> onConfirm)
{
    auto* prompt = engine::create<NoButtonPrompt>();
    prompt->confirmFn = std::move(onConfirm);
    prompt->build(textId, kind);
    prompt->openOnRunningScene();
    return prompt;
}

void NoButtonPrompt::setTextName(const std::string& format, int number)
{
    fill::text(rootWidget, kText, engine::formatNumbers(format, number));
}

void NoButtonPrompt::build(const std::string& textId, PromptInfo kind)
{
    addAlphaBack();
    loadView(kLayouts[static_cast<int>(kind)]);
    if (!rootWidget)
        return;
    alignCenter();
    fill::text(rootWidget, kText, gameText(textId, "tips"));
    rootWidget->runAction(popIn());

    wireOwnButtons();
    onButton("1butten_popup_butten", &GameDlg::close);
    onButton("quxiao_butten", &GameDlg::close);
    onButton("queding_butten", &NoButtonPrompt::confirm);
    if (kind == PromptInfo::NoButton)
        fadeAway();
}

// A touch anywhere ends the prompt early and still reaches the screen below.
void NoButtonPrompt::fadeAway()
{
    rootWidget->runAction(
        act::sequence(act::delay(kFadeStepSeconds), act::fadeOut(kFadeStepSeconds), act::call([this] { close(); })));
    addListener(kTouchPriority).touchBegan = [this](const engine::Touch&) {
        close();
        return true;
    };
}

void NoButtonPrompt::confirm()
{
    if (!confirmFn)
        return;
    confirmFn();
    close();
}
