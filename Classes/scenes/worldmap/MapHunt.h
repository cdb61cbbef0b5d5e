#pragma once

#include "model/Records.h"
#include "ui/GameDlg.h"
#include "ui/lists/ListDelegate.h"

/// The hunt news: the pets that may appear on the map today and tomorrow.
class MapHunt : public GameDlg, public ListDelegate<PetPtr> {
public:
    static MapHunt* create(const std::vector<PetPtr>& today, const std::vector<PetPtr>& tomorrow);

    void getListRet() override {}

private:
    void showPets(std::string_view panel, const std::vector<PetPtr>& pets);
};
