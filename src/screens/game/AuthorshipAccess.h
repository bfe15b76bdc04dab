// Who may open the authorship record of the open simulation from the game window:
// administrators, moderators, and the one account this setting names. It ships empty,
// so no account is granted by name.
#pragma once

#include <string>

#include "client/User.h"

inline std::string authorshipInfoAccount;

inline bool MayShowAuthorship(const User &user)
{
    if (user.UserElevation == User::ElevationAdmin || user.UserElevation == User::ElevationModerator)
        return true;
    return !authorshipInfoAccount.empty() && user.UserID != 0 && user.Username == authorshipInfoAccount;
}
