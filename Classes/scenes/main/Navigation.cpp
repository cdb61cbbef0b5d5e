#include "scenes/main/Navigation.h"

#include "map/GameMap.h"
#include "scenes/main/MainBottom.h"
#include "scenes/main/MainMenu.h"
#include "scenes/main/MainTop.h"
#include "ui/Screen.h"

#include <algorithm>

namespace {

/// The player level that a feature asks for, by its button's and its link's name.
struct Gate {
    std::string_view button;
    std::string_view link;
    int level;
    const char* refusal;
};

constexpr Gate kGates[] = {
    {"niudan_butten", "_jump_lottery", 2, "tips_48"},
    {"menu_task", {}, 4, "tips_50"},
    {"menu_egg", "_jump_watch", 7, "tips_52"},
    {"menu_map", "_jump_map", 10, "tips_103"},
    {"_jump_map", {}, 10, "tips_103"},
    {"jjc_butten", "_jump_jjc", 15, "tips_87"},
};

/// The side button that a link chooses; every other link, the shop's included, chooses the home page's.
struct Highlight {
    std::string_view link;
    MainMenu::Entry button;
};

constexpr Highlight kHighlights[] = {
    {"_jump_map", MainMenu::kMap},          {"_jump_watch", MainMenu::kPets},
    {"_jump_evolutton", MainMenu::kPets},   {"_jump_boost", MainMenu::kPets},
    {"_jump_feed", MainMenu::kPets},        {"_jump_quality", MainMenu::kPets},
    {"_jump_jjc", MainMenu::kArena},        {"_jump_lottery", MainMenu::kEggs},
    {"_jump_hecheng", MainMenu::kCompound}, {"_jump_friendsendgif", MainMenu::kFriends},
};

/// Tells the player when the level is too low.
bool passesGate(std::string_view name, std::string_view Gate::*kind)
{
    const auto* gate = std::ranges::find(kGates, name, kind);
    return name.empty() || gate == std::end(kGates) || prompt::requireLevel(gate->level, gate->refusal);
}

/// False when the route's request cannot be written.
bool follow(std::span<const Route> routes, MainScene& scene, std::string_view name)
{
    const auto route = std::ranges::find_if(routes, [name](const Route& row) {
        return row.name.ends_with('*') ? name.find(row.name.substr(0, row.name.size() - 1)) != name.npos
                                       : row.name == name;
    });
    const Navigator go{scene, name};
    if (route != routes.end())
        route->open(go);
    return !go.failed;
}

} // namespace

void Navigator::alone(GameView* view, int tag) const
{
    if (!view)
        return;
    scene.popToRootView();
    scene.pushView(view, tag);
}

// Unlike a view that is popped, a map that is only covered would keep its layer.
void Navigator::over(GameView* view) const
{
    if (view && name != "_jump_map")
        GameMap::getInstance()->mapHide();
    scene.pushView(view);
}

void Navigator::shop(GameView* view) const
{
    if (!view)
        return;
    scene.pushView(view);
    scene.sideMenu()->menuAfterTouch(nullptr);
    scene.statusBar()->setTopTouch(false);
}

bool Navigator::popUp(Node* dialog) const
{
    if (!dialog)
        return false;
    scene.addChild(dialog, MainScene::kPopUpZ);
    return true;
}

bool MainScene::viewMenuByName(std::string name)
{
    const bool allowed = passesGate(name, &Gate::button);
    if (!allowed && name == "jjc_butten")
        return true;

    const bool topWasOn = top_->takesTouches();
    top_->setTopTouch(true);
    if (allowed && !follow(buttonRoutes(), *this, name)) {
        top_->setTopTouch(topWasOn);
        return false;
    }
    // A shop that a button has opened switches the bottom bar off with the status bar; one from a link does not.
    bottom_->setBottomTouch(top_->takesTouches());
    GameUser::getInstance()->guideTapped();
    return true;
}

void MainScene::viewJumpByName(const std::string& name)
{
    const bool allowed = passesGate(name, &Gate::link);
    if (!allowed && name == "_jump_jjc")
        return;

    top_->setTopTouch(true);
    if (allowed)
        follow(linkRoutes(), *this, name);
    const auto* highlight = std::ranges::find(kHighlights, name, &Highlight::link);
    menu_->MenuSetBright(allowed && highlight != std::end(kHighlights) ? highlight->button : MainMenu::kHome);
}
