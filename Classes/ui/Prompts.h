#pragma once

#include "pb/Forward.h"
#include "ui/dialogs/NoButtonPrompt.h"

#include <initializer_list>

/// Short ways to the standard prompt. Every id is one of the "tips" texts.
namespace prompt {

/// Goes by itself.
NoButtonPrompt* fading(const std::string& textId);

/// Waits for its one button.
NoButtonPrompt* notice(const std::string& textId);
NoButtonPrompt* confirm(const std::string& textId, std::function<void()> onConfirm);

/// Asks, and opens the recharge shop when confirmed.
NoButtonPrompt* shortfall(const std::string& textId);

/// For a text that holds a "%d".
NoButtonPrompt* withNumber(const std::string& textId, int number, PromptInfo kind = PromptInfo::NoButton);

/// Whether the player has reached a level; when not, the text fades by.
bool requireLevel(int level, const std::string& textId);

/// What the player is told about a result code.
struct Refusal {
    int code;
    const char* textId;
    NoButtonPrompt* (*show)(const std::string& textId) = fading;
};

} // namespace prompt

/// Whether the envelope holds the successful reply to a request of that type. A listed refusal shows its prompt.
///
///     if (!accepted(reply, clientall::MSG_REQ_BUY_LP, {{3, "tips_92"}, {2, "tips_40", prompt::shortfall}}))
///         return;
bool accepted(const clientpackage::clientall& reply, int requestType,
              std::initializer_list<prompt::Refusal> refusals = {});
