#pragma once

#include "ui/GameScene.h"

/// The opening story, in eight animated parts. It stops after part 3 for the tutorial fight; the battle then shows a
/// second player from part 4 on. The last part, or the skip button, leads to the choice of a starter.
class VideoPlayer : public GameScene {
public:
    static constexpr int kPartAfterFight = 4;

    static engine::Scene* createScene();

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
    /// The armature that was added last.
    engine::Skeleton* partArmature = nullptr;
    int partNumber = 0;
    /// Whether the next showing from the frame update is the present part's end.
    bool endNext = false;
    int pausePart = kPartAfterFight - 1;
};
