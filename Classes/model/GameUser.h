#pragma once

#include "core/GameData.h"
#include "core/GameMapDelegate.h"
#include "model/Records.h"
#include "model/records/Listings.h"
#include "model/records/Messages.h"
#include "model/records/Stacks.h"
#include "model/records/UserEvent.h"
#include "model/records/UserMapGrid.h"
#include "model/records/UserPet.h"
#include "model/records/UserPlayer.h"
#include "model/records/UserPushInfo.h"
#include "pb/Forward.h"

#include <array>
#include <ctime>
#include <map>
#include <optional>
#include <string>
#include <vector>

class TDCCAccount;

// The client's mirror of the account. Every incoming message is applied to it before any screen
// sees the message, and its clock counts down what the server last sent. Each section below is
// implemented in the file that its heading names. Operations that take a list replace its content.
class GameUser {
public:
    using Place = GameMapDelegate::S_Map_Place;

    // ---- Lifecycle, clock and pushes (GameUser.cpp, apply/Messages.cpp)

    static GameUser* getInstance();
    // The model if there is one. Unlike getInstance it never makes a new one.
    static GameUser* current();
    static void destroyInstance();

    GameUser(const GameUser&) = delete;
    GameUser& operator=(const GameUser&) = delete;

    // Counts the timers down and sends the heartbeat; runs every frame.
    void running(float dt);
    // Parses a frame's payload into `message` and applies whatever could be read.
    void recvMsg(const std::string& payload, clientpackage::clientall* message);
    // Removes and returns the push to show next; none while a guide runs.
    std::optional<UserPushInfo> takePush();

    std::vector<UserPushInfo> push_list;
    std::string announce_text;
    bool select_full = false; // an icon grid has refused a ninth pick; any message clears it

    // ---- Account

    // What the player had before the last level-up.
    struct LevelUpBefore {
        int level = 0; // also set on entering the game
        int live_point = 0;
        int live_point_max = 0;
        int level_at_push = 0; // like `level`, but left alone on entering the game
    };

    static inline std::string login_server_name;
    static inline std::string TalkingOrderId; // of the charge in progress
    static inline TDCCAccount* mTDGAaccount = nullptr;

    PlayerPtr self_player; // null until the login or role-creation reply
    std::string account_name;
    int user_id = 0;
    int player_exp = 0;
    int money = 0;
    int diamond = 0;
    int buy_money_times = 0;
    int live_point = 150;
    int live_point_max = 150;
    int buy_lp_times = 0;
    float live_point_timer = 0; // seconds to the next stamina point
    std::time_t last_getlp_time = 0;
    LevelUpBefore levelup_before;
    bool first_charge_open = false;
    bool first_charge_award_pushed = false;
    bool mooncard_can_get = false;
    int mooncard_left_days = 0;
    int signed_days = 0;
    bool can_sign_today = false;
    float lottery_money_timer = 0; // seconds to the next free draw; 0 while it is open
    float lottery_diamond_timer = 0;
    std::map<int, int> rmbshop_times; // purchases by recharge-shop entry

    // ---- Pets (Pets.cpp)

    // The lists of getPetList.
    enum PetFamily {
        kPetsAll = 0,
        kPetsForTeam = 1, // all; the second flag keeps those in the team or gathering
        kPetsWithEvolution = 2,
        kPetsExpendable = 3, // not locked, not gathering, not in the team
        kPetsAtHome = 4,
        kPetsWithPlaceholder = 5,
        kPetsWithQuality = 10,
        kPetsWithBreakThrough = 12,
    };

    enum Upgrade {
        kEvolution = 1,
        kBreakThrough = 2,
    };

    // A pet's values from before an upgrade; the presentation counts up from them.
    struct PetSnapshot {
        int level = 0;
        int max_hp = 0;
        int atk = 0;
        int def = 0;
    };

    // A pet already held is returned as it is, an unknown kind gives null, and a negative inner id
    // stands for the next free one.
    PetPtr addPet(int kind, int innerId, int level, int exp);
    PetPtr addPet(const std::string& pid, int innerId, int level, int exp);
    // Gets or adds the pet, then refreshes it from the detail.
    PetPtr addPet(int kind, const clientpackage::single_pet_detail& detail, int innerId, int level, int exp);
    PetPtr addPet(const clientpackage::single_self_pet_detail& pet);
    PetPtr addChartPet(int number, int kind, int quality);
    PetPtr getPetData(int innerId) const;
    PetPtr getChartPetData(int number) const;
    int getPetNum(int kind) const;
    void usePetList(int innerId);
    // Drops the pets, except those of the team.
    void usePetList(const std::vector<PetPtr>& used);
    bool teamPetList(const PetPtr& pet) const;
    // With `second`, the upgrade families keep only the pets that cannot take the upgrade now.
    void getPetList(std::vector<PetPtr>& list, int family, bool second = false) const;
    // The handbook entries numbered `from` to `to` (all when from >= to), and the known ones among them.
    void getPagePetList(std::vector<PetPtr>& all, std::vector<PetPtr>& owned, int from, int to, int sel = 0,
                        bool = false);
    // Appends display pets for the map raids that may appear on a day of the month.
    void getmaybeShowPetList(std::vector<PetPtr>& list, int day) const;
    // A kind's bond skills, active where a partner is in the team.
    void getYokeList(std::vector<GameData::S_DataSkill>& list, int kind) const;
    // Enters a kind in the handbook; true when the player has never had it before.
    bool discoverPet(int kind);
    void takePetSnapshot(const UserPet& pet);

    bool getPetEvolvable(int upgrade) const;
    bool getPetQuality() const { return has_quality_pet; }
    void setopen_evolution_timeer(bool recount) { open_evolution_timeer = recount; }
    bool getopen_evolution_timeer() const { return open_evolution_timeer; }

    std::map<int, PetPtr> pets;       // by inner id
    std::map<int, PetPtr> chart_pets; // by handbook number
    std::vector<PetPtr> backpack_pets;
    std::map<int, int> petchart_states; // the kinds the player has had, with their read flag
    PetSnapshot pet_snapshot;
    bool has_evolvable_pet = false;
    bool has_breakthrough_pet = false;
    bool has_quality_pet = false;
    bool open_evolution_timeer = false; // the pets' red dot needs a recount

    // ---- Bag (Bag.cpp). The stores are indexed by id; an id outside a store gives null.

    ItemPtr getItemData(int id) const;
    SoulPtr getSoulData(int id) const;
    PiecePtr getPieceData(int id) const;
    BadgePtr getBadgeData(int id) const;
    // These copies keep the empty slots.
    void getItemList(std::vector<ItemPtr>& list) const { list = items; }
    void getSoulList(std::vector<SoulPtr>& list) const { list = souls; }
    void getPieceList(std::vector<PiecePtr>& list) const { list = pieces; }
    void getBadgeList(std::vector<BadgePtr>& all, std::vector<BadgePtr>& missing) const;
    // The count held of an item.
    int getFeedNum(int id) const;
    ItemPtr addItem(int id, int n);
    SoulPtr addSoul(int id, int n);
    PiecePtr addPiece(int id, int n);
    BadgePtr addBadge(int id, int level, int n);
    // These empty the stack's slot.
    void useItem(const ItemPtr& item);
    void useSoul(const SoulPtr& soul);
    void usePiece(const PiecePtr& piece);

    std::vector<ItemPtr> items;
    std::vector<SoulPtr> souls;
    std::vector<PiecePtr> pieces;
    std::vector<BadgePtr> badges; // every badge has a record, owned or not

    // ---- Players and friends (Players.cpp). The add operations leave the player's own record as it is.

    PlayerPtr addPlayer(int id, const std::string& name, int sex, int level, int icon, int vip, bool roaming);
    PlayerPtr addAssistPlayer(int id, const std::string& name, int sex, int level, int icon, int vip, bool roaming);
    // A visitor who is not known yet is listed but not entered in `players`.
    PlayerPtr addVisitor(int id, const std::string& name, int sex, int level, const std::string& intro, int vip);
    void refreshself_info(const std::string& name, int sex, int level, int icon);
    PlayerPtr getPlayerData(int id) const;
    // The friends, or with false those who have asked to be one.
    void getFriendList(std::vector<PlayerPtr>& list, bool friends) const;
    // The friends who may still be given stamina today.
    void getSendLPlist(std::vector<PlayerPtr>& list) const;
    // The friends whose stamina gift waits.
    void getRecvLPlist(std::vector<PlayerPtr>& list) const;
    void getPlayerAssistList(std::vector<PlayerPtr>& list) const { list = assist_players; }
    void getVisitors(std::vector<PlayerPtr>& list) const { list = visitors; }
    void destroyVisitors() { visitors.clear(); }

    std::map<int, PlayerPtr> players;
    std::vector<PlayerPtr> visitors;
    std::vector<PlayerPtr> assist_players;
    int friend_require_count = 0;
    int recv_lp_count = 0;
    int friend_added = 0; // 1 after a request of the player's was accepted
    int max_friend_num = 0;
    std::vector<int> sended_lp_ids;
    std::vector<int> recv_lp_ids;
    /// Players whose friend row shows the "new" mark once: those who asked to be friends, by their push, and those
    /// whose request the player accepted.
    std::vector<int> friend_require_ids;

    // ---- Chat and mail (Mailbox.cpp)

    // Null for a channel that does not exist.
    ChatPtr addChat(int sender, int channel, const std::string& text);
    void getChatList(std::vector<ChatPtr>& list, int channel) const;
    FriendChatPtr addFriendChat(int friendId, const std::string& text, bool own);
    void getFriendChatList(std::vector<FriendChatPtr>& list, int friendId) const;
    // Both forms update a known mail in place.
    MailPtr addMail(int id, int type, const std::string& title, const std::string& sender, bool read, int sendTime,
                    int endTime);
    MailPtr addMail(int id, int type, const std::string& title, const std::string& content, const std::string& sender,
                    bool read, int sendTime, int endTime, MailAttachments attachments);
    MailPtr getMailData(int id) const;
    void getMailList(std::vector<MailPtr>& list) const;
    void popMail(int id) { mails.erase(id); }
    // The mails that have an award.
    std::vector<int> getAllMailID() const;

    std::array<std::vector<ChatPtr>, UserChat::kChannels> chat_lists;
    std::array<std::vector<ChatPtr>, UserChat::kChannels> new_chat_lists; // not shown yet
    std::map<int, std::vector<FriendChatPtr>> friend_chats;
    std::map<int, std::vector<FriendChatPtr>> new_friend_chats; // an entry per friend with unread lines
    std::map<int, MailPtr> mails;
    bool has_new_mail = false;

    // ---- Arena and game store (Arena.cpp)

    JJCPtr addrank(int rank, int playerId, const std::string& name, int icon, int level);
    JJCPtr addchallenge(int rank, int playerId, const std::string& name, int icon, int level);
    void getjjcList(std::vector<JJCPtr>& list) const;
    void getchallenge(std::vector<JJCPtr>& list) const;
    void getStoreList(std::vector<StorePtr>& list) const { list = store_list; }

    int jjc_rank = 0;
    int jjc_honour = 0;
    int jjc_next_award_time = 0;
    int jjc_challenge_times = 0;
    std::time_t jjc_next_open_time = 0;
    float jjc_challenge_cd = 0; // seconds left; may end just below 0
    float jjc_open_countdown = 0;
    std::map<int, JJCPtr> jjc_ranks;
    std::map<int, JJCPtr> jjc_challenges;
    float gameshop_refresh_timer = 0; // seconds left; may end just below 0
    int gameshop_refreshed_times = 0;
    std::vector<StorePtr> store_list;

    // ---- World map (MapCells.cpp, MapPlayers.cpp)

    using E_User_MapGridState = MapGridState;
    using enum MapGridState;

    // Tries that grow back by themselves.
    struct MapCounter {
        int times = 0;
        float timer = 0; // seconds to the next one
        int max = 0;
        int buy = 0; // purchases made
    };

    // One visit to a cell.
    struct map_visit_list {
        int visit_time = 0;
        PlayerPtr player;
        Place place;
    };

    MapGridPtr getMapGridData(const std::string& id) const;
    MapGridPtr getMapGridData(Place place) const;
    // Describes a cell and marks it visited; a cell that is gathering stays the player's own.
    MapGridPtr addMapGrid(const std::string& id, int landType, int mapType, int exploreIcon,
                          const std::string& exploreName);
    // Both are false for a cell that the model does not hold. Visiting a cell opens its neighbours.
    bool setMapGridState(const MapGridPtr& cell, E_User_MapGridState state);
    bool setMapGridFinishGather(const MapGridPtr& cell);
    // Whether a harvest is due somewhere.
    bool gatherState() const;
    void getOwnGridList(std::vector<MapGridPtr>& list) const;

    // Whoever stands at the place. While nobody else is known it puts the player there instead,
    // with the packaged characters around.
    PlayerPtr getPlayerData(Place place);
    // The players to show in a window of the map. With `roam`, asks for more while cells are free.
    void getPlayerListByArea(std::vector<PlayerPtr>& list, Place centre, bool roam, Place size);

    Place self_place{0.0, 0.0};
    bool place_fixed = false;
    MapCounter visit_times;
    MapCounter gather_times;
    std::map<std::string, MapGridPtr> map_grids;
    std::map<std::string, PlayerPtr> map_players;                       // who is shown on a cell
    std::map<std::string, std::vector<map_visit_list>> map_visit_lists; // by cell, latest first
    std::map<int, PlayerPtr> roam_players;
    std::vector<Place> free_places;    // for the roaming players that were asked for
    std::vector<PlayerPtr> playerList; // the packaged characters, read on first use
    bool roam_request_pending = false;
    bool roam_players_arrived = false; // the map view clears it
    float roam_retry_timer = 0;        // seconds until an answer that brought nobody may be asked for again

    // ---- Progress (Progress.cpp)

    struct S_User_StgState {
        const GameData::S_Data_Stage* row = nullptr;
        int state = 0;
        int progress = 0;
    };

    struct S_User_LvState {
        const GameData::S_Data_Level* row = nullptr;
        int state = 0;
    };

    struct S_User_AchiveState {
        const GameData::S_Data_Achive* row = nullptr;
        bool completed = false;
        bool award_taken = false;
        int progress = 0;
    };

    struct S_User_MissionState {
        // The model holds missions only; the missions view lists the other two among them.
        enum Kind {
            kMission = 0,
            kFreeStamina = 1,
            kMonthCard = 2,
        };

        const GameData::S_Data_Mission* row = nullptr;
        bool completed = false;
        bool award_taken = false;
        int progress = 0;
        int kind = kMission;
    };

    // Today's tries at a daily raid, a rift or the tower.
    struct S_User_DayLevel {
        int id = 0;
        int times = 0; // tries left
        int buy_times = 0;
    };

    // Today's fights at a limited story level.
    struct S_User_SpecialRaidInfo {
        int raid_id = 0;
        int fight_times = 0; // fights used
        int buy_times = 0;
    };

    void getDailyRaidinfo();
    S_User_DayLevel* getDailyLevelData(int id);
    S_User_DayLevel* getPagodaData(int id);
    S_User_DayLevel* getRiftData(int id);
    int getDayLeveltimes(int id);
    void getlevelList(std::map<int, S_User_DayLevel>& list) const { list = daily_raids; }
    void addDayLeveltimes(int id, int n);
    void addPagodaTimes(int id, int n);
    void addPagodaBuyTimes(int id, int n);
    void addRiftTimes(int id, int n);
    void addRiftBuyTimes(int id, int n);
    S_User_SpecialRaidInfo* getRaidInfo(int levelId);
    // Gives n fights back, so -1 uses one.
    S_User_SpecialRaidInfo* addRaidTimes(int levelId, int n);
    // Carries the experience over levels and returns what the level reached needs. The level
    // itself comes with the server's level-up push.
    int addExp(int exp);
    // Starts the carry-over afresh from the server's values.
    void resetExp(int level, int exp);

    static inline int count = 0; // the last cleared normal level as of entering the game

    std::vector<S_User_StgState> stage_states;
    std::vector<S_User_LvState> level_states;
    std::vector<S_User_AchiveState> achive_states; // id n is element n - 1
    std::vector<S_User_MissionState> mission_states;
    std::map<int, S_User_DayLevel> daily_raids;
    std::map<int, S_User_DayLevel> pagoda_raids;
    std::map<int, S_User_DayLevel> rift_raids;
    std::map<int, S_User_SpecialRaidInfo> special_raids;
    GameData::S_Data_Level cur_level{};       // of the last story fight started
    GameData::S_Data_Level last_raid_level{}; // the last cleared normal level
    int last_highraid_id = 0;                 // the last cleared elite level

    // ---- New-player guide (Progress.cpp)

    // The hand-shake between the guide and the screens.
    enum GuideWait {
        kGuideIdle = 0,
        kGuidePointing = 1,
        kGuideTapped = 2,
    };

    static constexpr int kGuideFinished = 0xFFFF;

    // A step never goes down and a finished guide stays finished. Neither tells the server.
    void finish_gs_step(int guide, int step);
    void finish_gs(int guide) { guide_steps[guide] = kGuideFinished; }
    // The recorded step; -1 for a guide that never started.
    int check_gs_step(int guide) const;
    // Lets a guide that points at a widget go on; called by whoever handles the tap.
    void guideTapped();

    std::map<int, int> guide_steps;
    bool guide_enabled = true;
    bool guide_running = false;
    int guide_wait = kGuideIdle;

    // ---- Fights (FightTeams.cpp)

    static constexpr float UserFightSpeed = 0.6f;
    static constexpr float UserFightSpeedUp = 0.5f;

    // Builds both sides from whichever fight reply the envelope carries; a refusal leaves them empty.
    void createFightTeam(const clientpackage::clientall* reply);
    // Without a fight, the own side is the player's team on its six sites.
    std::vector<PetPtr> getFightTeam(bool enemy) const;
    void destroyFightTeam();

    std::vector<PetPtr> fight_team;     // by site
    std::vector<PetPtr> enemy_team;     // six sites for each wave
    float fight_speed = UserFightSpeed; // every delay of the playback is a multiple of it
    bool fight_auto = false;
    int assist_player_id = -1;

    // ---- Red dots (Tips.cpp) and limited-time events (Events.cpp)

    // The numbers are those of the side menu's buttons.
    enum TipKind {
        kTipHome = 0, // recounts kTipGather
        kTipGather = 1,
        kTipPets = 2,
        kTipFreeDraw = 4,
        kTipMissions = 6,
        kTipFriends = 7,
    };

    void countTips(int kind);
    // Recounts and notes the count in `tip_seen`.
    void refreshTips(int kind);
    // Whether some pet can take the upgrade now; remembers the answer for getPetEvolvable.
    bool PetEvolvableList(int upgrade);
    // A copy of the event record for each bar of a kind's tab. Rows outside their period are
    // dropped from the model's record first.
    void getEventList(std::vector<EventPtr>& list, int kind);
    void countEventTips(int kind);

    std::map<int, int> tip_counts;
    std::map<int, int> tip_seen;
    std::map<int, int> event_tip_counts;
    EventPtr onlineevent_info; // null until the first event state arrives

private:
    GameUser();
    ~GameUser();

    void fillFromTables();
    void countDown(float dt);
    void showVisitors(std::vector<PlayerPtr>& list, Place centre, Place size);
    void showRoamingPlayers(std::vector<PlayerPtr>& list);
    void requestRoamingPlayers(const std::vector<PlayerPtr>& shown);

    static constexpr float kHeartbeatInterval = 10;
    static inline float heartbeat_timer = kHeartbeatInterval;

    float arena_open_accum = 0;
    // The level that `player_exp` counts towards. It does not follow level-up pushes, since one may
    // arrive before the experience that caused it.
    int expLevel_ = 1;
};
