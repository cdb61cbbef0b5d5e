#pragma once

#include "devserver/fight/Combatant.h"
#include "devserver/fight/Fight.h"

namespace devserver {

/// The numbers of the protocol's action types.
enum class Move { Normal, SmallSkill, BigSkill, Skip };

/// What an action or a state does to one pet. The client acts on every field that is sent, even at 0, so a value of 0
/// here is left out of the record.
struct Impact {
    const Combatant* target = nullptr;
    bool dodged = false;
    bool critical = false;
    /// Negative for healing.
    int damage = 0;
    int state = 0;
    /// The hit points that a change of the maximum is worth.
    int extraHp = 0;
};

/// Writes a fight record, one sub-message per step.
class Recorder {
public:
    /// Replaces the record by the setup's pets and background.
    Recorder(const FightSetup& setup, clientpackage::fightinfo& record);

    void fightStart();
    void waveStart(int wave);
    void roundStart(int round);
    void roll(const Roll& balls);
    void action(const Combatant& actor, Move move, const std::vector<Impact>& impacts);
    void state(const Impact& impact, bool ends);
    void loot(const Combatant& carrier, const Award& loot);
    void death(const Combatant& pet);
    void enemyTurn();
    void roundEnd(int round);
    void waveEnd(int wave);
    void fightEnd();

    void result(bool won, const Award& loot);

private:
    clientpackage::fightinfo& record_;
};

} // namespace devserver
