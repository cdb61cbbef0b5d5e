#pragma once

#include "pb/Forward.h"
#include "ui/GameDlg.h"

#include <memory>

class GameUser;

/// Celebrates a player level-up: the levels, stamina, stamina limit and pet level cap before and after, and the
/// features that the new level opens or announces. Only its close button responds.
class UserLevelup : public GameDlg {
public:
    /// The caller adds it. An envelope without the level-up shows zeros and the features of level 0.
    static UserLevelup* show(GameUser* user, const clientpackage::clientall& push);

    explicit UserLevelup(const clientpackage::clientall& push);
    ~UserLevelup() override;
    bool init() override;

    /// The layout for that many feature rows.
    static std::string layoutFor(std::size_t rows);

private:
    void showNumbers(Widget* panel);
    void showFeatures(Widget* panel);
    void closeUp();

    std::unique_ptr<clientpackage::clientall> push_;
};
