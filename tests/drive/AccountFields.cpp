/*
 * Reads and writes account fields by name through the account's saved JSON form. An Assignment
 * splits "field=value" into a JSON pointer and a value; setField writes it into the saved form and
 * restores the account from that, and mismatchOf compares it with what is held.
 */
#include "tests/drive/AccountFields.h"

#include "devserver/world/SaveFile.h"
#include "tests/drive/Script.h"

#include <rapidjson/pointer.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>

namespace drive {
namespace {

struct Assignment {
    explicit Assignment(const std::string& word) : field(word.substr(0, word.find('=')))
    {
        // Without a '=' the field is the whole word. Later '=' signs belong to the value.
        if (field.size() == word.size())
            throw Failure("'{}' is not FIELD=VALUE", word);
        const std::string text = word.substr(field.size() + 1);
        // Text that is not JSON is taken as a string, so 5 is a number and abc needs no quotes.
        if (value.Parse(text.c_str()).HasParseError())
            value.SetString(text.c_str(), value.GetAllocator());

        // "today.goldPurchases" becomes "/today/goldPurchases", and plain "stamina" means its
        // points.
        path = '/' + (field == "stamina" ? "stamina.points" : field);
        std::ranges::replace(path, '.', '/');
    }

    rapidjson::Pointer pointer() const { return rapidjson::Pointer(path.c_str()); }

    std::string field;
    std::string path;
    rapidjson::Document value;
};

rapidjson::Document documentOf(const devserver::Account& account)
{
    rapidjson::Document document;
    document.Parse(devserver::savedForm(account).c_str());
    return document;
}

std::string textOf(const rapidjson::Value& value)
{
    rapidjson::StringBuffer text;
    rapidjson::Writer writer(text);
    value.Accept(writer);
    return text.GetString();
}

} // namespace

void setField(devserver::Account& account, const std::string& assignment)
{
    const Assignment wanted(assignment);
    rapidjson::Document document = documentOf(account);
    // Creates missing members, so a wrong name also gets in here; it shows below, when it is gone
    // from the account saved anew.
    wanted.pointer().Create(document).CopyFrom(wanted.value, document.GetAllocator());
    devserver::restore(account, textOf(document));

    if (const rapidjson::Document result = documentOf(account); !wanted.pointer().Get(result))
        throw Failure("an account has no field {}", wanted.field);
    // Has to follow the check, or setting a stack to 0 would look like an unknown field.
    for (devserver::Stacks* stacks : {&account.items, &account.souls, &account.pieces})
        std::erase_if(*stacks, [](const auto& stack) { return stack.second == 0; });
}

std::string mismatchOf(const devserver::Account& account, const std::string& assignment)
{
    const Assignment wanted(assignment);
    devserver::Account trial = account;
    // Tried on a copy just to fail for an unknown field, which would otherwise read as an absent
    // 0.
    setField(trial, assignment);

    const rapidjson::Document document = documentOf(account);
    const rapidjson::Value* found = wanted.pointer().Get(document);
    const std::string held = found ? textOf(*found) : "0";
    return held == textOf(wanted.value) ? "" : fmt::format("{} is {}", wanted.field, held);
}

} // namespace drive
