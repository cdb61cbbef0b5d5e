/*
 * Answers text look-ups from tables that are loaded on demand and kept per category, with the
 * packaged ones and the server's copies in separate maps. Both kinds of look-up first try the map,
 * then load the file, and reach the give-up path only if that fails. A failed load leaves no entry
 * behind, so the next look-up tries the file again. The single instance comes into being only once
 * the default table has loaded.
 */
#include "core/GameStr.h"

#include "core/GameSys.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"

#include <memory>

namespace {

constexpr const char* kOnlyTable = "ch_text.json";
const char* defaultTable = kOnlyTable;

// An empty category gives string/ch_text.json, and "pet" would give string/pet.json.
std::string tablePath(const std::string& category)
{
    return GameSys::getStringResDir(category.empty() ? defaultTable : category + ".json");
}

std::string textOr(const std::map<std::string, std::string>& table, const std::string& id, const std::string& fallback)
{
    const auto found = table.find(id);
    return found != table.end() ? found->second : fallback;
}

} // namespace

GameStr* GameStr::getInstance()
{
    static std::unique_ptr<GameStr> instance;
    if (!instance) {
        // The object is built aside and published only after its default table has loaded, so
        // callers get null rather than an instance without texts.
        auto texts = std::make_unique<GameStr>();
        if (load(texts->packaged_, "", defaultTablePath()))
            instance = std::move(texts);
    }
    return instance.get();
}

void GameStr::setStringLanguage(const std::string&)
{
    defaultTable = kOnlyTable;
}

std::string GameStr::defaultTablePath()
{
    return tablePath("");
}

std::string GameStr::getStringByName(const std::string& id, const std::string& category)
{
    if (const auto table = packaged_.find(category); table != packaged_.end())
        return textOr(table->second, id, id);
    const std::string path = tablePath(category);
    if (load(packaged_, category, path))
        return textOr(packaged_[category], id, "");
    if (!engine::files::exists(path))
        engine::reportMissing(path);
    else if (broken_.insert(path).second)
        engine::log("text table {} does not parse", path);
    return "";
}

std::string GameStr::getLocalStringByName(const std::string& id, const std::string& category)
{
    if (const auto table = fromServer_.find(category); table != fromServer_.end())
        return textOr(table->second, id, id);
    // The server's copy lies at the packaged table's relative path, but under the writable folder.
    // A failure here is not logged.
    if (load(fromServer_, category, GameSys::getWriteResDir(tablePath(category))))
        return textOr(fromServer_[category], id, "");
    return "";
}

// A server copy that lacks the id would answer with the id itself, which is no text to show: the packaged table
// answers instead.
std::string GameStr::getLocalorSaveStringByName(const std::string& id, const std::string& category)
{
    // This call must come first: it loads the table that the next lines inspect.
    std::string text = getLocalStringByName(id, category);
    const auto table = fromServer_.find(category);
    const bool sent = table != fromServer_.end() && table->second.contains(id);
    return text.empty() || !sent ? getStringByName(id, category) : text;
}

bool GameStr::load(Tables& tables, const std::string& category, const std::string& path)
{
    const auto document = engine::JsonDocument::load(path);
    if (!document.ok())
        return false;
    // The entry is created only after the document has parsed, because its mere presence tells the
    // look-ups that the category is loaded. Of rows with the same id the last one wins.
    Table& table = tables[category];
    for (const engine::Json row : document.root().elements())
        table[row["id"].asString()] = row["text"].asString();
    return true;
}

std::string gameText(const std::string& id, const std::string& category)
{
    GameStr* texts = GameStr::getInstance();
    return texts ? texts->getStringByName(id, category) : "";
}
