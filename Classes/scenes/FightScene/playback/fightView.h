#pragma once

#include "engine/action/ActionRunner.h"
#include "scenes/FightScene/FightCtr.h"
#include "ui/GameView.h"
#include "ui/actor/Pet.h"

class FightBlood;
class FightPB;
class FightSlot;
class FightTop;
class fightRoom;

/// The battlefield, which plays `FightScene::stepList` one step at a time. Each section below is implemented in the
/// file that its heading names; docs/battle.md explains the timing.
class fightView : public GameView {
public:
    using Step = FightCtr::S_Fight_Step;

    /// Both null at an empty position.
    struct S_Fight_Pet {
        Pet* actor = nullptr;
        FightPB* bar = nullptr;
    };
    using Side = std::array<S_Fight_Pet, FightCtr::kPositions>;

    /// The actors that a step names.
    struct Cast {
        Pet* actor = nullptr;
        /// One for each of the step's targets, null where that pet is not on the field.
        std::vector<Pet*> targets;
        /// The targets that stand on the other side.
        std::vector<Pet*> opponents;
    };

    /// Why the fight stands still. It goes on when every reason has been lifted.
    enum class Pause { Menu, Spotlight, Cutscene, Guide };

    /// An own actor's tag is its position, and an enemy's this much more.
    static constexpr int kEnemyTag = 10;
    static bool isEnemy(const Pet& actor) { return actor.tag() >= kEnemyTag; }
    static int positionOf(const Pet& actor) { return actor.tag() % kEnemyTag; }

    // ---- The field (Battlefield.cpp)

    static fightView* create() { return engine::create<fightView>(); }
    bool init() override;

    /// Shows the button that fits the model's auto-fight flag.
    void showAutoFight();
    /// Hands the model's time factor to every actor.
    void applySpeed();
    void you_wa_shock();

    static Pet* getPetByData(const Side& side, const PetPtr& pet);
    /// Shows an actor's hit points on its bar and its panel.
    void showHp(const Pet& actor);

    // ---- Pauses (Pauses.cpp)

    /// Holds the steps and every running engine action. A reason counts once.
    void pauseFight(Pause reason);
    void resumeFight(Pause reason);
    /// Also true between two waves.
    bool isPaused() const { return !pauses_.empty() || !waveReady_; }
    void setSpotlight(bool on);
    void cleanup() override;

    // ---- Steps (Steps.cpp)

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    /// Plays the step at the cursor; true when the next one follows in the same frame.
    bool checkCurStep();
    void SlideChanges();
    void explainRoll();
    /// False for a step that is neither an action nor a list of states.
    bool convertTargetList(int stepIndex, Cast& cast) const;

    // ---- Actions (Actions.cpp)

    /// Starts the cinematic of the big skill that comes next, if one does.
    bool checkCurBisha();
    void afterAttack(const Pet::S_Pet_ActRet& report);

    // ---- Waves (Waves.cpp)

    void nextWaves();
    void WaveInit();
    void skipCallback(Widget* sender, TouchPhase phase);

    // ---- The end (Ending.cpp, Settlement.cpp)

    /// Decides the fight when it is over; true from then on.
    bool endFight();
    static void pvprefresh();

    std::vector<fightRoom*> ownPanels = std::vector<fightRoom*>(FightCtr::kPositions);
    std::vector<fightRoom*> enemyPanels = std::vector<fightRoom*>(FightCtr::kPositions);
    FightTop* topBar = nullptr;
    FightBlood* bossBar = nullptr;
    /// Seconds until the last actor that walked out is home again.
    float runTime = 0;

private:
    /// As the step timer: a report will set it. As the big-skill chain: this turn's cinematic is over.
    static constexpr int kUntilReported = 1024;
    static constexpr int kOverlayZ = 5;

    struct HeldActions {
        Pause reason;
        engine::ActionRunner::PausedNodes nodes;
    };

    bool loadField();
    void fitStations();
    void addOwnSide();
    void addEnemyPanels();
    void putPanel(fightRoom* panel, int room);
    Pet* addActor(const PetPtr& pet, bool enemy, int position);
    Vec2 placeOf(bool enemy, int position) const;
    fightRoom* panelOf(const Pet& actor) const;
    Pet* actorOf(const PetPtr& pet) const;
    static std::vector<Pet*> livingActors(const Side& side);
    /// The middle of the screen above the panels.
    Vec2 fieldCentre() const;

    void showWalking(bool moving);

    const Step* stepAt(int index) const;
    void followRoll();
    void finishRoll();
    void playDeaths(const Step& step);
    void kill(Pet& actor, int wave);
    float delayAfter(const Step& played) const;

    bool isActorBusy(int stepIndex) const;
    void playAction();
    void strike(const Cast& cast, int stepIndex);
    void playCharged(const Cast& cast, int stepIndex);
    void walkOut(const Cast& cast, const Pet::Skill& skill);
    void continueCinematic(const Pet::S_Pet_ActRet& report);
    void finishAction(const Pet::S_Pet_ActRet& report, const Step& step);
    Pet::Finished reportBack();

    void bringInEnemies(int wave);
    void openCutscene(int part);

    void endUnfinishedFight();
    void decide(bool lost);
    static void requestSettlement();

    Side own_;
    Side enemies_;
    Widget* field_ = nullptr;
    Widget* skipArea_ = nullptr;
    engine::Skeleton* background_ = nullptr;
    Node* dimming_ = nullptr;
    FightSlot* roll_ = nullptr;
    Vec2 fieldPlace_;

    float stepTimer_ = 0;
    int cursor_ = 0;
    int bannerStep_ = 0;
    int pendingActions_ = 0;
    int bigSkillChain_ = 0;
    bool inCinematic_ = false;
    bool walking_ = false;
    bool waveReady_ = true;
    /// From their deaths step until they report.
    std::vector<WeakPtr<Pet>> dying_;
    /// Oldest first.
    std::vector<HeldActions> pauses_;
};

/// Applies a step's damage, healing and states; target i of the step belongs to actor i.
void caluhurt(fightView& view, const std::vector<Pet*>& actors, const FightCtr::S_Fight_Step& step);
