#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/ParticleDefinition.h"

#include <array>

class Pet;
class fightRoom;

namespace engine {
class Button;
class Sprite;
} // namespace engine

/// The slot machine that shows a round's roll. The reels spin until they are stopped and land on the values that the
/// server rolled; each ball then charges the pets of its element, and three alike make them ready for their big skill.
class FightSlot : public engine::Node {
public:
    static constexpr std::size_t kReels = 6;

    /// The answers of `hasEnd`.
    enum Progress { kRolling = -1, kDropping = 0, kFinished = 1 };

    /// The pets' panels; an empty place is null.
    using Panels = std::vector<fightRoom*>;

    struct BallColor {
        engine::ColorF start{0, 0, 0, 0};
        engine::ColorF variation{0, 0, 0, 0};
    };

    static FightSlot* create() { return engine::create<FightSlot>(); }

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    int hasEnd() const;

    /// Sends the landed balls on their way; to be called in every frame while `hasEnd` answers `kDropping`.
    void fallBalls(const Panels& own, const Panels& enemy);

    /// A charge gained during the fight: a ball flies from the actor to its panel. It needs no roll.
    static void effectBall(Pet* actor, int value, const Panels& own, const Panels& others);

    static const char* getBallName(int element);
    static BallColor getBallColor(int element);

    /// A flash that pulses for good, or once before it removes itself.
    static engine::Sprite* getShanBai(bool repeat);

    /// Each reel's element: 0 leaves the reel out and 6 is a blank. Set them before the roll enters the scene.
    std::array<int, kReels> values{};

private:
    enum class ReelState { Idle, Spinning, Landing, Landed, Effect, Done };

    struct Reel {
        ReelState state = ReelState::Idle;
        std::array<engine::Ptr<engine::Node>, 2> balls;
        float speed = 0;
    };

    static float reelX(std::size_t reel);
    static bool stopsByItself();

    void stop();
    void addBall(std::size_t reel, float y);
    bool adjustSpeed(std::size_t reel);
    void moveBalls(std::size_t reel, float dt, bool readyToLand);
    void Ballhighlight(std::size_t reel);
    void playOnReel(std::size_t reel, const char* movement);
    void fallBall(std::size_t reel, const Panels& panels);
    void announceBigSkill();
    void finishBursts();

    engine::Ptr<engine::Node> window_;
    engine::Ptr<engine::Button> stopButton_;
    std::array<Reel, kReels> reels_;
    bool stopped_ = false;
    float sinceStop_ = 0;
    float elapsed_ = 0;
};
