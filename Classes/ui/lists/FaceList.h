#pragma once

#include "model/GameUser.h"
#include "ui/lists/FaceGrid.h"
#include "ui/lists/ListDelegate.h"

#include <algorithm>

/// A grid of icons, one for each of its delegate's records. `Face::create(record, mode, list)` builds an icon, which
/// reports its taps to `faceCb`.
template <class Face, class T>
class FaceList : public FaceGrid {
public:
    static FaceList* create() { return engine::create<FaceList>(); }

    /// Null without a view.
    static FaceList* create(ListDelegate<T>* delegate, GameView* view, bool multiple = false, int marks = kNoMarks,
                            int order = kUnsorted, int layout = kOpenEnded)
    {
        if (!view)
            return nullptr;
        FaceList* list = create();
        list->listDelegate = delegate;
        list->owner = view;
        list->multiSelect = multiple;
        list->markMode = marks;
        list->sortMode = order;
        list->layoutMode = layout;
        return list;
    }

    /// Rebuilds the grid for a view of that size, and returns the height that stays free: negative when it overflows.
    /// In detail mode a tap opens the record; otherwise it selects, and the delegate's current record is left out.
    float refresh(Size view, bool detailMode)
    {
        faces.clear();
        removeAllChildren();
        if (!listDelegate) {
            setSize({});
            return view.height;
        }
        sortList();
        Cursor cursor{view, view.width / 2};
        for (const T& record : listDelegate->itemList) {
            if (!record || (!detailMode && record == listDelegate->currentItem))
                continue;
            const int mode = faceModeFor(detailMode, holds(listDelegate->selectedList, record),
                                         holds(listDelegate->markedList, record));
            Face* face = Face::create(record, mode, this);
            if (!face)
                continue;
            faces.push_back(face);
            if (!placeFace(face, cursor))
                break;
        }
        const float height = rowsHeight(cursor);
        fillEmptyCells(cursor);
        return finish(view, height);
    }

    /// Rebuilds the grid inside a scroll view and fits its inner area to it.
    float showIn(ScrollArea* scroll, bool detailMode, Scroll where = Scroll::Keep)
    {
        const float free = refresh(sizeOf(scroll), detailMode);
        settleIn(scroll, free, where);
        return free;
    }

    /// Sorts the delegate's records; equal ones keep their order. Only pets sort by level and star.
    void sortList()
    {
        if (listDelegate)
            std::ranges::stable_sort(listDelegate->itemList, {}, [this](const T& record) { return sortKey(record); });
    }

    /// Takes the player's pick. True when the icon should toggle its tick.
    bool faceCb(const T& record)
    {
        if (!record || !listDelegate)
            return false;
        GameUser::getInstance()->guideTapped();
        if (multiSelect)
            toggle(record);
        else if (!makeCurrent(record))
            return false;
        listDelegate->getListRet();
        return multiSelect;
    }

    ListDelegate<T>* listDelegate = nullptr;
    std::vector<Face*> faces;

private:
    static bool holds(const std::vector<T>& records, const T& record)
    {
        return std::ranges::find(records, record) != records.end();
    }

    /// Lower keys come first.
    int sortKey(const T& record) const
    {
        if (!record || !record->catalogue)
            return 0;
        if constexpr (std::is_same_v<T, PetPtr>) {
            if (sortMode == kByLevel)
                return -record->level;
            if (sortMode == kByStar)
                return -record->catalogue->star;
        }
        if constexpr (std::is_same_v<T, PiecePtr>)
            return sortMode == kByType ? record->catalogue->price : 0;
        else
            return sortMode == kByType ? record->catalogue->type : 0;
    }

    void toggle(const T& record)
    {
        std::vector<T>& selected = listDelegate->selectedList;
        const bool removed = std::erase(selected, record) > 0;
        const bool refused = !removed && selected.size() >= kMostSelected;
        if (!removed && !refused)
            selected.push_back(record);
        GameUser::getInstance()->select_full = refused;
    }

    /// The record takes the current one's place among the selected; false when it has another place there.
    bool makeCurrent(const T& record)
    {
        std::vector<T>& selected = listDelegate->selectedList;
        if (record != listDelegate->currentItem && holds(selected, record))
            return false;
        if (const auto place = std::ranges::find(selected, listDelegate->currentItem); place != selected.end())
            *place = record;
        listDelegate->currentItem = record;
        return true;
    }
};
