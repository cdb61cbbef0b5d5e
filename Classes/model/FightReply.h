#pragma once

#include "core/tables/TableKinds.h"
#include "pb/Forward.h"

#include <optional>

/// The fight in a reply, whichever of the eight fight requests it answers.
struct FightReply {
    /// Points into the envelope.
    const clientpackage::fightinfo* record = nullptr;
    TableKinds::E_Data_FightType type = TableKinds::FightStory;

    /// Nothing when the envelope holds no fight reply, or any that is a refusal.
    static std::optional<FightReply> in(const clientpackage::clientall& envelope);
};
