// A profile window that reports its deletion, for tests of when the window goes.
#pragma once

#include <string>
#include <utility>

#include "screens/profile/ProfileActivity.h"

class WatchedProfile : public ProfileActivity
{
public:
    WatchedProfile(std::string name, bool &deleted) : ProfileActivity(std::move(name)), deleted(deleted) {}
    ~WatchedProfile() override { deleted = true; }

private:
    bool &deleted;
};
