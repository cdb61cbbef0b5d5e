#pragma once

#include "devserver/account/Account.h"

/// Reaches into an account on the local server with words such as "today.goldPurchases=5".
namespace drive {

/// Both fail the script for a field that accounts do not have.
void setField(devserver::Account& account, const std::string& assignment);
/// What the field holds instead; empty when it has the value. An absent stack or counter holds 0.
std::string mismatchOf(const devserver::Account& account, const std::string& assignment);

} // namespace drive
