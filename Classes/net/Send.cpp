/*
 * Checks that an envelope has its required fields, serialises it and hands the bytes to GameMsg
 * with a callback that passes the reply on.
 */
#include "net/Send.h"

#include "engine/base/Log.h"
#include "net/GameMsg.h"
#include "pb/client.pb.h"

bool send(int type, const clientpackage::clientall& envelope, ReplyHandler onReply, SendMode mode)
{
    if (!envelope.IsInitialized()) {
        engine::log("request {} not sent: it lacks {}", type, envelope.InitializationErrorString());
        return false;
    }

    std::string payload;
    if (!envelope.SerializeToString(&payload))
        return false;

    GameMsg::Callback callback;
    // An empty handler is not wrapped, since calling it would throw bad_function_call.
    if (onReply)
        callback = [onReply = std::move(onReply)](int, clientpackage::clientall* reply) { onReply(*reply); };
    return GameMsg::getInstance()->sendMsg(type, payload, std::move(callback), mode);
}
