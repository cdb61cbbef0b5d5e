#pragma once

#include "ui/GameView.h"
#include "ui/faces/PetChartFace.h"
#include "ui/lists/FaceList.h"

/// The handbook: a card for every kind of pet, a page at a time, lit for the kinds that the player has had.
class SelectPageList : public GameView, public ListDelegate<PetPtr> {
public:
    static constexpr int kHandbook = 0;

    /// A chooser hears the pick in place of the handbook, and must outlive it.
    static SelectPageList* create(int mode, const PetPtr& pet, ListDelegate<PetPtr>* chooser, int marks);
    explicit SelectPageList(int mode) : mode_(mode) {}

    void setDetail(float freeHeight, Vec2 origin) override;
    void refresh() override;
    void getListRet() override;

private:
    using Grid = FaceList<PetChartFace, PetPtr>;

    void turnPage(int step);
    void showPageButton(const std::string& name, bool usable);

    int mode_;
    int page_ = 1;
    int pageCount_ = 1;
    /// A page of one card lists every kind, so the first page shows how many really fit.
    int pageSize_ = 1;
    Ptr<Grid> grid_;
};
