#pragma once

/// A skill's `type`: how the client stages it.
enum SkillType {
    SkillStrike = 1,
    SkillThrow = 2,
    SkillChargedCast = 3,
    SkillBigCast = 4,
    SkillChargedDash = 5,
    SkillBigDash = 6,
    SkillLeader = 7,
    SkillPassive = 8,
    SkillCast = 9,
    SkillChargedThrow = 10,
};

/// A skill's `range`: whom it reaches.
enum SkillRange {
    RangeAllFoes,
    RangeOneFoe,
    RangeFrontRow,
    RangeBackRow,
    RangeColumn,
    RangeSelf,
    RangeWeakestAlly,
    RangeTeam,
    RangeKin, // allies of the skill's element
};
