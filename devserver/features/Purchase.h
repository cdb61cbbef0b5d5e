#pragma once

#include "devserver/Request.h"

namespace devserver {

/// Takes the diamonds for one of the day's purchases and counts it in `made`, or refuses the request.
inline bool payForPurchase(Request& request, int price, int& made, int allowed)
{
    constexpr int kTooFewDiamonds = 2;
    constexpr int kNoPurchasesLeft = 3;
    if (made >= allowed)
        request.refuse(kNoPurchasesLeft);
    else if (request.player().charge({.diamonds = price}) != Shortage::None)
        request.refuse(kTooFewDiamonds);
    else
        ++made;
    return request.result() == 0;
}

} // namespace devserver
