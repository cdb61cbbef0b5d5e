/*
 * Shows six on/off settings and changes them in GameData as they are pressed. The kOptions table
 * ties each setting to its two buttons and, for music and effects, to the GameSys call that
 * applies it. init wires the buttons from that table, refresh shows the one that matches the
 * stored value, and the close button writes the options file.
 */
#include "ui/dialogs/OptionDlg.h"

#include "ui/Screen.h"

namespace {

constexpr int kOptionsZOrder = 11;

/// A switch is two buttons in one place; the one that shows tells its state.
struct Option {
    int GameData::*value;
    const char* onButton;
    const char* offButton;
    // Null for a setting that is merely stored.
    void (GameSys::*apply)(bool on) = nullptr;
};

constexpr Option kOptions[] = {
    {&GameData::optionMusic, "music_butten_open", "music_butten_close", &GameSys::setBackMusicOn},
    {&GameData::optionEffect, "voice_butten_open", "voice_butten_close", &GameSys::setEffectOn},
    {&GameData::optionVisitMap, "yinsi_butten_open", "yinsi_butten_open_close"},
    {&GameData::optionRecoverTL, " energy_butten_open", " energy_butten_open_close"},
    {&GameData::optionGetTL, " get_energy_butten_open", " get_energy_butten_close"},
    {&GameData::optionGather, "collection_butten_open", "collection_butten_close"},
};

void set(const Option& option, bool on)
{
    GameData::getInstance()->*option.value = on ? 1 : 0;
    if (option.apply)
        (GameSys::getInstance()->*option.apply)(on);
}

} // namespace

void OptionDlg::show(bool inBattle)
{
    if (Node* scene = inBattle ? screenLinks().battleScene() : screenLinks().mainScene())
        scene->addChild(engine::create<OptionDlg>(), kOptionsZOrder);
}

bool OptionDlg::init()
{
    if (dlg)
        return false;
    loadDimmed("tip/optionView.ExportJson");
    if (!rootWidget)
        return false;
    // Set once the layout is loaded, so a failed attempt does not block the next one.
    dlg = this;

    // The "on" button shows while the setting is on, so pressing it turns the setting off, and the
    // other way round. option can be held by reference because kOptions lasts as long as the
    // program.
    for (const Option& option : kOptions)
        for (const bool on : {false, true})
            onButton(on ? option.offButton : option.onButton, [this, &option, on] {
                set(option, on);
                refresh();
            });
    onButton("option_button_x", [this] {
        GameData::getInstance()->SaveJson(GameData::kOptionsFile);
        close();
    });
    refresh();
    return true;
}

void OptionDlg::refresh()
{
    for (const Option& option : kOptions) {
        const bool on = GameData::getInstance()->*option.value != 0;
        fill::visible(rootWidget, option.onButton, on);
        fill::visible(rootWidget, option.offButton, !on);
    }
}

void OptionDlg::cleanup()
{
    dlg = nullptr;
    GameDlg::cleanup();
}
