/*
 * Builds the standard prompts, which differ in their kind and in what confirming does, and maps
 * the result codes of replies to them.
 */
#include "ui/Prompts.h"

#include "core/GameStr.h"
#include "model/GameUser.h"
#include "pb/Envelope.h"
#include "ui/ScreenLinks.h"

namespace prompt {

NoButtonPrompt* fading(const std::string& textId)
{
    return NoButtonPrompt::create(textId, PromptInfo::NoButton);
}

NoButtonPrompt* notice(const std::string& textId)
{
    return NoButtonPrompt::create(textId, PromptInfo::OneButton);
}

NoButtonPrompt* confirm(const std::string& textId, std::function<void()> onConfirm)
{
    return NoButtonPrompt::create(textId, PromptInfo::OkCancel, std::move(onConfirm));
}

NoButtonPrompt* shortfall(const std::string& textId, Leaving leaving)
{
    // The dialogs are held weakly because they may go while the question is still open; those that
    // have gone are skipped.
    return confirm(textId, [leaving = std::move(leaving)] {
        for (GameDlg* dialog : leaving)
            if (dialog)
                dialog->close();
        screenLinks().jump("_jump_shop");
    });
}

Refusal::Show toShop(Leaving leaving)
{
    // Each call copies the list into its prompt, so the same refusal can be shown more than once.
    return [leaving = std::move(leaving)](const std::string& textId) { return shortfall(textId, leaving); };
}

NoButtonPrompt* withNumber(const std::string& textId, int number, PromptInfo kind)
{
    NoButtonPrompt* shown = NoButtonPrompt::create(textId, kind);
    shown->setTextName(gameText(textId, "tips"), number);
    return shown;
}

bool requireLevel(int level, const std::string& textId)
{
    // A missing player counts as too low a level, and a level equal to the required one passes.
    const PlayerPtr& player = GameUser::getInstance()->self_player;
    if (player && player->level >= level)
        return true;
    withNumber(textId, level);
    return false;
}

} // namespace prompt

bool accepted(const clientpackage::clientall& reply, int requestType, std::initializer_list<prompt::Refusal> refusals)
{
    // An empty result equals neither a listed code nor 0, so it gives false without a prompt. A
    // result of 3 with {3, "tips_92"} listed shows that text and also gives false.
    const std::optional<int> result = wire::resultOf(reply, requestType);
    for (const prompt::Refusal& refusal : refusals)
        if (result == refusal.code)
            refusal.show(refusal.textId);
    return result == 0;
}
