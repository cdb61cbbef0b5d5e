#pragma once

#include <functional>
#include <string>
#include <vector>

// The dialogs that a message opens at once. The application fills them in; an empty one shows nothing.
struct ModelDialogs {
    struct Item {
        int id = 0;
        int num = 0;
    };

    static ModelDialogs& installed();

    // A prompt with one button.
    std::function<void(const std::string& textId)> prompt;
    // The reward dialog, listing items that the player has received.
    std::function<void(const std::vector<Item>& items)> itemReward;
    // The first-charge gift, over the main scene.
    std::function<void()> firstChargeGift;
};
