#pragma once

#include "scenes/FightScene/FightCtr.h"
#include "ui/GameScene.h"

class FightMenu;
class Pet;
class fightRoom;
class fightView;

/// What a fight's reply does not say about it.
struct FightOccasion {
    /// The story level, and whether its cutscenes play.
    int levelId = -1;
    bool cutscenes = false;
    /// The cell of a map raid.
    std::string mapId = {};
    /// The other player of an arena fight or a duel.
    std::string opponentName = {};
    int opponentIcon = 0;
};

/// The scene in which every fight is replayed; there is one at most. See docs/battle.md.
class FightScene : public GameScene {
public:
    /// One award of the settlement.
    struct S_Fight_Given {
        enum Kind { kPet, kItem, kSoulChip, kPiece };

        int kind = kPet;
        int id = 0;
        /// For a pet, its inner id.
        int count = 0;
    };

    enum CutscenePart { kOpeningCutscene, kClosingCutscene, kBossCutscene };
    enum CutsceneProgress { kNoCutscene = -1, kCutsceneDue, kCutscenePlaying, kCutsceneDone };

    static constexpr int kPetAwardSlots = 8;

    // The results above `kLost` are wins, graded by the survivors.
    static constexpr int kUndecided = -1;
    static constexpr int kLost = 0;

    /// Opens the battle for any fight reply: builds the teams and steps, fills the hand-off and pushes the scene. The
    /// tutorial fight replaces the running scene instead. False, with nothing changed, for a refusal, for a reply
    /// without steps and during another fight.
    static bool start(const clientpackage::clientall& reply, const FightOccasion& occasion = {});

    static FightScene* create() { return engine::create<FightScene>(); }
    /// Null while a battle scene exists.
    static engine::Scene* createScene();
    /// Null outside a fight.
    static FightScene* getInstance();

    static void set_cutscene(bool show, int levelId);
    static bool isBetweenPlayers();

    // The rest does nothing, or answers nothing, outside a fight.

    static fightView* currentView();
    static bool isPaused();
    /// By position, with null for an empty one. Only a fight between players has enemy panels.
    static std::vector<fightRoom*> ownPanels();
    static std::vector<fightRoom*> enemyPanels();

    static void cutscene_end(int part);
    /// Ends the pause that a guide step made.
    static void resume_fight();
    /// The spotlight on a charged skill: the field is dimmed and stands still.
    static void show_alpha();
    static void hide_alpha();
    /// The next step waits this long for an actor to walk home.
    static void add_run_time(float seconds);
    static void show_camera_effect(int kind, Pet* actor);

    /// Shows what follows the settlement: the closing cutscene when it is wanted, then the results.
    static void conclude(bool withCutscene);
    /// Returns to the screen that started the fight.
    static void leave();

    /// Report a story level to the analytics, and nothing for any other fight.
    static void reportLevelBegun();
    static void reportLevelCompleted();
    static void reportLevelFailed(const std::string& cause);

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    bool viewMenuByName(std::string name) override;

    // The hand-off, from the fight's reply.

    /// By position; the enemies wave after wave. An empty position is null.
    static inline std::vector<PetPtr> teamList;
    static inline std::vector<PetPtr> enemyList;
    static inline std::vector<FightCtr::S_Fight_Step> stepList;
    /// 1 to 6.
    static inline int background = 1;
    static inline int fightTurns = 0;
    /// The tutorial fight, with the guide steps and the rolls that it has shown.
    static inline bool guidefight = false;
    static inline int guidefight_step = 0;
    static inline int guideroll_num = 0;
    /// -1 for a fight without a level.
    static inline int raid_id = -1;
    static inline bool show_cutscene = false;
    static inline int showing_cutscene = kNoCutscene;
    static inline std::string MapId;
    static inline std::string self_name;
    static inline std::string enermy_name;
    static inline int self_icon = 0;
    static inline int enermy_icon = 0;
    /// The playback waits while the versus intro shows.
    static inline bool pvpShow = false;

    // The outcome. Drops count gold and eggs up until the settlement replaces them with the server's figures.

    static inline int fightResult = kUndecided;
    static inline int fightStar = 0;
    static inline int fightExp = 0;
    static inline int fightPlayerExp = 0;
    static inline int fightGold = 0;
    static inline int fightEgg = 0;
    /// Eight pet slots, of which the unused have id 0, and then the goods.
    static inline std::vector<S_Fight_Given> FightAward;

private:
    bool openMenu();
    void closeMenu();
    void setAutoFight(bool on);

    fightView* view_ = nullptr;
    FightMenu* menu_ = nullptr;
};
