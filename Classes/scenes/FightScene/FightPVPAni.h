#pragma once

#include "engine/ui/Widget.h"

/// The versus sequence that opens a fight between two players. It removes itself at its end, which lets the playback
/// start.
class FightPVPAni : public engine::Widget {
public:
    static FightPVPAni* create() { return engine::create<FightPVPAni>(); }

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

private:
    enum class Phase { Opening, Names, Closing };

    void show();
    void showNames();
    void close();
    void playPart(const char* movement, int zOrder, int tag);
    bool isPlaying(int tag) const;
    void hidePart(int tag);

    Phase phase_ = Phase::Opening;
};
