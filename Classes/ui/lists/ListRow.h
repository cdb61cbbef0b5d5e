#pragma once

#include "ui/LayoutWidget.h"
#include "ui/lists/ItemList.h"

/// The base of a row class `Bar`, which inherits the constructor and builds itself in `init`:
///
///     class MailBar : public ListRow<MailBar, MailPtr> {
///     public:
///         using ListRow::ListRow;
///         bool init() override;
///     };
template <class Bar, class Data>
class ListRow : public LayoutWidget {
public:
    using List = ItemList<Bar, Data>;

    static Bar* create(const Data& shown, List* in) { return engine::create<Bar>(shown, in); }

    Data record;

protected:
    /// Makes this row's record the delegate's current one and tells the delegate.
    void choose()
    {
        if (!list || !list->listDelegate)
            return;
        list->listDelegate->currentItem = record;
        list->listDelegate->getListRet();
    }

    /// The view that shows the list; null once it is gone.
    template <class View = GameView>
    View* ownerView() const
    {
        return list ? dynamic_cast<View*>(list->owner.get()) : nullptr;
    }

    WeakPtr<List> list;

private:
    // A row is built only as its own class, through `create`.
    friend Bar;
    template <class T, class... Arguments>
    friend T* engine::create(Arguments&&... arguments);
    ListRow(const Data& shown, List* in) : record(shown), list(in) {}
};
