// One user's public profile, as the save server's user information reply gives it.
#pragma once

#include <string>

class UserInfo
{
public:
    int UserID = 0;
    int Age = 0;
    std::string Username;
    std::string Biography;
    std::string Location;
    std::string Website;
    int SaveCount = 0;
    float AverageScore = 0; // read as a whole number
    int HighestScore = 0;
    int TopicCount = 0;
    int TopicReplies = 0;
    int Reputation = 0;

    UserInfo() = default;
};
