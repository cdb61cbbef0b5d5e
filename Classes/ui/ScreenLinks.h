#pragma once

#include "model/Records.h"
#include "ui/EngineNames.h"

template <class T>
class ListDelegate;

/// How shared widgets and dialogs reach the scenes and screens that are built on them. The application installs each
/// function; until then it does nothing.
struct ScreenLinks {
    // Null while there is no such scene.
    std::function<Node*()> mainScene = [] { return nullptr; };
    std::function<Node*()> battleScene = [] { return nullptr; };

    /// Opens a screen of the main scene by its link name, such as "_jump_shop".
    std::function<void(const std::string& link)> jump = [](const std::string&) {};
    std::function<void()> popView = [] {};

    /// Opens the channel's exit dialog.
    std::function<void()> askToExit = [] {};

    std::function<void(const PetPtr& pet, int mode)> showPetDetail = [](const PetPtr&, int) {};
    std::function<void(const PetPtr& pet, ListDelegate<PetPtr>* chooser, int mode)> showPetPicker =
        [](const PetPtr&, ListDelegate<PetPtr>*, int) {};

    /// The kind is 1 for an item, 2 for a soul stone, 3 for a pet and 4 for a piece.
    std::function<void(int kind, int id)> showWhereToGet = [](int, int) {};

    /// A null player is the own one.
    std::function<void(const PlayerPtr& player)> showProfile = [](const PlayerPtr&) {};

    /// The VIP privileges, from the own profile.
    std::function<void()> showVipDetails = [] {};

    std::function<void(const MapGridPtr& cell)> showCellVisitors = [](const MapGridPtr&) {};
    std::function<bool()> isMapInGridMode = [] { return false; };

    /// The rift or tower whose purchase is under way.
    std::function<int()> currentRiftId = [] { return 0; };
};

ScreenLinks& screenLinks();

/// The main scene's statics that shared dialogs use too. `MainScene` derives from this.
struct MainSceneState {
    /// A queued push is on the screen; the next one waits until its dialog clears this.
    static inline bool show_push_info = false;

    // The diamond price of the last purchase of each kind, for analytics.
    static inline float talking_buy_gold_diamond = 50;
    static inline float talking_buy_explore_diamond = 0;
    static inline float talking_buy_egg_diamond = 0;
    static inline float talking_saodang_need_diamond = 0;
    static inline float talking_buy_special_level_diamond = 0;
    static inline float talking_buy_rift_diamond = 0;
    static inline float talking_buy_stamina_diamond = 0;
    static inline float talking_gameshop_diamond = 0;
};
