#pragma once

#include "pb/Forward.h"

namespace engine {
class Clock;
}

namespace devserver {

/// Adds those of the nine server-managed settings whose version differs from the client's. They are the packaged
/// tables and texts with the dates of Schedule.h, and a version is a digest of its texts.
void fillChangedSettings(clientpackage::self_client_setting& out,
                         const clientpackage::_req_entergame__client_setting_ver& held, const engine::Clock& clock);

} // namespace devserver
