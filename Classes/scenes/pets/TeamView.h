#pragma once

#include "model/Records.h"
#include "ui/GameView.h"
#include "ui/lists/ListDelegate.h"

/// The team as a list of cards, each of which opens the picker. The selection is the copy of the team that it edits.
class TeamView : public GameView, public ListDelegate<PetPtr> {
public:
    static TeamView* create() { return engine::create<TeamView>(); }
    bool init() override;
    void refresh() override;

    /// Takes over the picker's choice and closes the picker.
    void getListRet() override;

private:
    /// Shows the card in a room, counted from the leader's at 0; without a card the room is hidden.
    Widget* showRoom(int room, Widget* card);
    void editFormation();
};
