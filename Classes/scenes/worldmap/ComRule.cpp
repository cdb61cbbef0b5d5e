/*
 * Builds the rules pop-up and opens it once its text and buttons are in place. The layout must be
 * loaded before showText, which looks its widgets up there.
 */
#include "scenes/worldmap/ComRule.h"

#include "ui/Screen.h"

void ComRule::show(const std::string& text)
{
    auto* rules = engine::create<ComRule>();
    rules->addAlphaBack();
    Widget* catcher = createTouchCatcher();
    catcher->setPosition(engine::visibleSize().center());
    rules->addChild(catcher);
    rules->loadView("compound/pet_guize.ExportJson");
    rules->alignCenter();
    rules->showText(text);
    rules->wireOwnButtons();
    rules->onButton("X_butten_down", &ComRule::close);
    rules->openOnRunningScene();
}

void ComRule::showText(const std::string& text)
{
    auto* scroll = widgetAt<ScrollArea>(rootWidget, "guize_bg/info_frame/guize_Scroll");
    // The label is measured after its text is set, so the scrolling height fits the text.
    if (const Widget* label = fill::text(scroll, "text_001", text))
        scroll->setInnerSize({scroll->size().width, label->size().height});
}
