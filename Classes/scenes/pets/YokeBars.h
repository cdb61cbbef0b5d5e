#pragma once

#include "core/GameData.h"
#include "ui/EngineNames.h"

template <class Bar, class Data>
class ItemList;

/// What the rows of the bond panel and of the bond dialog share. An unlit bond with several partners shows its first
/// two in turn.
class YokeRow : public Widget {
public:
    /// A row's layout and the names of the widgets in it.
    struct Look {
        const char* layout;
        const char* face;
        const char* name;
        const char* description;
        const char* sentence = nullptr;
    };

    YokeRow(GameData::S_DataSkill bond, const Look& look) : skill(std::move(bond)), look_(look) {}
    bool init() override;

    /// Fills a copy of the layout for one of the partners.
    void playAniPet(std::size_t partner, Widget* layout);

    GameData::S_DataSkill skill;

private:
    Widget* addCopy(std::size_t partner);
    std::string sentence(std::size_t partner) const;

    Look look_;
};

/// An unlit bond of the panel. For a lit one, `create` gives a `YokeLightBar`.
class YokeBar : public YokeRow {
public:
    static YokeBar* create(const GameData::S_DataSkill& bond, ItemList<YokeBar, GameData::S_DataSkill>* list);
    using YokeRow::YokeRow;
};

/// A lit bond of the panel; there is none without a partner.
class YokeLightBar : public YokeBar {
public:
    static YokeLightBar* create(const GameData::S_DataSkill& bond, ItemList<YokeBar, GameData::S_DataSkill>* list);
    using YokeBar::YokeBar;
};

/// An unlit bond of the dialog. For a lit one, `create` gives a `YokeTipLightBar`.
class YokeTipBar : public YokeRow {
public:
    static YokeTipBar* create(const GameData::S_DataSkill& bond, ItemList<YokeTipBar, GameData::S_DataSkill>* list);
    using YokeRow::YokeRow;
};

/// A lit bond of the dialog; there is none without a partner.
class YokeTipLightBar : public YokeTipBar {
public:
    static YokeTipLightBar* create(const GameData::S_DataSkill& bond,
                                   ItemList<YokeTipBar, GameData::S_DataSkill>* list);
    using YokeTipBar::YokeTipBar;
};

/// Lets everything in a widget fade from one opacity to the other and back, for ever.
void show_effect(Widget* widget, int first, int second);
