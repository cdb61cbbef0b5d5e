#pragma once

#include "tools/pack/check/Checker.h"

namespace pack {

/// Every picture, inner animation and inner movement that a skeletal animation names must exist.
void checkBones(Checker& checker);

} // namespace pack
