#pragma once

#include "ui/GameView.h"

#include <array>

/// The egg draws: items for gold and pets for diamonds, singly, by the ten or free once a cool-down has run out.
class EggView : public GameView {
public:
    /// The values are those of the request.
    enum DrawKind { kItemDraw = 0, kPetDraw = 1 };

    static EggView* create() { return engine::create<EggView>(); }

    /// Asks the server when the free draws open; the model takes the answer.
    static void FreeInfo();

    /// Starts the burst of light that reveals a reward, for the caller to place and add. It is centred on its position
    /// and leaves nothing to see. Null when its file is missing.
    static engine::Skeleton* runEggOpenAni(std::function<void()> onComplete = {});

    bool init() override;
    void setDetail(float freeHeight, Vec2 origin) override;
    void menuAfterTouch(Button* button) override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

private:
    void stackPanels(ScrollArea& scroll);

    /// From the top: the free draws, the pet draws and the item draws.
    std::array<Widget*, 3> panels_{};
};
