#pragma once

#include "scenes/main/MainBar.h"

#include <array>

/// The side menu: a button for each feature with its red dot, the way back, and the backdrop of the feature views.
/// It opens the home page in its first frame.
class MainMenu : public MainBar {
public:
    /// From the top. The model's red dots have the same numbers.
    enum Entry { kHome, kMap, kPets, kArena, kEggs, kCompound, kMissions, kFriends, kEntryCount };

    static MainMenu* create() { return engine::create<MainMenu>(); }
    /// Fits the menu to the free height, and tells where the feature views start.
    static MainMenu* create(float height, Vec2& origin);
    bool init() override;

    /// Shows that button as the chosen one. A number past the last changes nothing.
    void MenuSetBright(int chosen);
    /// Shows the tapped button as the chosen one; null chooses none.
    void menuAfterTouch(Button* button) override;
    /// The button shown as the chosen one, or -1 for none.
    int chosenEntry() const { return chosen_; }

private:
    void addButtons(ScrollArea& scroll);
    Vec2 addBackdrop(float height);
    void follow(GameUser& user, float dt) override;
    void recountTips(GameUser& user, float dt);

    bool firstFrame = false;
    std::array<Button*, kEntryCount> menuButtons{};
    float evolveCountdown = 0;
    float gatherCountdown = 0;
    int chosen_ = -1;
};
