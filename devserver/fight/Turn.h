#pragma once

#include "devserver/fight/Recorder.h"

namespace devserver {

/// One side's half of a round: its actions, then the effects of its states. Pets that fall are left for the caller to
/// announce together, so that the client plays the actions overlapping.
class Turn {
public:
    Turn(Party& allies, Party& foes, Dice& dice, Recorder& recorder)
        : allies_(allies), foes_(foes), dice_(dice), recorder_(recorder)
    {
    }

    /// Every living pet acts once, for as long as a foe stands.
    void act();
    /// Deals damage and healing over time, and ends the states that have run out.
    void tickStates();

private:
    struct Plan {
        Combatant* actor;
        Move move;
        /// Null for a pet that does nothing.
        const Skill* skill;
    };

    static Plan plan(Combatant& actor);
    void perform(const Plan& plan);
    std::vector<Impact> impactsOf(const Skill& skill, Combatant& actor);
    Impact harm(const Skill& skill, const Combatant& actor, Combatant& target);
    Impact shareCharge(const Skill& skill, Combatant& actor, const std::vector<Combatant*>& targets);

    Party& allies_;
    Party& foes_;
    Dice& dice_;
    Recorder& recorder_;
    /// One entry for each point of charge that is still to arrive.
    std::vector<Combatant*> chargeGifts_;
};

} // namespace devserver
