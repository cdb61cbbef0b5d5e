#pragma once

#include "model/Records.h"
#include "ui/GameView.h"
#include "ui/lists/ListDelegate.h"

#include <array>

/// The hatching view: the player picks an egg and the fruits of each element that go into it. Its static functions are
/// the ways by which the rest of the game reaches the pet screens.
class PetView : public GameView {
public:
    enum Operation { kFeeding = 1, kEvolution = 2, kStrengthening = 3, kQuality = 4, kEvolutionAtAnyLevel = 5 };

    /// The detail mode of a handbook icon.
    static constexpr int kHandbookCard = 10;

    /// The pet box, for the caller to push.
    static GameView* showListView();

    /// Pushes a picker, which replaces the pet in the delegate's selection and then calls its `getListRet`.
    static void showListView(const PetPtr& pet, ListDelegate<PetPtr>* chooser, int mode);
    static void showDetailView(const PetPtr& pet, int mode);

    /// Replaces the main scene's views by the picker of an `Operation`.
    static void change_view(int type);

    static PetView* create() { return engine::create<PetView>(); }
    bool init() override;
    void setDetail(float freeHeight, Vec2 origin) override;
    void menuAfterTouch(Button* button) override;
    void petGet();

private:
    static constexpr int kElements = 5;

    /// The tapped egg button, whose name names its siblings.
    void chooseEgg(const std::string& tapped);
    void changeCount(int element, int change);
    void showCounts();
    int fruitOf(int element) const;

    int eggGrade_ = 0;
    /// From fire, at 0, to dark.
    std::array<int, kElements> counts_{};
};
