// A newer version announced by the update host.
#pragma once

#include <string>

class UpdateInfo
{
public:
    enum Channel
    {
        Stable = 0,
        Beta = 1,
        Snapshot = 2
    };

    std::string File; // path of the update file on the update host
    std::string Changelog;
    int Major = 0;
    int Minor = 0;
    int Build = 0;
    int Time = 0; // snapshot id; 0 for stable and beta
    int Type = Stable;

    UpdateInfo() = default;
    UpdateInfo(std::string file, std::string changelog, int major, int minor, int build, int time, int type)
        : File(std::move(file)), Changelog(std::move(changelog)), Major(major), Minor(minor), Build(build),
          Time(time), Type(type)
    {
    }
};
