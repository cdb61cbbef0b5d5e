#pragma once

#include "pb/Forward.h"

#include <memory>

// A push that waits for the main scene to show it.
struct UserPushInfo {
    enum Kind {
        kLevelUp = 0,
        kNotice = 2,
        kLoginAward = 3,
        kCompletedRaid = 4,
    };

    std::shared_ptr<const clientpackage::clientall> msg; // a copy of the whole envelope
    int kind = kLevelUp;
    int order = 0; // the lowest is shown first
};
