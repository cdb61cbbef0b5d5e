/*
 * Builds the rules dialog as one scrolling column of section layouts. init loads the frame, finds
 * the scroll area and calls refresh, which drops the old sections, then loads and fills the new
 * ones while adding up their heights. Only with that sum known can a second pass place them from
 * the top down. The rewards come from the daily award table, looked up by the player's rank for
 * the first section and by band number for the bands.
 */
#include "scenes/arena/Rule.h"

#include "ui/Screen.h"

namespace {

/// The layout of each section, in order: the own reward, two rules, five bands, and the last rule.
constexpr int kSectionLayouts[Rule::kSections] = {1, 2, 3, 4, 4, 4, 4, 4, 5};
// This is a layout number from the table above, not a position in it.
constexpr int kBandSection = 4;

/// The numbers of a daily reward row, by its kind.
struct RewardLabels {
    const char* diamonds;
    const char* gold;
    const char* honour;
};

// Rows of other kinds are passed over, and a label whose kind does not occur keeps the text of its
// layout.
void fillRewards(Widget* panel, const std::vector<GameData::S_Data_ArenaAward>& rows, const RewardLabels& labels)
{
    for (const auto& row : rows) {
        const char* label = row.Award_type == GameData::AwardDiamond  ? labels.diamonds
                            : row.Award_type == GameData::AwardGold   ? labels.gold
                            : row.Award_type == GameData::AwardHonour ? labels.honour
                                                                      : nullptr;
        if (label)
            fill::number(panel, label, row.Num);
    }
}

} // namespace

void Rule::show()
{
    if (Rule* rule = create())
        rule->openOnMainScene(kZOrder);
}

bool Rule::init()
{
    loadDimmed("Arena/pvp_guize.ExportJson");
    if (!rootWidget)
        return false;
    alignCenter();
    scroll_ = widgetAt<ScrollArea>(rootWidget, "pvpguize_bg/jjctext_bg/jjctext_roll");
    onButton("butten_pvpx", &GameDlg::close);
    refresh();
    return scroll_ != nullptr;
}

void Rule::refresh()
{
    if (!scroll_)
        return;
    // The sections are taken off the scroll area while the list still names them; clearing first
    // would leave them on the screen.
    for (Widget* section : sections_)
        section->removeFromParent();
    sections_.clear();

    float total = 0;
    int band = 0;
    for (const int layout : kSectionLayouts) {
        Widget* section = loadControls(fmt::format("Arena/pvpjjcguize_view0{}.ExportJson", layout));
        if (!section)
            continue;
        if (layout == 1)
            fillOwnReward(section);
        else if (layout == kBandSection)
            fillBand(section, ++band);
        total += section->size().height;
        sections_.push_back(section);
    }

    const Size view = scroll_->size();
    // Heights count from the bottom, so placing starts at the upper edge. In a view 600 high,
    // sections of 200 and 300 land at 400 and 100, leaving the gap below; sections adding up to
    // 900 make the inner area 900 and the last one lands at 0.
    float top = std::max(view.height, total);
    scroll_->setInnerSize({view.width, top});
    for (Widget* section : sections_) {
        top -= section->size().height;
        section->setAnchor({0, 0});
        section->setPosition({0, top});
        scroll_->addChild(section);
    }
    scroll_->scrollTo(engine::ScrollEdge::Top);
}

void Rule::fillOwnReward(Widget* section)
{
    const GameData& data = *GameData::getInstance();
    const int rank = GameUser::getInstance()->jjc_rank;
    // A rank outside the bands finds none, and the text then shows rank 0 and the range 0-0.
    const auto band = data.getArenaAwardData_rank(rank, GameData::ArenaDailyAward);
    // Texts of the table are joined around the numbers, so none of them is itself a format.
    const std::string text =
        gameText("tips_42", "tips") + std::to_string(band ? rank : 0) + gameText("tips_43", "tips") +
        fmt::format("{}-{}", band ? band->Start_rank : 0, band ? band->End_rank : 0) + gameText("tips_44", "tips");
    fill::text(section, "shuoming_info", text);
    // The last argument goes with the first: true with a rank, as here, and false with a band
    // number, as in fillBand.
    fillRewards(widgetAt(section, "jiangli_bar"), data.getArenaAwardData(rank, GameData::ArenaDailyAward, true),
                {"shuij_num", "jinbi_num", "PVP_num"});
}

void Rule::fillBand(Widget* section, int band)
{
    fill::number(section, "mingci _nb", band);
    fillRewards(section, GameData::getInstance()->getArenaAwardData(band, GameData::ArenaDailyAward, false),
                {"pmshuij_num", "pmjinbi_num", "pmPVP_num"});
}
