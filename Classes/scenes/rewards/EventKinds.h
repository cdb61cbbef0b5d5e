#pragma once

#include "model/records/UserEvent.h"

#include <array>

/// What the events dialog knows about one kind of event.
struct EventKindInfo {
    /// The protocol numbers the kinds differently from the tabs.
    int requestKind;
    const char* tabButton;
    const char* tabPicture;
    /// An id of "huodong_text"; null for the one kind without a header.
    const char* headerText;
    const char* rowLayout;
    const char* headerLayout;
    const char* analyticsItem;
    const char* ticketItem;
};

/// By `UserEvent::Kind`, which is also the order of the tabs.
inline constexpr std::array<EventKindInfo, UserEvent::kKindCount> kEventKinds{{
    {4, "menu_event_denglu", "huodong_view/page_denglu_", "LD", "denglu_tip02", "denglu_tip01", "Event_LeiDeng",
     "buy_ticket_LeiDeng"},
    {5, "menu_event_richang", "huodong_view/page_richong_", "RC", "leiji_tips02", "leiji_tip01", "Event_RiChong",
     "buy_ticket_RiChong"},
    {1, "menu_event_shouchong", "huodong_view/page_leichong_", "LC", "leiji_tips02", "leiji_tip01", "Event_LeiChong",
     "buy_ticket_LeiChong"},
    {0, "menu_event_zhaohuan", "huodong_view/page_zhaohuan_", "ZH", "zhaohuan_tip02", "zhaohuan_tip01",
     "Event_ZhaoHuan", "buy_ticket_ZhaoHuan"},
    {3, "menu_event_neicefanli", "huodong_view/page_chongwu_", "MS", "miaosha_tip02", "miaosha_tip01", "Event_MiaoSha",
     "buy_ticket_MiaoSha"},
    {2, "menu_event_viplibao", "huodong_view/page_vip_", nullptr, "vip_tip", nullptr, "Event_VIP", "buy_ticket_VIP"},
    {6, "menu_event_ticket", "huodong_view/page_jijin_", "CZ", "jijin_tip02", "jijin_tip01", "Event_LevelUp",
     "buy_ticket_LevelUp"},
    {7, "menu_event_vip_shop", "huodong_view/page_vip_shangdian_", "Buy", "VIPshangdian_tip02", "VIPshangdian_tip01",
     "Event_VIPShop", "buy_ticket_VIPShop"},
}};
