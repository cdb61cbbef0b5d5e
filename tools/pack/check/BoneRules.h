#pragma once

#include "tools/pack/check/Checker.h"

namespace pack {

/// Every picture, inner animation and inner movement that a skeletal animation names must exist,
/// and a pet must have all of a fighter's movements.
void checkBones(Checker& checker);

} // namespace pack
