#pragma once

#include "net/SendMode.h"
#include "pb/Forward.h"

#include <functional>

/// Runs after the player model has applied the reply, and never after a time-out or a lost connection. The envelope
/// may lack the reply's own field; wire::succeeded in "pb/Envelope.h" tests for that and the result code at once.
using ReplyHandler = std::function<void(const clientpackage::clientall& reply)>;

/// Sends a request of a clientall::CLIENTTYPE. False when a required field is unset or no connection can be opened.
bool send(int type, const clientpackage::clientall& envelope, ReplyHandler onReply = nullptr,
          SendMode mode = SendMode::Overlay);
