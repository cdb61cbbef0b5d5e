/*
 * Assembles the full `self_info` message of one player by passing each of its sub-messages to a
 * `fill` overload. The type of the sub-message picks the overload, so this function holds no
 * section logic of its own; the reward and social sections, for instance, are filled in
 * Rewards.cpp and Social.cpp.
 */
#include "devserver/world/Sections.h"
#include "pb/client.pb.h"

namespace devserver {

void fill(clientpackage::self_info& out, Player player)
{
    // Calling `mutable_...` creates the sub-message, so a section is present even if its `fill`
    // adds nothing to it. A field added to `self_info` later still compiles without a line here,
    // but then stays unset.
    fill(*out.mutable_basic_info(), player);
    fill(*out.mutable_pet_info(), player);
    fill(*out.mutable_treasure_info(), player);
    fill(*out.mutable_live_info(), player);
    fill(*out.mutable_itempack_info(), player);
    fill(*out.mutable_chippack_info(), player);
    fill(*out.mutable_friend_list(), player);
    fill(*out.mutable_friend_require_list(), player);
    fill(*out.mutable_mapinfo(), player);
    fill(*out.mutable_dailymissioni_info(), player);
    fill(*out.mutable_mail_info(), player);
    fill(*out.mutable_raidprogress_info(), player);
    fill(*out.mutable_newerguide_info(), player);
    fill(*out.mutable_achive_info(), player);
    fill(*out.mutable_sendedlp_friend_list(), player);
    fill(*out.mutable_recvlp_friend_list(), player);
    fill(*out.mutable_signin_info(), player);
    fill(*out.mutable_getlp_info(), player);
    fill(*out.mutable_payment_info(), player);
    fill(*out.mutable_petchart_info(), player);
    fill(*out.mutable_jjc_info(), player);
    fill(*out.mutable_rift_info(), player);
    fill(*out.mutable_dailyraid_info(), player);
    fill(*out.mutable_lottery_free_info(), player);
    fill(*out.mutable_mooncard_info(), player);
    fill(*out.mutable_piecepack_info(), player);
    fill(*out.mutable_gameshop_info(), player);
    fill(*out.mutable_activefight_iinfo(), player);
    fill(*out.mutable_onlineevent_info(), player);
    fill(*out.mutable_rmbshop_info(), player);
    fill(*out.mutable_badgepack_info(), player);
    fill(*out.mutable_badgeequipment_info(), player);
}

} // namespace devserver
