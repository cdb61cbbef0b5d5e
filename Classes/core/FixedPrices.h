#pragma once

// Amounts of diamonds that no table holds, and on which the game and the local server must agree.

constexpr int kFundTicketPrice = 300;
/// For each day of the month card.
constexpr int kMonthCardDiamonds = 120;
