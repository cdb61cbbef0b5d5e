#pragma once

#include "pb/Forward.h"
#include "ui/dialogs/NoButtonPrompt.h"

#include <initializer_list>
#include <vector>

/// Short ways to the standard prompt. Every id is one of the "tips" texts.
namespace prompt {

/// Goes by itself.
NoButtonPrompt* fading(const std::string& textId);

/// Waits for its one button.
NoButtonPrompt* notice(const std::string& textId);
NoButtonPrompt* confirm(const std::string& textId, std::function<void()> onConfirm);

/// The dialogs that a way to the recharge shop closes. The shop opens among the main scene's views, under every
/// dialog, so one left open would hide it and its way back.
using Leaving = std::vector<WeakPtr<GameDlg>>;

/// Asks, and opens the recharge shop when confirmed, once those of the dialogs given that are still open are closed.
NoButtonPrompt* shortfall(const std::string& textId, Leaving leaving = {});

/// For a text that holds a "%d".
NoButtonPrompt* withNumber(const std::string& textId, int number, PromptInfo kind = PromptInfo::NoButton);

/// Whether the player has reached a level; when not, the text fades by.
bool requireLevel(int level, const std::string& textId);

/// What the player is told about a result code.
struct Refusal {
    using Show = std::function<NoButtonPrompt*(const std::string& textId)>;

    int code;
    const char* textId;
    Show show = fading;
};

/// A refusal's `shortfall`, which closes those dialogs on the way to the shop.
Refusal::Show toShop(Leaving leaving = {});

} // namespace prompt

/// Whether the envelope holds the successful reply to a request of that type. A listed refusal shows its prompt.
///
///     if (!accepted(reply, clientall::MSG_REQ_BUY_LP, {{3, "tips_92"}, {2, "tips_40", prompt::toShop()}}))
///         return;
bool accepted(const clientpackage::clientall& reply, int requestType,
              std::initializer_list<prompt::Refusal> refusals = {});
