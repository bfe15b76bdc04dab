// The logged-in user kept by Client; UserID 0 is nobody.
#pragma once

#include <string>

// Carries identity and session together; a user built from an id and a name alone has empty
// session strings and no elevation.
class User
{
public:
    // Zero is the admin value, so a level must start at ElevationNone, not at zero.
    enum Elevation
    {
        ElevationAdmin = 0,
        ElevationModerator = 1,
        ElevationNone = 2
    };

    int UserID = 0;
    std::string Username;
    std::string SessionID;
    std::string SessionKey;
    int UserElevation = ElevationNone;

    User() = default;
    User(int id, std::string username, std::string sessionID = "", std::string sessionKey = "",
         int elevation = ElevationNone)
        : UserID(id), Username(std::move(username)), SessionID(std::move(sessionID)),
          SessionKey(std::move(sessionKey)), UserElevation(elevation)
    {
    }
};
