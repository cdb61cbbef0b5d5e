#pragma once

#include "model/Records.h"
#include "ui/GameDlg.h"
#include "ui/faces/PetFace.h"
#include "ui/lists/FaceList.h"

/// The hunt news: the pets that may appear on the map today and tomorrow.
class MapHunt : public GameDlg, public ListDelegate<PetPtr> {
public:
    static MapHunt* create(const std::vector<PetPtr>& today, const std::vector<PetPtr>& tomorrow);

    void getListRet() override {}

    using GameDlg::refresh;
    /// Lays the last face list out in the scroll view, which scrolls only when the faces overflow it.
    void refresh(ScrollArea* scroll);

private:
    void showPets(std::string_view panel, const std::vector<PetPtr>& pets);

    FaceList<PetFace, PetPtr>* faces_ = nullptr;
};
