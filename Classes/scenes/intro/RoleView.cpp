/*
 * Runs the role dialog from its lists of random names to the creation request. init reads the
 * lists, loads the layout and binds the buttons; the sex and the name are then held locally until
 * submit checks the name and role sends them. The pet index comes from the carousel through
 * MakeView::cur_view, so without that view submit does nothing. The reply goes to a free function
 * that does not need the dialog, and acceptance leads on to LoginScene::enterGame.
 */
#include "scenes/intro/RoleView.h"

#include "engine/base/Clock.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/gfx/Pictures.h"
#include "platform/Analytics.h"
#include "scenes/intro/MakeScene.h"
#include "scenes/login/LoginScene.h"
#include "ui/CurSor.h"
#include "ui/Screen.h"

#include <cstdlib>

namespace {

constexpr int kLongestName = 6;
constexpr int kNameTaken = 1;

// Rows whose text is not a string are skipped, so the result may be shorter than the table, or
// empty.
std::vector<std::string> readNames(const std::string& table)
{
    const auto document = engine::JsonDocument::load(GameSys::getDataResDir(table));
    std::vector<std::string> names;
    for (const engine::Json& row : document.root().elements())
        if (row["text"].isString())
            names.push_back(row["text"].asString());
    return names;
}

// Scales the draw to an index: with 10 names a draw of 2^30 gives 10 * 2^30 >> 31 = 5, and the
// largest draw gives 9. The cast to 64 bits comes first because the product may not fit in 32.
std::string anyOf(const std::vector<std::string>& names)
{
    // A draw is below 2^31.
    return names.empty() ? std::string() : names[static_cast<std::uint64_t>(lrand48()) * names.size() >> 31];
}

void onRoleCreated(const clientall& reply)
{
    if (!accepted(reply, clientall::MSG_REQ_CREATEROLE, {{kNameTaken, "tips_6"}}))
        return;
    TDCCGameAnalytics::onEvent("jinru_shouye",
                               {{"createrold_sex", std::to_string(reply.ret_createrole().playersex())}});
    LoginScene::enterGame();
}

} // namespace

bool RoleView::role(const std::string& name, int sex, int petIndex)
{
    clientall request;
    auto& asked = *request.mutable_req_createrole();
    asked.set_userid(GameUser::getInstance()->user_id);
    asked.set_playername(name);
    asked.set_playersex(sex);
    asked.set_petindex(petIndex);
    return send(clientall::MSG_REQ_CREATEROLE, request, onRoleCreated);
}

std::string RoleView::getPlayer_name1() const
{
    return anyOf(firstNames);
}

std::string RoleView::getPlayer_name2() const
{
    return anyOf(secondNames);
}

bool RoleView::init()
{
    firstNames = readNames("Player_name1.json");
    secondNames = readNames("Player_name2.json");
    // Seeds the generator that anyOf draws from, so it has to precede the first suggestion.
    srand48(engine::wallClock().seed());

    loadDimmed("make/roleView.ExportJson");
    addNameBox();
    boyButton = widgetAt(rootWidget, "player_seting_bg/sex_bg/boy_butten");
    girlButton = widgetAt(rootWidget, "player_seting_bg/sex_bg/girl_butten");
    showSex(kBoy);
    onButton("X_butten", &RoleView::close);
    onButton("chuangjian_butten", &RoleView::submit);
    onButton("free_butten", &RoleView::suggestName);
    onButton("boy_butten", &RoleView::chooseSex, kBoy);
    onButton("girl_butten", &RoleView::chooseSex, kGirl);
    // A layout without the name bar leaves nameBox null. The dialog then fails here, which is why
    // suggestName and submit use nameBox unchecked.
    return nameBox && boyButton && girlButton;
}

void RoleView::addNameBox()
{
    Widget* bar = widgetAt(rootWidget, "player_seting_bg/nikename_bar");
    if (!bar)
        return;
    nameBox = TextEntry::create(engine::pictures::get("name_bar.png").size(), "name_bar.png");
    nameBox->setName("name_box");
    bar->addChild(CurSor::textinput(nameBox, "tips_19", CurSor::InputFlag::Plain, 30, kLongestName));
}

/// The chosen button is the one that cannot be used.
void RoleView::showSex(Sex chosen)
{
    sex = chosen;
    fill::usable(boyButton, "", sex != kBoy);
    fill::usable(girlButton, "", sex != kGirl);
}

void RoleView::chooseSex(Sex chosen)
{
    showSex(chosen);
    TDCCGameAnalytics::onEvent("qiehuan_xingbie");
}

void RoleView::suggestName()
{
    // Drawn in a statement of its own: the operands of + have no fixed order of evaluation, and
    // both draws advance the same generator.
    const std::string first = getPlayer_name1();
    nameBox->setText(first + getPlayer_name2());
    TDCCGameAnalytics::onEvent("suiji_butten");
}

void RoleView::submit()
{
    if (!MakeView::cur_view)
        return;
    const std::string name = nameBox->text();
    if (GameData::getInstance()->gethasSensitiveString(name)) {
        prompt::fading("tips_135");
    } else if (name.empty()) {
        engine::log("playerName:{} , empty", name);
        prompt::fading("tips_19");
    } else {
        TDCCGameAnalytics::onEvent("chuangjian_butten");
        role(name, sex, MakeView::cur_view->currentChoice);
    }
}
