// The drawing pool's threads alive in this process, found by the name each is given when
// it starts ("drawing <part>").
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

inline int DrawingThreadsAlive()
{
    int count = 0;
    std::error_code error;
    for (const auto &task : std::filesystem::directory_iterator("/proc/self/task", error))
    {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        if (std::getline(comm, name) && name.rfind("drawing ", 0) == 0)
            count++;
    }
    return count;
}
