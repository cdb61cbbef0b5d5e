#pragma once

#include <map>
#include <set>
#include <string>

/// The texts that the player reads, by id and category. Each category is one table under string/, loaded by its first
/// look-up and then kept; the empty category is the default table.
///
/// An id that a table lacks reads as the empty text on the look-up that loads the table, and as the id afterwards.
class GameStr {
public:
    /// Null when the default table cannot be loaded; the next call tries again.
    static GameStr* getInstance();

    /// There is one set of texts, whatever the device's language.
    static void setStringLanguage(const std::string& language);

    /// The path of the default table in the pack.
    static std::string defaultTablePath();

    std::string getStringByName(const std::string& id, const std::string& category = "");

    /// Looks in the copy of a table that the server sent.
    std::string getLocalStringByName(const std::string& id, const std::string& category);

    /// The server's text, or the packaged one when the server's copy lacks the id or its text is empty.
    std::string getLocalorSaveStringByName(const std::string& id, const std::string& category);

private:
    using Table = std::map<std::string, std::string>;
    using Tables = std::map<std::string, Table>;

    static bool load(Tables& tables, const std::string& category, const std::string& path);

    Tables packaged_;
    Tables fromServer_;
    std::set<std::string> broken_; ///< packaged tables that did not parse, said once each
};

/// Short for `GameStr::getInstance()->getStringByName`.
std::string gameText(const std::string& id, const std::string& category = "");
