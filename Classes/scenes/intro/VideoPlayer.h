#pragma once

#include "ui/GameScene.h"

/// The opening story, in eight animated parts. It stops after part 3 for the tutorial fight; the battle then shows a
/// second player from part 4 on. The last part, or the skip button, leads to the choice of a starter.
class VideoPlayer : public GameScene {
public:
    static constexpr int kPartAfterFight = 4;

    static engine::Scene* createScene();

    /// When the tutorial fight cannot be played, the story that stopped for it goes on from part 4 without it. False
    /// when no story waits for the fight.
    static bool goOnWithoutFight();

    /// A new player shows part 0.
    static VideoPlayer* create() { return engine::create<VideoPlayer>(); }

    /// Starts a part's main movement, or the end movement that carries it on while the next part fades in. Each of
    /// them comes with a skip button of its own.
    void AniVideo(int part, bool end);

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    bool viewMenuByName(std::string /*name*/) override { return true; }

private:
    /// The intro stops for the tutorial fight once this part has ended.
    void setVideoPause(int part) { pausePart = part; }
    bool isVideoPause() const;
    void pauseForFight();
    void addSkipButton();
    void Mountouch(Widget* sender, TouchPhase phase);
    void openStarterChoice();

    engine::Skeleton* mainMovement = nullptr;
    engine::Skeleton* endMovement = nullptr;
    /// The armature of the movement shown last; null when it could not be played.
    engine::Skeleton* partArmature = nullptr;
    int partNumber = 0;
    /// Whether the frame update shows the present part's end next; every showing flips it, and entering sets it.
    bool endNext = false;
    int pausePart = kPartAfterFight - 1;
};
