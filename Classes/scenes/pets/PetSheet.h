#pragma once

#include "model/Records.h"
#include "ui/GameDlg.h"

/// A full-screen dialog about one pet: its picture on a stage, between an information panel that slides in from the
/// top and a second panel at the bottom.
class PetSheet : public GameDlg {
protected:
    static constexpr float kSlideTime = 0.3f;
    static constexpr int kPanelZ = 2;

    struct Stats {
        int hp = 0;
        int atk = 0;
        int def = 0;
        int crit = 0;
        int dodge = 0;
    };

    explicit PetSheet(PetPtr shown) : pet(std::move(shown)) {}

    /// Loads a backdrop that has an "egg_point" on its stage. False without a pet.
    bool loadStage(const std::string& layout, const std::string& stageName);

    /// Adds a layout at the lower left, with its buttons wired. Null when it is missing.
    Widget* addPanel(const std::string& layout, int zOrder = kPanelZ);
    Widget* slideInFromTop(const std::string& layout, int zOrder = kPanelZ);

    /// Moves the stage just above `floor`, and shrinks it until the pet fits below the information panel.
    void standAbove(float floor);

    /// Adds the list of skills at the bottom, and fits the stage above it.
    void showSkills();

    // These fill the information panel.
    void showKind(std::string_view actorHolder, std::string_view nameText, std::string_view numberText);
    void showStats(const Stats& stats, const std::string& suffix = {});
    /// The owned pet's stats without what feeding adds, and that part in the texts whose names end in the suffix.
    void showFedStats(const std::string& bonusSuffix);
    void showStars(const std::string& prefix);

    PetPtr pet;
    Widget* infoPanel = nullptr;
    Widget* eggPoint = nullptr;

private:
    Widget* stage_ = nullptr;
};
