#pragma once

namespace devserver {

/// Something that happened to a player. The feature in which it happens announces it, and missions, achievements,
/// limited-time events and guides listen, so that no feature has to know another.
struct GameEvent {
    enum Kind {
        // The core announces these.
        RoleCreated,
        NewDay,       ///< after `today` was reset
        EnteringGame, ///< before the snapshot is taken; nothing is pushed yet
        LoginDay,     ///< likewise, on a day's first entry; subject: the days entered so far
        EnteredGame,  ///< after the snapshot was sent
        LevelReached, ///< subject: the level
        PetGained,    ///< subject: the kind
        GoldSpent,
        DiamondsSpent,
        StaminaSpent,

        // Pets. Subject: the pet's inner id.
        PetHatched,
        PetFed,
        PetStrengthened,
        PetEvolved,
        QualityRaised,
        BrokeThrough,
        TeamChanged,
        EggsDrawn, ///< subject: the request's lottery_type

        // Fights and sweeps. Subject: the level's or raid's id.
        StageWon,
        EliteStageWon,
        DailyRaidWon,
        RiftWon,
        TowerWon,
        MapRaidWon,
        ArenaFought,
        ArenaWon,

        CellVisited,
        Harvested,

        Compounded,
        BadgeRaised,

        FriendMade,
        StaminaSent,
        ProfileChanged,

        GoldBought,
        StaminaBought,
        Recharged, ///< count: the diamonds bought, without any bonus
    };

    Kind kind;
    /// How often, or how much.
    int count = 1;
    int subject = 0;
};

} // namespace devserver
