/*
 * Installs two callbacks that look GameUser up at each call, so neither keeps a pointer to an
 * instance that returnToLogin() destroys.
 */
#include "app/ModelWiring.h"

#include "model/GameUser.h"
#include "net/GameMsg.h"

void connectModel()
{
    GameMsg::getInstance()->hooks.applyPayload = [](const std::string& payload, clientpackage::clientall& envelope) {
        GameUser::getInstance()->recvMsg(payload, &envelope);
    };
    GameData::setProgressSource([](bool elite) {
        const GameUser& user = *GameUser::getInstance();
        return elite ? user.last_highraid_id : user.last_raid_level.ID;
    });
}
