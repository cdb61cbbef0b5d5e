/*
 * Builds the nine settings that the server manages from packaged JSON, and leaves in the message
 * only those that the client does not hold yet. Tables with dates pass through redated, which
 * rewrites the date columns from the clock, while the others are sent as packaged. All settings
 * are filled first; then each is stamped with a digest of its content and cleared if the client
 * names the same version. Since the dates are part of the content, a new period also gives a new
 * version.
 */
#include "devserver/world/ManagedSettings.h"

#include "devserver/world/Schedule.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "pb/client.pb.h"

#include <fmt/format.h>

#include <array>
#include <climits>

namespace devserver {
namespace {

/// The keys under which a table writes a year, month, day and hour.
using DateKeys = std::array<std::string_view, 4>;
using PeriodOfRow = std::function<Period(engine::Json row)>;

// A resource that cannot be read becomes an empty JSON list, so the setting still holds text that
// parses.
std::string packaged(const std::string& path)
{
    return engine::files::readResource(path).value_or("[]");
}

void putDate(std::map<std::string_view, std::string>& row, const DateKeys& keys, const std::tm& date)
{
    // A tm counts years from 1900 and months from 0, so tm_year 130 with tm_mon 0 is written as
    // 2030 and 1. The order must match that of DateKeys; minutes are dropped.
    const int values[] = {date.tm_year + 1900, date.tm_mon + 1, date.tm_mday, date.tm_hour};
    for (std::size_t index = 0; index < keys.size(); ++index)
        row[keys[index]] = std::to_string(values[index]);
}

// Copies a table of JSON objects, replacing or adding the begin and end columns of each row. The
// other values are carried over as their JSON text, so their types stay as they were. A table
// without rows gives "[]".
std::string redated(const std::string& path, const DateKeys& begin, const DateKeys& end, const engine::Clock& clock,
                    const PeriodOfRow& periodOf)
{
    const engine::JsonDocument table(packaged(path));
    std::vector<std::string> rows;
    for (const engine::Json row : table.root().elements()) {
        // The keys are views, so the document above and the key lists have to outlive this map.
        // Being sorted, it writes the columns in the order of their names, which keeps the text
        // the same from one call to the next and with it the digest.
        std::map<std::string_view, std::string> values;
        for (const auto& [key, value] : row.members())
            values[key] = value.dump();
        // This comes after the copying, so that the computed dates win over the packaged ones.
        // periodOf is asked twice for a row and must give the same period both times.
        putDate(values, begin, clock.localTime(periodOf(row).begin));
        putDate(values, end, clock.localTime(periodOf(row).end));

        std::vector<std::string> members;
        members.reserve(values.size());
        for (const auto& [key, value] : values)
            members.push_back(engine::jsonQuoted(key) + ":" + value);
        // The doubled braces are literal ones to fmt, and the inner pair takes the joined members.
        rows.push_back(fmt::format("{{{}}}", fmt::join(members, ",")));
    }
    return fmt::format("[{}]", fmt::join(rows, ","));
}

// The events start again every month, and the client learns of their rows only when it logs in. So the rows that a
// login brings stay open through the next month too, and a player who plays on over the turn of the month finds the
// new month's events when the countdown runs out; the progress is reset by the month.
std::string eventTimes(const std::string& path, const engine::Clock& clock)
{
    return redated(path, {"begin_year", "begin_month", "begin_day", "begin_time"},
                   {"end_year", "end_month", "end_day", "end_time"}, clock,
                   [&](engine::Json) { return thisMonthAndNext(clock); });
}

// Here the period depends on the row: its Layer_1 value is handed to towerPeriod. The key names
// are spelled as the table spells them.
std::string towers(const engine::Clock& clock)
{
    return redated("data/Rift_town.json", {"op_year", "op_month", "op_day", "op_hous"},
                   {"ed_year", "ed_month", "ed_day", "ed_hous"}, clock,
                   [&](engine::Json row) { return towerPeriod(clock, row["Layer_1"].asInt()); });
}

std::string calendar(int month)
{
    // Month 4 reads Daily_check_04.json. A month without a calendar of its own borrows that one.
    const std::string path = fmt::format("data/Daily_check_{:02}.json", month);
    return packaged(engine::files::exists(path) ? path : "data/Daily_check_04.json");
}

// All of these share one setting and so one version: a change in a single table, or the turn of
// the month in the dates, sends the whole group again. Where a text comes in two parts, the first
// holds the times and the second the rows on offer.
void fillEvents(clientpackage::self_client_setting__youhuihuodong_setting& out, const engine::Clock& clock)
{
    out.set_zhaohuanlibao_single_1(eventTimes("data/ZH_time.json", clock));
    out.set_zhaohuanlibao_single_2(packaged("data/Event_ZH.json"));
    out.set_chongwumiaosha_single_1(eventTimes("data/MS_time.json", clock));
    out.set_chongwumiaosha_single_2(packaged("data/Event_MS.json"));
    out.set_leichonglibao_single_1(eventTimes("data/LC_time.json", clock));
    out.set_leichonglibao_single_2(packaged("data/Event_LC.json"));
    out.set_leidenglibao_single_1(eventTimes("data/LD_time.json", clock));
    out.set_leidenglibao_single_2(packaged("data/Event_LD.json"));
    out.set_viplibao_single(packaged("data/Event_VIP.json"));
    out.set_chargegift_single_1(eventTimes("data/RC_time.json", clock));
    out.set_chargegift_single_2(packaged("data/Event_RC.json"));
    out.set_ticket_level_up_single(packaged("data/Event_CZ.json"));
    out.set_vip_shop_single_1(eventTimes("data/Buy_time.json", clock));
    out.set_vip_shop_single_2(packaged("data/Event_Buy.json"));
}

/// Gives the setting its version, which is never 0, and answers whether the client holds that one.
bool stampAndCompare(auto& setting, int heldVersion, int salt = 0)
{
    // The digest is taken before the version is set, so a version does not feed into itself. The
    // content must be complete by now, because later changes would not show in the version.
    const std::size_t digest = std::hash<std::string>{}(setting.SerializePartialAsString()) + salt;
    // The remainder lies between 0 and INT_MAX - 2, so the version lies between 1 and INT_MAX - 1.
    // A client that reports 0 therefore matches nothing and gets the setting.
    setting.set_version(static_cast<int>(digest % (INT_MAX - 1)) + 1);
    return setting.version() == heldVersion;
}

} // namespace

void fillChangedSettings(clientpackage::self_client_setting& out,
                         const clientpackage::_req_entergame__client_setting_ver& held, const engine::Clock& clock)
{
    // tm_mon starts at 0, while the calendar files and the salt below count from 1.
    const int month = clock.localTime(clock.now()).tm_mon + 1;
    out.mutable_xingshouwuri_setting()->set_single_setting(packaged("data/New_player_login_reward.json"));
    out.mutable_shouchong_setting()->set_single_setting(packaged("data/First_Recharge.json"));
    fillEvents(*out.mutable_youhuihuodong_setting(), clock);
    out.mutable_qiandao_setting()->set_single_setting(calendar(month));
    out.mutable_jjcshop_setting()->set_single_setting(packaged("data/PVP_shop.json"));
    out.mutable_jjcsaijiaward_setting()->set_single_setting(packaged("data/Rank_reward.json"));
    out.mutable_gundongtiao_setting()->set_content(packaged("string/g_text.json"));
    out.mutable_shenmozhita_setting()->set_content(towers(clock));
    out.mutable_huodong_setting()->set_content(packaged("string/huodong_text.json"));

    // Clearing removes the setting from the message altogether, so what is absent tells the client
    // to keep what it has.
    if (stampAndCompare(*out.mutable_xingshouwuri_setting(), held.xinshouwuri_setting()))
        out.clear_xingshouwuri_setting();
    if (stampAndCompare(*out.mutable_shouchong_setting(), held.shouchongaward_setting()))
        out.clear_shouchong_setting();
    if (stampAndCompare(*out.mutable_youhuihuodong_setting(), held.youhuihuodong_setting()))
        out.clear_youhuihuodong_setting();
    // The client files the calendar under the month's name, so even an unchanged one is news each month.
    if (stampAndCompare(*out.mutable_qiandao_setting(), held.qiandao_setting(), month))
        out.clear_qiandao_setting();
    if (stampAndCompare(*out.mutable_jjcshop_setting(), held.jjcshop_setting()))
        out.clear_jjcshop_setting();
    if (stampAndCompare(*out.mutable_jjcsaijiaward_setting(), held.jjcsaijiaward_setting()))
        out.clear_jjcsaijiaward_setting();
    if (stampAndCompare(*out.mutable_gundongtiao_setting(), held.gundongtiao_setting()))
        out.clear_gundongtiao_setting();
    if (stampAndCompare(*out.mutable_shenmozhita_setting(), held.shenmozhita_setting()))
        out.clear_shenmozhita_setting();
    if (stampAndCompare(*out.mutable_huodong_setting(), held.huodong_setting()))
        out.clear_huodong_setting();
}

} // namespace devserver
