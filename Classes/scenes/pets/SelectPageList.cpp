/*
 * Shows the handbook page by page. `refresh` fetches the cards between the page's first and last
 * number, lays them out and updates the page buttons; `turnPage` only moves `page_` and calls it
 * again. The first page must be shown before any other, because it measures `pageSize_`, from
 * which the later ranges and the page count follow.
 */
#include "scenes/pets/SelectPageList.h"

#include "scenes/pets/ChartDetail.h"
#include "scenes/pets/PetScreen.h"
#include "ui/dialogs/ListSortDlg.h"

SelectPageList* SelectPageList::create(int mode, const PetPtr& pet, ListDelegate<PetPtr>* chooser, int marks)
{
    auto* book = engine::create<SelectPageList>(mode);
    book->loadView("pet/petart_view.ExportJson");
    book->currentItem = pet;
    book->grid_ = Grid::create(chooser ? chooser : book, book, false, marks, FaceGrid::kUnsorted, FaceGrid::kOnePage);
    book->onButton("sort_butten", [book] { popUpOnMainScene(ListSortDlg::create(book->grid_)); });
    book->onButton("butten_front", &SelectPageList::turnPage, -1);
    book->onButton("butten_back", &SelectPageList::turnPage, 1);
    return book->rootWidget ? book : nullptr;
}

void SelectPageList::setDetail(float freeHeight, Vec2 origin)
{
    GameView::setDetail(freeHeight, origin);
    fitPage(rootWidget, freeHeight, "backpack_box_layr", {"backpack_back"},
            {"sort_butten", "img_tujian", "sort_bar_blank", "Label_21"});
}

void SelectPageList::refresh()
{
    ListDelegate<PetPtr>& lists = *grid_->listDelegate;
    // Numbers start at 1 and include both ends: with 12 cards to a page, page 2 asks for 13 to 24.
    // In another mode the lists stay as they are.
    if (mode_ == kHandbook)
        GameUser::getInstance()->getPagePetList(lists.itemList, lists.markedList, pageSize_ * (page_ - 1) + 1,
                                                pageSize_ * page_);
    grid_->setSortText(widgetAt<Text>(rootWidget, "Label_21"));
    grid_->showIn(widgetAt<ScrollArea>(rootWidget, "backpack_box_layr"), mode_ == kHandbook, FaceGrid::Scroll::ToTop);

    if (page_ == 1) {
        // The floor of 1 keeps an empty grid from causing a division by zero in the next line.
        pageSize_ = std::max(static_cast<int>(grid_->faces.size()), 1);
        // Rounds up, so a part-filled last page counts: 100 kinds at 12 a page make 111 / 12,
        // which is 9 pages.
        pageCount_ = (GameData::getInstance()->getChartPetSize() + pageSize_ - 1) / pageSize_;
    }
    fill::number(rootWidget, "page_num", page_);
    showPageButton("butten_front", page_ > 1);
    showPageButton("butten_back", page_ < pageCount_);
}

void SelectPageList::showPageButton(const std::string& name, bool usable)
{
    fill::usable(rootWidget, name, usable);
    fill::visible(rootWidget, name + "dark", !usable);
}

void SelectPageList::turnPage(int step)
{
    // A tap is ignored while any card still runs an action, as the refresh would lay out the grid
    // in the middle of it.
    if (std::ranges::any_of(grid_->faces, [](const Node* card) { return card->runningActionCount() > 0; }))
        return;
    page_ = std::clamp(page_ + step, 1, std::max(pageCount_, 1));
    refresh();
}

void SelectPageList::getListRet()
{
    if (mode_ == kHandbook)
        ChartDetail::open(currentItem);
}
