// Whether a profile window is gone, for tests of when the window goes. A profile registers
// with the request broker as its loading starts and leaves the registry as it is deleted,
// and its listener number is never reused. (A subclass whose destructor reported it would
// race with the broker's worker, which may call the profile back while such a subclass
// is still being made.)
#pragma once

#include "client/RequestBroker.h"
#include "screens/profile/ProfileActivity.h"

class WatchedProfile
{
public:
    // Watches the profile, just made, from now on; the profile.
    ProfileActivity *Watch(ProfileActivity *profile)
    {
        watched = profile;
        listenerID = profile->ListenerID;
        return profile;
    }
    bool Deleted() const
    {
        return watched && !RequestBroker::Instance().IsListenerRegistered(listenerID, watched);
    }

private:
    ProfileActivity *watched = nullptr; // only compared: it may be gone
    int listenerID = -1;
};
