/*
 * Finds the fight in an envelope by testing the reply fields in a fixed order and keeping the
 * first one present, with its fight type. The later fields are still checked, since a refusal in
 * one of them discards the fight already found.
 */
#include "model/FightReply.h"

#include "pb/client.pb.h"

std::optional<FightReply> FightReply::in(const clientpackage::clientall& envelope)
{
    std::optional<FightReply> first;
    bool refused = false;
    const auto look = [&](bool present, const auto& reply, TableKinds::E_Data_FightType kind) {
        if (!present)
            return;
        // A missing result code counts as a refusal, as does any code but 0. Once set, the flag
        // stays set.
        refused |= !reply.has_isok() || reply.isok() != 0;
        if (!first)
            first = {&reply.fightinfos(), kind};
    };
    look(envelope.has_ret_raid_fight(), envelope.ret_raid_fight(), TableKinds::FightStory);
    look(envelope.has_ret_mapraid_fight(), envelope.ret_mapraid_fight(), TableKinds::FightMapRaid);
    look(envelope.has_ret_guide_fight(), envelope.ret_guide_fight(), TableKinds::FightStory);
    look(envelope.has_ret_jjc_challenge(), envelope.ret_jjc_challenge(), TableKinds::FightArena);
    look(envelope.has_ret_dailyraid_fight(), envelope.ret_dailyraid_fight(), TableKinds::FightDailyRaid);
    look(envelope.has_ret_rift_fight(), envelope.ret_rift_fight(), TableKinds::FightRift);
    look(envelope.has_ret_friend_pk(), envelope.ret_friend_pk(), TableKinds::FightFriendDuel);
    look(envelope.has_ret_active_fight(), envelope.ret_active_fight(), TableKinds::FightTower);
    return refused ? std::nullopt : first;
}
