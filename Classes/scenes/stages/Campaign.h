#pragma once

#include "ui/faces/Face.h"

/// What the story, rift and tower screens all ask of the model and the tables.
namespace campaign {

using Chapter = GameData::S_Data_Stage;
using Level = GameData::S_Data_Level;

/// The player level at which the daily raids open.
constexpr int kDailyRaidLevel = 6;

/// Both are 0 before login.
int playerLevel();
int vipLevel();

/// The name of a chapter or a level, from its text id.
std::string nameOf(const std::string& textId);

bool isCleared(int levelId, bool elite);
bool isChapterCleared(int chapter, bool elite);

/// Today's fights at a story level.
struct Tries {
    /// The player model keeps a fight record for a limited level; without one the numbers mean nothing.
    bool limited = false;
    /// The level's limit is in the tables. A limited level without one counts as allowing no fights.
    bool listed = false;
    int left = 0;
    int allowed = 0;

    bool usedUp() const { return limited && left <= 0; }
};
Tries triesAt(int levelId);

/// The icon of an item, a soul stone, a pet or a piece; null for any other kind of award.
Face* createDropFace(int awardType, int id, int count = 0);

/// Puts the drops into the holders that are named by the prefix and a number counting from `first`.
void showDrops(Node* root, const std::string& prefix, int first, const auto& drops)
{
    for (const auto& drop : drops)
        if (Widget* slot = widgetAt(root, prefix + std::to_string(first++)))
            fill::holder(slot, "", createDropFace(drop.type, drop.id));
}

/// Plays the "new" tag on a row's holder for it.
void markAsNew(Widget* row);

} // namespace campaign
