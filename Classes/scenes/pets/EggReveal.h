#pragma once

#include "scenes/pets/EggView.h"
#include "ui/GameDlg.h"

#include <vector>

/// One result of a draw.
struct EggPrize {
    enum Kind { kPet = 1, kSoul = 2, kItem = 3, kPiece = 4 };

    Kind kind = kPet;
    /// A pet's inner id, or a stack's id.
    int id = 0;
    int count = 1;
};

/// A dialog that unwraps a draw's prizes one after another. Its clock stands still while a light plays and while a pet
/// of a new kind is presented.
class EggReveal : public GameDlg {
public:
    void menuAfterTouch(Button* button) override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

protected:
    /// The pet draw's layout has "_vip" behind the name. False when it is missing.
    bool loadCard(const std::string& name, EggView::DrawKind kind);
    void addSlot(const std::string& wrappingPath, const std::string& holderPath, const EggPrize& prize);

    virtual bool mayClose() const;

private:
    struct Slot {
        Widget* wrapping;
        Widget* holder;
        EggPrize prize;
    };

    void unwrap(const Slot& slot);
    void showPrize(const Slot& slot);

    std::vector<Slot> slots_;
    std::size_t started_ = 0;
    float elapsed_ = 0;
    bool lightRuns_ = false;
};

/// The result of a single draw.
class SingleEgg : public EggReveal {
public:
    static SingleEgg* create(EggView::DrawKind kind, const EggPrize& prize);

protected:
    bool mayClose() const override;
};

/// The results of a ten-draw.
class TenEgg : public EggReveal {
public:
    static constexpr std::size_t kSlots = 10;

    static TenEgg* create(EggView::DrawKind kind, const std::vector<EggPrize>& prizes);
};
