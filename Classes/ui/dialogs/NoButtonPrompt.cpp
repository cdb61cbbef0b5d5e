/*
 * Shows a short text in one of three layouts on the running scene. create loads the layout through
 * loadQuestion, which also wires OK and cancel, and then fills in the text. The kind without
 * buttons gets a timer and a touch listener from fadeAway, so that it ends without a button.
 */
#include "ui/dialogs/NoButtonPrompt.h"

#include "engine/input/InputListener.h"
#include "ui/Screen.h"

namespace {

// In the order of PromptInfo, whose value is the index.
constexpr const char* kLayouts[] = {"login/nobutten_tip_popup.ExportJson", "login/1butten_tip_popup.ExportJson",
                                    "login/2butten_tip_popup.ExportJson"};
constexpr const char* kText = "error_text2";
constexpr float kFadeStepSeconds = 2;
constexpr int kTouchPriority = -128;

} // namespace

NoButtonPrompt* NoButtonPrompt::create(const std::string& textId, PromptInfo kind, std::function<void()> onConfirm)
{
    auto* prompt = engine::create<NoButtonPrompt>();
    prompt->loadQuestion(kLayouts[static_cast<int>(kind)], std::move(onConfirm));
    if (!prompt->rootWidget)
        return prompt;
    fill::text(prompt->rootWidget, kText, gameText(textId, "tips"));
    prompt->rootWidget->runAction(popIn());
    prompt->onButton("1butten_popup_butten", &GameDlg::close);
    if (kind == PromptInfo::NoButton)
        prompt->fadeAway();
    prompt->openOnRunningScene();
    return prompt;
}

void NoButtonPrompt::setTextName(const std::string& format, int number)
{
    fill::text(rootWidget, kText, engine::formatNumbers(format, number));
}

// A touch anywhere ends the prompt early and still reaches the screen below.
void NoButtonPrompt::fadeAway()
{
    // Stands for 2 seconds and fades for 2 more, so it closes after 4 unless touched.
    rootWidget->runAction(
        act::sequence(act::delay(kFadeStepSeconds), act::fadeOut(kFadeStepSeconds), act::call([this] { close(); })));
    addListener(kTouchPriority).touchBegan = [this](const engine::Touch&) {
        close();
        return true;
    };
}
