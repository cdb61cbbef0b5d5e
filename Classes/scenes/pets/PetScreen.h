#pragma once

// What the source files of the pet screens share. Not for headers.

#include "core/PetRaising.h"
#include "scenes/main/MainScene.h"
#include "ui/Screen.h"

/// The player level from which a pet screen opens, and what the player reads below it.
struct PetGate {
    int level = 0;
    const char* textId = "";

    /// Shows the prompt when it is shut.
    bool passes() const;
    /// Without the prompt.
    bool isOpen() const;
};

constexpr PetGate kNoGate{};
constexpr PetGate kTeamGate{2, "tips_48"};
constexpr PetGate kGrowthGate{3, "tips_49"};
constexpr PetGate kSaleGate{4, "tips_50"};
constexpr PetGate kHatchGate{7, "tips_52"};
constexpr PetGate kFeedGate{8, "tips_118"};

/// For a count that is short, and for a level at its limit.
constexpr engine::Color kWarningColor{255, 96, 84};

/// 0 before the login.
int playerLevel();

/// Both do nothing without a main scene or with a null screen.
void pushOnMainScene(GameView* view);
void popUpOnMainScene(GameDlg* dialog);

/// Fits a page to a free height other than the layout's: the scroll view and the backs give up the difference, and the
/// titles keep their distance from the top.
void fitPage(Node* root, float freeHeight, const char* scroll, std::initializer_list<const char*> backs,
             std::initializer_list<const char*> titles);

/// Empty for an unknown item.
std::string itemPicture(int itemId);

/// Writes a skill's name and its description; both are empty without a pet.
void showSkill(Node* root, const PetPtr& pet, int slot, std::string_view name, std::string_view info);

/// Gives the pet all that the server says of it after an upgrade, its kind included.
void takeUpgrade(UserPet& pet, const clientpackage::single_self_pet_detail& result);
