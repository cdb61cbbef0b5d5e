#pragma once

#include "ui/GameDlg.h"

#include <vector>

/// The dialog in which a new player names the role and picks its sex. A role that the server accepts enters the game.
class RoleView : public GameDlg {
public:
    /// The values are those of the request.
    enum Sex { kGirl = 0, kBoy = 1 };

    static RoleView* create() { return engine::create<RoleView>(); }

    /// Asks the server for the role; answers whether the request went out.
    static bool role(const std::string& name, int sex, int petIndex);

    /// The two halves of a random name; empty when their list is.
    std::string getPlayer_name1() const;
    std::string getPlayer_name2() const;

    bool init() override;

private:
    void addNameBox();
    void showSex(Sex chosen);
    void chooseSex(Sex chosen);
    void suggestName();
    void submit();

    std::vector<std::string> firstNames;
    std::vector<std::string> secondNames;
    TextEntry* nameBox = nullptr;
    Widget* boyButton = nullptr;
    Widget* girlButton = nullptr;
    Sex sex = kBoy;
};
