#pragma once

#include "devserver/world/World.h"

namespace devserver {

/// The whole world as one JSON file that is replaced atomically, so a change between two accounts is never half saved.
class SaveFile {
public:
    /// With an empty folder nothing is read or written.
    explicit SaveFile(const std::string& folder);

    /// Throws std::runtime_error for a file that is there and cannot be read: starting afresh would overwrite it.
    WorldState load();

    /// Writes only when something has changed. A failure is logged, and the next save tries again.
    void save(const WorldState& state);

private:
    std::string path_;
    std::string saved_;
};

/// One account in the file's JSON form, and the way back. What the text lacks keeps its value.
std::string savedForm(const Account& account);
void restore(Account& account, const std::string& savedText);

} // namespace devserver
