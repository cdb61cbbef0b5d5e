#pragma once

#include <vector>

/// The owner's side of a list or grid: it keeps the records, and hears when the player picks one.
template <class T>
class ListDelegate {
public:
    virtual ~ListDelegate() = default;

    /// The player has changed `currentItem` or `selectedList`.
    virtual void getListRet() = 0;

    std::vector<T> selectedList; // in the order of the taps
    std::vector<T> itemList;     // what is shown; a grid sorts it in place
    std::vector<T> markedList;
    T currentItem{};
};
