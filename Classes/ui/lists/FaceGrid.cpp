#include "ui/lists/FaceGrid.h"

#include "core/GameStr.h"
#include "engine/ui/Text.h"

namespace {

constexpr float kFaceScale = 0.8f;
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
    const Vec2 margin{marginFor(cursor.view.width, step.width),
                      paged ? -marginFor(cursor.view.height, step.height) : 0};

    face->setScale(kFaceScale);
    slideIn(face, cursor.corner + margin - Vec2{0, step.height}, cursor.slide);

    cursor.corner.x += step.width;
    if (cursor.corner.x + step.width <= cursor.view.width)
        return true;
    cursor.slide += step.width / 2;
    cursor.corner = {0, cursor.corner.y - step.height};
    return !paged || step.height - cursor.corner.y < cursor.view.height;
}

float FaceGrid::rowsHeight(const Cursor& cursor)
{
    return cursor.cell.height - cursor.corner.y;
}
