#pragma once

// What the source file of every feature needs. It brings the protocol's header along, so no header includes it.
#include "devserver/Features.h"
#include "devserver/Rules.h"
#include "devserver/world/Schedule.h"
#include "devserver/world/Sections.h"
#include "pb/client.pb.h"

namespace devserver {

using clientpackage::clientall;

} // namespace devserver
