#pragma once

#include "model/Records.h"
#include "ui/GameView.h"

#include <array>

/// The home page: the team on a carousel, the front pet's name, bonds and values, and the ways into the main features.
class FarmView : public GameView {
public:
    static FarmView* create() { return engine::create<FarmView>(); }

    void setDetail(float freeHeight, Vec2 origin) override;
    void refresh() override;
    void update(float dt) override;
    void menuAfterTouch(Button* button) override;

    void showCurPet();
    /// Turns the carousel to the previous pet for a name that holds "left", and to the next for any other.
    void ChooseMoveLeft(const std::string& name);

private:
    static constexpr std::size_t kStatCount = 5;
    static constexpr float kFilled = 100;

    enum class Turn { Previous, Next };

    void buildPage();
    void wireButtons();
    void openStore();
    void listenToSwipes();

    void buildCarousel();
    void dressCarousel();
    void roll(Turn turn);
    void aniPlayCB();

    PetPtr currentPet() const;
    void showNamePlate(const PetPtr& pet);
    /// Fills the bars as far as `barProgress` says; without a pet they are empty.
    void showStats(const PetPtr& pet);

    engine::Skeleton* carousel = nullptr;
    std::vector<PetPtr> teamPets;
    bool rolling = false;
    std::size_t currentIndex = 0;
    float barProgress = kFilled;
    std::array<ProgressBar*, kStatCount> statBars{};
    std::array<NumberText*, kStatCount> statNumbers{};
    engine::Rect touchRect;
};
