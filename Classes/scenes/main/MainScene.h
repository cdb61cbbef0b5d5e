#pragma once

#include "core/GameMapDelegate.h"
#include "ui/GameScene.h"
#include "ui/GameView.h"
#include "ui/ScreenLinks.h"

#include <vector>

class MainBottom;
class MainMenu;
class MainTop;

/// The hub of the game after login: the status bar, the side menu, the bottom bar and, between them, a stack of feature
/// views. It sees the name of every button in it first; the tables in Routes.cpp say what each name opens.
class MainScene : public GameScene, public GameMapDelegate, public MainSceneState {
public:
    /// The z orders of the scene's children.
    static constexpr int kViewZ = 1;
    static constexpr int kPopUpZ = 5;

    /// Null while a main scene is live.
    static engine::Scene* createScene();
    /// The live main scene, also while another scene is pushed over it; null outside it.
    static MainScene* getInstance();

    /// Lays the view out in the free area and shows it over the others. A null view changes nothing.
    void pushView(GameView* view, int tag = 0);
    /// Going back from the last view leads to the home page, or to the map from a view whose user data is `kMapMark`.
    void popView();
    void popToRootView();
    /// The root widget of the n-th view, counting from 1; of the top view for any other n; null for an empty stack.
    engine::Widget* getViewList(unsigned n) const;
    virtual void Refresh_lastView();

    /// Opens a screen by the name of the button that was tapped. False only for an arena request that cannot be
    /// written, which changes nothing.
    bool viewMenuByName(std::string name) override;
    /// Opens a screen by its link name ("_jump_shop"), over the present stack.
    void viewJumpByName(const std::string& name);

    /// Starts a guide that has never started, unless guides are off or one runs.
    static bool check_guide(int guideId);
    /// Resumes the guide of the player's level that was started and not finished.
    static bool continue_guide();

    void getPlaceRet(S_Map_Place place) override;
    void getMapRet(bool) override {}

    MainTop* statusBar() const { return top_; }
    MainMenu* sideMenu() const { return menu_; }

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void update(float dt) override;

    static inline const std::string kMapMark = "map";

    /// The area that is left for the feature views.
    float viewHeight = 0;
    engine::Vec2 viewOrigin;
    /// Bottom first.
    std::vector<engine::Ptr<GameView>> viewList;

    /// The widgets that the guide points at. Each screen stores its own when it lays itself out.
    using Anchor = engine::WeakPtr<engine::Widget>;
    static inline Anchor guide_main_home, guide_main_map, guide_main_pet, guide_main_egg, guide_main_compound,
        guide_main_mission;
    static inline Anchor guide_start_fight, guide_dailyraid, guide_main_badge;
    static inline Anchor guide_main_badge_select_1, guide_main_badge_bottom, guide_mission_bottom, guide_petbox_x;
    static inline Anchor guide_pet_team, guide_pet_team_addmember;
    static inline Anchor guide_pet_select_1, guide_pet_select_2, guide_pet_select_3, guide_pet_select_4;
    static inline Anchor guide_pet_feed, guide_pet_feed_bottom, guide_pet_reinforce, guide_pet_reinforce_bottom,
        guide_pet_evolve, guide_pet_evolve_bottom;
    static inline Anchor guide_raid_singleegg, guide_raid_startfight;
    static inline Anchor guide_raid_level_high_1, guide_raid_level_high_2, guide_raid_level_high_3;
    static inline Anchor guide_raid_level_low_1, guide_raid_level_low_2, guide_raid_level_low_3;
    static inline Anchor guide_elite_fight, guide_elite_stage_fight, guide_elite_level_fight, guide_elite_start_fight;
    static inline int guide_petteam_index = 1;

private:
    void showNextPush();

    /// For each view of the stack, the side button that was chosen when a view covered it.
    std::vector<int> coveredChoices_;
    MainTop* top_ = nullptr;
    MainMenu* menu_ = nullptr;
    MainBottom* bottom_ = nullptr;
};
