#pragma once

#include "engine/action/Actions.h"
#include "ui/lists/ListDelegate.h"
#include "ui/lists/TemplateList.h"

#include <algorithm>

/// A column of rows, one for each of its delegate's records, stacked from the top. Every row takes the first row's
/// size, unless the owner lets rows keep their own heights (a chat whose long lines grow their rows).
/// `Bar::create(record, list)` builds a row, or gives null for a record that it cannot show; `ListRow` is a base that
/// does so.
template <class Bar, class Data>
class ItemList : public TemplateList {
public:
    static ItemList* create(ListDelegate<Data>* delegate = nullptr, GameView* view = nullptr)
    {
        ItemList* list = engine::create<ItemList>();
        list->listDelegate = delegate;
        list->owner = view;
        return list;
    }

    /// Rebuilds the rows for a view of that size, and returns the height that stays free: negative when they overflow.
    float refresh(Size view)
    {
        removeAllChildren();
        rows.clear();
        if (!listDelegate) {
            setSize({});
            return view.height;
        }
        float slide = view.width / 4;
        float height = 0;
        for (Data& record : listDelegate->itemList) {
            Bar* row = Bar::create(record, this);
            if (!row)
                continue;
            rows.push_back(row);
            const Size cell = rows.front()->size();
            height += keepOwnHeights ? row->size().height : cell.height;
            slideIn(row, {view.width > cell.width ? marginFor(view.width, cell.width) : 0, -height}, slide);
            slide += cell.width / 16;
        }
        return finish(view, height);
    }

    /// Rebuilds the rows inside a scroll view and fits its inner area to them.
    float showIn(ScrollArea* scroll, Scroll where = Scroll::Keep)
    {
        const float free = refresh(sizeOf(scroll));
        settleIn(scroll, free, where);
        return free;
    }

    /// Slides a row in below the others, which move up once the view is full. Returns the seconds that it slides.
    float add_element(Bar* row, Size view, int& free)
    {
        if (!row)
            return 0;
        const float height = row->size().height;
        const float seconds = view.width / kAppendSpeed;
        row->setAnchor({0, 0});
        row->setPosition({view.width, makeRoom(height, view.height) - height});
        row->runAction(act::moveBy(seconds, {-view.width, 0}));
        rows.push_back(row);
        addChild(row);
        free = static_cast<int>(view.height - stackHeight(height));
        return seconds;
    }

    /// The height of all rows together.
    float rowsHeight() const { return rows.empty() ? 0 : stackHeight(rows.front()->size().height); }

    /// Hides a row, which stays in `rows`, and lets those below close the gap.
    void hide_element(Bar* row)
    {
        auto next = std::ranges::find(rows, row);
        if (next == rows.end() || !row->isVisible())
            return;
        row->setVisible(false);
        row->setTouchable(false);
        // Moves add up, so a second gap may open while the first is still closing.
        const float gap = keepOwnHeights ? row->size().height : rows.front()->size().height;
        while (++next != rows.end())
            (*next)->runAction(act::moveBy(kCloseSeconds, {0, gap}));
    }

    ListDelegate<Data>* listDelegate = nullptr;
    std::vector<Bar*> rows; // top first
    /// Each row is as high as itself rather than as the first one.
    bool keepOwnHeights = false;

private:
    static constexpr float kAppendSpeed = 1536;
    static constexpr float kShiftSeconds = 0.1f;
    static constexpr float kCloseSeconds = 0.35f;

    /// The height of the rows when each of them is `each` high, or as high as itself.
    float stackHeight(float each) const
    {
        if (!keepOwnHeights)
            return each * static_cast<float>(rows.size());
        float height = 0;
        for (const Bar* row : rows)
            height += row->size().height;
        return height;
    }

    /// Returns where the last row's lower edge will be.
    float makeRoom(float rowHeight, float viewHeight)
    {
        if (rows.empty() || rowHeight < 1)
            return 0;
        const float top = rows.front()->y() + (keepOwnHeights ? rows.front()->size().height : rowHeight);
        const float last = top - stackHeight(rowHeight);
        if (top <= 0 && last >= rowHeight - viewHeight)
            return last;
        const int spare = static_cast<int>(last + viewHeight) % static_cast<int>(rowHeight);
        const float shift = rowHeight - static_cast<float>(spare);
        for (Bar* row : rows)
            row->runAction(act::moveBy(kShiftSeconds, {0, shift}));
        return last + shift;
    }
};
