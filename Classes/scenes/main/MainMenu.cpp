/*
 * Builds the column of feature buttons beside the feature views and keeps its highlight and red
 * dots current. The create() that takes a height fits the layout to it, has addButtons() fill the
 * scroll area and hands back the corner from addBackdrop() where the views start. From then on
 * follow() copies the user's tip counts to the dots and lets recountTips() renew them on two
 * countdowns; its first call also taps the home button. The highlight is kept in chosen_, which
 * menuAfterTouch() alone changes.
 */
#include "scenes/main/MainMenu.h"

#include "scenes/main/MainScene.h"
#include "ui/Screen.h"

#include <algorithm>

namespace {

// What the buttons, their board and the views' backdrop leave of the free height.
constexpr float kScrollMargin = 110;
constexpr float kBoardMargin = 90;
constexpr float kBackdropMargin = 20;
constexpr float kScrollLift = 5;

// The buttons share the height that there is. Only on a screen shorter than a tablet's do they scroll.
constexpr float kLowestButton = 72;
constexpr float kHighestButton = 146;

constexpr float kGatherRecount = 20;
constexpr float kEvolveRecount = 30;

struct MenuEntry {
    const char* name;
    const char* picturePrefix;
    const char* captionId;
    MainScene::Anchor* anchor;
};

// The order has to match MainMenu::Entry: a row's index is also its slot in menuButtons and in the
// user's tip_counts.
constexpr MenuEntry kEntries[MainMenu::kEntryCount] = {
    {"menu_farm", "button/farm_butten_", "menu_caption_farm", &MainScene::guide_main_home},
    {"menu_map", "button/map_butten_", "menu_caption_map", &MainScene::guide_main_map},
    {"menu_pet", "button/pet_butten_", "menu_caption_pet", &MainScene::guide_main_pet},
    {"jjc_butten", "button/jjc_butten_", "menu_caption_jjc", nullptr},
    {"niudan_butten", "button/niudan_butten_", "menu_caption_niudan", &MainScene::guide_main_egg},
    {"menu_hecheng", "button/hecheng_butten_", "menu_caption_hecheng", &MainScene::guide_main_compound},
    {"menu_task", "button/task_butten_", "menu_caption_task", &MainScene::guide_main_mission},
    {"menu_friends", "button/friends_butten_", "menu_caption_friends", nullptr},
};

Button* createButton(const MenuEntry& entry, float height)
{
    const std::string prefix = entry.picturePrefix;
    Button* button = Button::create(prefix + "down.png", {}, prefix + "up.png");
    button->setName(entry.name);
    button->setSize({button->size().width, height});
    if (Widget* face = loadControls("main/menuFace.ExportJson")) {
        face->setSize(button->size());
        fill::picture(face, "icon", prefix + "icon.png");
        fill::text(face, "caption", gameText(entry.captionId));
        button->addDecor(face);
    }
    if (entry.anchor)
        *entry.anchor = button;
    return button;
}

} // namespace

bool MainMenu::init()
{
    loadView("main/mainMenu.ExportJson");
    return rootWidget != nullptr;
}

MainMenu* MainMenu::create(float height, Vec2& origin)
{
    MainMenu* menu = create();
    auto* scroll = menu ? widgetAt<ScrollArea>(menu->rootWidget, "menu_tip") : nullptr;
    if (!scroll)
        return nullptr;
    scroll->setY(scroll->y() + kScrollLift);
    scroll->setSize({scroll->size().width, height - kScrollMargin});
    menu->addButtons(*scroll);

    if (Widget* board = widgetAt(menu->rootWidget, "menu_image"))
        setBackPos(board, height - kBoardMargin, board->size().height);
    origin = menu->addBackdrop(height);
    return menu;
}

void MainMenu::addButtons(ScrollArea& scroll)
{
    const Size room = scroll.size();
    // A height of 1000 leaves an area of 890, so each button gets floor(111.25) = 111. A height of
    // 600 leaves 490; there 61 is raised to 72, and the total of 576 makes the area scroll.
    const float each = std::clamp(std::floor(room.height / int{kEntryCount}), kLowestButton, kHighestButton);
    const float total = each * int{kEntryCount};
    scroll.setTouchable(total > room.height);
    scroll.setInnerSize({room.width, total});

    float y = std::max(room.height - total, 0.f);
    // y grows upwards, so the last entry is placed first and kHome ends up on top. Spare height
    // stays below the column: 888 in 890 starts at y = 2.
    for (int index = kEntryCount - 1; index >= 0; --index, y += each) {
        menuButtons[index] = createButton(kEntries[index], each);
        menuButtons[index]->setPosition({room.width / 2, y + each / 2});
        scroll.addChild(menuButtons[index]);
    }
}

Vec2 MainMenu::addBackdrop(float height)
{
    Widget* panel = widgetAt(rootWidget, "Panel_set");
    if (!panel)
        return {};
    panel->setTouchable(false);
    ImageBox* backdrop = ImageBox::create("tip_bar1.png");
    backdrop->setAnchor({0, 0});
    backdrop->setPosition(panel->position());
    backdrop->setSize({panel->size().width, height - kBackdropMargin});
    rootWidget->addChild(backdrop, -1);
    return panel->position();
}

void MainMenu::MenuSetBright(int chosen)
{
    if (chosen < kEntryCount)
        menuAfterTouch(chosen >= 0 ? menuButtons[chosen] : nullptr);
}

// The chosen entry is the one that is not bright. A button from outside this menu matches no slot
// and so clears the choice, as null does. The back button returns early, since popView() settles
// the choice for it.
void MainMenu::menuAfterTouch(Button* button)
{
    if (button && button->name() == "menu_back")
        return;
    chosen_ = -1;
    for (int index = 0; index < kEntryCount; ++index) {
        if (Button* entry = menuButtons[index]) {
            entry->setBright(entry != button);
            if (entry == button)
                chosen_ = index;
        }
    }
}

void MainMenu::follow(GameUser& user, float dt)
{
    // The flag is false until the first call and true from then on, so the home page is opened
    // once.
    if (!std::exchange(firstFrame, true))
        menuCallback(menuButtons[kHome], TouchPhase::Ended);

    user.countTips(GameUser::kTipFreeDraw);
    for (int index = 0; index < kEntryCount; ++index)
        fill::redDot(menuButtons[index], "", user.tip_counts[index] >= 1);
    recountTips(user, dt);
}

void MainMenu::recountTips(GameUser& user, float dt)
{
    for (int index = 0; index < kEntryCount; ++index) {
        int& seen = user.tip_seen[index];
        if (seen == 1)
            gatherCountdown = 0;
        else if (seen == 2)
            evolveCountdown = 0;
        // Uses up the marks 1 and 2, so that each forces one recount; a negative value stays as it
        // is.
        seen = std::min(seen, 0);
    }

    // A frame that recounts the pets leaves the gathering's countdown as it is.
    if (user.getopen_evolution_timeer()) {
        evolveCountdown -= dt;
        // A countdown that was just set to 0 drops below it here and recounts at once. A gathering
        // recount that is due in the same frame is not lost: its countdown stays at 0 and runs out
        // in the next frame that gets past the return below.
        if (evolveCountdown < 0) {
            evolveCountdown = kEvolveRecount;
            user.countTips(GameUser::kTipPets);
            return;
        }
    }
    gatherCountdown -= dt;
    if (gatherCountdown <= 0) {
        gatherCountdown = kGatherRecount;
        user.countTips(GameUser::kTipGather);
    }
}
