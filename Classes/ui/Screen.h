#pragma once

// What the source file of a screen needs; see docs/screens.md. Not for headers.

#include "core/GameStr.h"
#include "core/GameSys.h"
#include "engine/action/Actions.h"
#include "engine/base/Format.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Widgets.h"
#include "model/GameUser.h"
#include "net/Send.h"
#include "pb/Envelope.h"
#include "pb/client.pb.h"
#include "ui/Fill.h"
#include "ui/GameDlg.h"
#include "ui/Prompts.h"
#include "ui/ScreenLinks.h"

using clientpackage::clientall;
