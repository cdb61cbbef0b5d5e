#pragma once

#include "core/GameData.h"
#include "engine/scene/Layer.h"
#include "model/Records.h"

namespace engine {
class Skeleton;
enum class Playback;
} // namespace engine

/// The on-screen body of one pet. It stands on its position, has no size and faces left until it is flipped.
///
/// In a battle it decides nothing: it acts out what it is told, and every accepted action reports exactly once.
/// Only a "skill" whose report starts a big effect reports a second time, when that effect ends.
class Pet : public engine::Layer {
public:
    enum E_Pet_StateType {
        kStanding = 0,
        kWalking = 1,
        kDefending = 2,
        kAttacking = 3,
        kShooting = 4,
        kHurt = 5,
        kCharging = 6,
        kDead = 7,
        kCreated = 8,
    };

    /// What an action reports. A target that was null, or has been freed since, keeps its place as null.
    struct S_Pet_ActRet {
        int step = 0;
        Pet* actor = nullptr;
        std::vector<Pet*> targets;
        std::string action; ///< "attack", "shot", "magic", "skill", or the movement of a big-skill animation
    };
    using Finished = std::function<void(S_Pet_ActRet)>;
    using Skill = GameData::S_DataSkill;

    static constexpr float kWalkSpeed = 256;
    static constexpr int kFreezeTag = 7878;
    static constexpr int kDazeTag = 7879;
    static constexpr int kChargeTag = 7880;
    static constexpr int kHighlightZ = 51;

    static Pet* create() { return engine::create<Pet>(); }
    static Pet* create(const std::string& picture, float walkSpeed = kWalkSpeed);
    /// An actor linked to the pet; null for a null one.
    static Pet* create(const PetPtr& pet, float walkSpeed = kWalkSpeed);

    Pet();
    ~Pet() override;

    /// Gives a bare actor its body, the default model's for an unknown name. False when it has one already.
    bool initWithDetail(const std::string& picture);

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    float getPlayTime() const { return playTime_; }
    void setPlayTime(float seconds) { playTime_ = seconds; }
    E_Pet_StateType getState() const { return state_; }
    void setState(E_Pet_StateType state) { state_ = state; }

    /// Null for an actor that was made from a picture name.
    const PetPtr& pet() const { return pet_; }
    const std::string& pictureName() const { return picture_; }
    engine::Skeleton* armature() const { return armature_; }

    // Movements and looks

    void stand();
    void walk();
    void defend();
    void anger();
    void alpha();
    void xuli();

    /// These hold the body's animation only, not the node's actions.
    void pause() override;
    void resume() override;

    /// A larger factor plays and walks slower; 0 or less stands for the fight time factor.
    void setSpeedScale(float timeFactor);
    /// Also starts showing the linked pet's buffs.
    void setLarge(float scale, bool flipped = false);

    /// Lifts the actor above the battle's dimming layer, and puts it back.
    void set_alp_zorder();
    void set_alp_zorder_back();

    /// Answers how long the walk takes, without the delay. An empty `onArrival` makes the actor stand.
    float walkTo(engine::Vec2 destination, std::function<void()> onArrival = {}, float delay = 0);

    // Actions. While the actor is busy they answer false and change nothing.

    /// Whether an action has yet to report.
    bool isBusy() const { return static_cast<bool>(finished_); }

    bool attackTo(Pet* target, Finished finished, int step);
    bool shotTo(Finished finished, int step);
    bool shotTo(const std::vector<Pet*>& targets, Finished finished, int step);
    bool magicTo(Finished finished, int step);
    bool magicTo(const std::vector<Pet*>& targets, Finished finished, int step);
    bool skillTo(Finished finished, int step);
    bool skillTo(const std::vector<Pet*>& targets, Finished finished, int step);

    /// Walks out for the `magicTo` or `skillTo` that must follow at once: to the target, or without one to the point.
    void setTarget(Pet* target, engine::Vec2 point, int zOrder);

    /// The targets of the actions that take no list.
    void setTargets(const std::vector<Pet*>& targets) { targets_.assign(targets.begin(), targets.end()); }
    void setStep(int step) { step_ = step; }

    /// The skill that gives missiles their element and the cinematic its name picture.
    void setBigSkill(const Skill* skill) { bigSkill_ = skill; }

    /// Makes a big effect or a half of the "bsdh" cinematic, for the caller to add to the scene. Its end reports
    /// through `finished`, or without one through the callback that the actor holds. Null when it cannot be made.
    engine::Skeleton* showHugeSkill(engine::Vec2 place, const std::string& movement, Finished finished = {});

    void dead(Finished finished);

    // Being hit

    /// A negative value heals and 0 is a miss. The skill may be null.
    void hurt(const Skill* skill, int value, bool critical);
    /// The skill's hit effect without a number; answers how long it is worth waiting for.
    float onlyBuff(const Skill* skill);
    void showHurtBlood(int value, float = 0);
    void showBoomSp(const std::string& frame, float, float rise);

private:
    /// Where and how the actor stood before it walked out.
    struct Home {
        engine::Vec2 place;
        int zOrder = 0;
        float scaleX = 1;
    };
    enum class Trip { None, WalkingOut, Away, WalkingHome };

    void play(const char* movement, engine::Playback playback);
    void loop(const char* movement, E_Pet_StateType state);
    void onMovementComplete(const std::string& movement);

    bool beforeAct(Finished finished, int step);
    bool cast(const char* action, Finished finished, int step);
    bool aimAt(const std::vector<Pet*>& targets);
    void walkOut(Pet* target, engine::Vec2 point, int pointZ);
    void arriveAtTarget();
    void orderBeside(int otherZ);
    bool launchMissiles();
    void report();
    void finishCast();
    void finishHugeSkill(const std::string& movement);
    void missTargets();
    void goHome();
    void settleAtHome();
    S_Pet_ActRet record();

    const Skill* currentSkill() const;
    static std::string skillNamePicture(const Skill* skill);
    float showHitEffect(const Skill* skill, bool critical);
    void floatUp(engine::Node* node, float rise, int zOrder);

    void restartBuffCycle();
    void showNextBuff();
    void showBuff(const std::string& name);
    void syncOverlay(GameData::E_Data_EffectType effect, const std::string& name, int tag);

    float playTime_ = 0;
    E_Pet_StateType state_ = kCreated;
    PetPtr pet_;
    const Skill* bigSkill_ = nullptr;
    std::string picture_;
    engine::Ptr<engine::Skeleton> armature_;
    engine::WeakPtr<engine::Node> buffShown_;
    std::size_t buffIndex_ = 0;
    Trip trip_ = Trip::None;
    Home home_;
    int step_ = 0;
    std::vector<engine::WeakPtr<Pet>> targets_;
    std::string action_;
    Finished finished_;
    float walkSpeed_ = kWalkSpeed;
    int zOrderBeforeHighlight_ = 0;
};
