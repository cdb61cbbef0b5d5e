/*
 * Shows the visitors of a cell as rows of faces in a scrolling area. init prepares the frame and
 * the close button, and onEnter adds the faces afterwards.
 */
#include "scenes/worldmap/PlayerView.h"

#include "scenes/worldmap/MapRules.h"
#include "ui/Screen.h"
#include "ui/faces/PlayerFace.h"

bool PlayerView::init()
{
    // Checked first, because the header below dereferences the cell.
    if (!cell_)
        return false;
    loadDimmed("map/playerList.ExportJson");
    if (!rootWidget)
        return false;
    rootWidget->setTouchable(true);
    setAutoClean(rootWidget);
    worldmap::showCellHeader(rootWidget, *cell_);
    onButton("player_list_02_button_x", &PlayerView::close);
    return true;
}

// The faces come after the layout's buttons have been wired, so that they keep their own handlers.
void PlayerView::onEnter()
{
    GameDlg::onEnter();
    if (auto* roll = widgetAt<ScrollArea>(rootWidget, "exploreare_bg/playlist_frameinfo_bg/playlist_roll"))
        showFaces(*roll);
}

void PlayerView::showFaces(ScrollArea& roll)
{
    // The faces hang below the origin of this node.
    Node* grid = Node::create();
    Vec2 corner;
    float height = 0;
    for (const PlayerPtr& player : players_) {
        PlayerFace* face = PlayerFace::create(player);
        if (!face)
            continue;
        const Size size = face->size();
        face->setPosition({corner.x, corner.y - size.height});
        grid->addChild(face);
        // corner.y is zero or negative, so this is the depth of the current row's lower edge: in
        // the second row of 100-high faces, 100 + 100 = 200.
        height = size.height - corner.y;
        corner.x += size.width;
        // Starts a new row when another face would not fit. With a roll 450 wide and faces of 100,
        // x = 300 still allows a fourth face; x = 400 is past 350 and wraps.
        if (corner.x >= roll.size().width - size.width)
            corner = {0, corner.y - size.height};
    }
    roll.removeAllChildren();
    roll.addChild(grid);
    roll.setInnerSize({roll.size().width, height});
    // Dragging is needed only when the faces are taller than the roll.
    roll.setTouchable(height > roll.size().height);
    // Lifts the grid's origin to the top edge of the inner area, so the faces with negative
    // positions fall inside it.
    grid->setY(roll.innerSize().height);
}
