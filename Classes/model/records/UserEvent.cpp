/*
 * Tells whether an award was taken and finds the progress block for the record's type.
 */
#include "model/records/UserEvent.h"

#include "model/Helpers.h"

bool UserEvent::Progress::isTaken(int awardIndex) const
{
    return model::contains(taken, awardIndex);
}

UserEvent::Progress& UserEvent::block()
{
    // Stays the result for an unknown type, because visit then calls nothing.
    Progress* found = &leiDeng;
    visit(type, [&](Progress& block) { found = &block; });
    return *found;
}
