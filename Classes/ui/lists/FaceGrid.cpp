/*
 * Picks an icon's touch mode and lays the icons out in rows from the upper left, with y falling
 * below 0. A caller passes one Cursor through successive placeFace calls, reads rowsHeight, and
 * only then hands a copy to fillEmptyCells, so the empty cells do not count in the grid's height.
 */
#include "ui/lists/FaceGrid.h"

#include "core/GameStr.h"
#include "engine/ui/ImageBox.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kFaceScale = 0.8f;
/// Every icon is this large before it is scaled; an empty cell's frame is a little smaller, as an icon's looks.
constexpr Size kFaceSize{120, 120};
constexpr float kEmptyFrame = 108;
constexpr int kEmptyOpacity = 150;
// Indexed by SortMode, whose last two modes take their texts in swapped order.
constexpr const char* kSortTexts[] = {"m000_text", "m001_text", "m003_text", "m002_text"};

enum FaceMode { kDetail = 1, kSelectable = 2, kTaken = 3, kTicked = 4, kListed = 6, kUnlisted = 7, kMarked = 8 };

} // namespace

void FaceGrid::setSortText(Text* label) const
{
    if (label && sortMode >= 0 && sortMode < std::ssize(kSortTexts))
        label->setText(gameText(kSortTexts[sortMode]));
}

int FaceGrid::faceModeFor(bool detailMode, bool selected, bool marked) const
{
    // Marks come before detail and selection; under kMarkListed an unmarked icon falls through to
    // those.
    if (markMode == kMarkAll)
        return marked ? kListed : kUnlisted;
    if (markMode == kMarkListed && marked)
        return kMarked;
    if (detailMode)
        return kDetail;
    if (!selected)
        return kSelectable;
    return multiSelect ? kTicked : kTaken;
}

bool FaceGrid::placeFace(Widget* face, Cursor& cursor)
{
    if (children().empty())
        cursor.cell = face->size();
    const Size step = cursor.cell * kFaceScale;
    const bool paged = layoutMode == kOnePage;
    // A view 640 wide with steps of 96 holds six icons and leaves 64, so 32 goes on the left.
    const Vec2 margin{marginFor(cursor.view.width, step.width),
                      paged ? -marginFor(cursor.view.height, step.height) : 0};

    face->setScale(kFaceScale);
    slideIn(face, cursor.corner + margin - Vec2{0, step.height}, cursor.slide);

    cursor.corner.x += step.width;
    if (cursor.corner.x + step.width <= cursor.view.width)
        return true;
    cursor.slide += step.width / 2;
    cursor.corner = {0, cursor.corner.y - step.height};
    // Asks whether the row now begun fits: with steps of 96 in a height of 300, corner.y is -288
    // after three rows and 384 is too much, so the page ends.
    return !paged || step.height - cursor.corner.y < cursor.view.height;
}

void FaceGrid::fillEmptyCells(Cursor cursor)
{
    if (layoutMode != kOpenEnded || (bareWhenEmpty && children().empty()))
        return;
    if (cursor.cell.width <= 0 || cursor.cell.height <= 0)
        cursor.cell = kFaceSize;
    // Only whole rows: the last one that fits is never cut by the view's edge. The cells stand still while the icons
    // slide in over them.
    const float step = cursor.cell.height * kFaceScale;
    const float rowsThatFit = std::floor(std::max(0.f, cursor.view.height - groundHeight) / step);
    // A begun row is filled up first. The 0.5 absorbs rounding, so that three rows placed count as
    // three.
    while (cursor.corner.x > 0 || -cursor.corner.y / step + 0.5f < rowsThatFit) {
        auto* cell = Widget::create();
        cell->setSize(cursor.cell);
        cell->setTouchable(false);
        auto* frame = engine::ImageBox::create("ui/slot.png");
        frame->setSize({kEmptyFrame, kEmptyFrame});
        frame->setPosition(cursor.cell.center());
        frame->setOpacity(kEmptyOpacity);
        cell->addChild(frame);
        cursor.slide = 0;
        placeFace(cell, cursor);
        cell->setZOrder(-1);
    }
}

float FaceGrid::rowsHeight(const Cursor& cursor)
{
    return cursor.cell.height - cursor.corner.y;
}
