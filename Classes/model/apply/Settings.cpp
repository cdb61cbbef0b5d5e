/*
 * Turns the server's setting message into files on disk, section by section. Each section that was
 * sent reaches store, which writes its texts through GameSave and notes the section's version in
 * GameData::settingVersion; the callers above it only choose file names and folders. After the
 * last section applySettings makes one createjson call for the version file and one setLocaJson
 * call, so the tables are reloaded once and not per file.
 */
#include "core/GameData.h"
#include "core/GameSave.h"
#include "core/GameSys.h"
#include "model/apply/Rules.h"
#include "pb/client.pb.h"

#include <fmt/format.h>

using namespace clientpackage;

namespace model {
namespace {

constexpr const char* kTableFolder = "data/";

// One text of a setting and the file that it becomes.
struct SettingFile {
    std::string name;
    bool present;
    // Refers to the string inside the message without copying it, so a SettingFile must not
    // outlive that message.
    const std::string& text;
};

// The version is recorded only when every text was written, so that the server sends the setting again otherwise.
void store(GameData::Setting setting, int version, const std::string& folder, std::initializer_list<SettingFile> files)
{
    bool written = true;
    // A failed write does not end the loop, because &= still evaluates the calls that follow. A
    // text that was not sent is passed over and is no failure. With three texts sent and the
    // second failing, the first and third are still written, yet the old version stays.
    for (const SettingFile& file : files)
        if (file.present)
            written &= GameSave::getInstance()->createMsgJson(file.name, file.text, folder);
    if (written)
        GameData::getInstance()->settingVersion[setting] = version;
}

// Stores a setting that has one text, if the server sent that setting.
template <class Message>
void storeSingle(GameData::Setting setting, const Message& message, const std::string& folder,
                 const std::string& fileName)
{
    // Settled at compile time: a message type with content() uses that field, and any other type
    // must offer single_setting() or the call does not compile.
    if constexpr (requires { message.content(); }) {
        if (message.has_content())
            store(setting, message.version(), folder, {{fileName, true, message.content()}});
    } else if (message.has_single_setting()) {
        store(setting, message.version(), folder, {{fileName, true, message.single_setting()}});
    }
}

void storeOfferEvents(const self_client_setting__youhuihuodong_setting& e)
{
    store(GameData::SettingOfferEvents, e.version(), kTableFolder,
          {
              {"ZH_time.json", e.has_zhaohuanlibao_single_1(), e.zhaohuanlibao_single_1()},
              {"Event_ZH.json", e.has_zhaohuanlibao_single_2(), e.zhaohuanlibao_single_2()},
              {"MS_time.json", e.has_chongwumiaosha_single_1(), e.chongwumiaosha_single_1()},
              {"Event_MS.json", e.has_chongwumiaosha_single_2(), e.chongwumiaosha_single_2()},
              {"LC_time.json", e.has_leichonglibao_single_1(), e.leichonglibao_single_1()},
              {"Event_LC.json", e.has_leichonglibao_single_2(), e.leichonglibao_single_2()},
              {"LD_time.json", e.has_leidenglibao_single_1(), e.leidenglibao_single_1()},
              {"Event_LD.json", e.has_leidenglibao_single_2(), e.leidenglibao_single_2()},
              {"Event_VIP.json", e.has_viplibao_single(), e.viplibao_single()},
              {"RC_time.json", e.has_chargegift_single_1(), e.chargegift_single_1()},
              {"Event_RC.json", e.has_chargegift_single_2(), e.chargegift_single_2()},
              {"Event_CZ.json", e.has_ticket_level_up_single(), e.ticket_level_up_single()},
              {"Buy_time.json", e.has_vip_shop_single_1(), e.vip_shop_single_1()},
              {"Event_Buy.json", e.has_vip_shop_single_2(), e.vip_shop_single_2()},
          });
}

} // namespace

void applySettings(const self_client_setting& settings)
{
    // An absent section reads as a default message of zero bytes, so nothing is written or
    // reloaded for it.
    if (settings.ByteSizeLong() == 0)
        return;

    const std::string textFolder = GameSys::getStringResDir("");
    // tm_mon counts from 0: in March it is 2, which gives Daily_check_03.json.
    const std::string calendar = fmt::format("Daily_check_{:02}.json", GameData::getCurTime(0).tm_mon + 1);

    storeSingle(GameData::SettingLoginGifts, settings.xingshouwuri_setting(), kTableFolder,
                "New_player_login_reward.json");
    storeSingle(GameData::SettingFirstRecharge, settings.shouchong_setting(), kTableFolder, "First_Recharge.json");
    // storeOfferEvents does not test for the section itself. Called for an absent one, it would
    // write no file and still record the default version.
    if (settings.has_youhuihuodong_setting())
        storeOfferEvents(settings.youhuihuodong_setting());
    storeSingle(GameData::SettingSignIn, settings.qiandao_setting(), kTableFolder, calendar);
    storeSingle(GameData::SettingHonourShop, settings.jjcshop_setting(), kTableFolder, "PVP_shop.json");
    storeSingle(GameData::SettingSeasonAwards, settings.jjcsaijiaward_setting(), kTableFolder, "Rank_reward.json");
    storeSingle(GameData::SettingNotice, settings.gundongtiao_setting(), textFolder, "g_text.json");
    storeSingle(GameData::SettingTower, settings.shenmozhita_setting(), kTableFolder, "Rift_town.json");
    storeSingle(GameData::SettingEventTexts, settings.huodong_setting(), textFolder, "huodong_text.json");

    GameSave::getInstance()->createjson(GameSave::kVersionFile);
    GameData::getInstance()->setLocaJson();
}

} // namespace model
