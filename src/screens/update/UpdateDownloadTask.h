// The updater's background work: fetch the payload, check and unpack it. The payload is
// "BuTT", the unpacked length (32 bits, little-endian) and one bzip2 stream. Nothing
// published by the update host lets a payload be verified, so a payload that passes
// every check is still refused ("Update not verified") and never replaces the program.
// Its end and its error go to the UpdateActivity, not to the task window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tasks/Task.h"

class UpdateActivity;

class UpdateDownloadTask : public Task
{
public:
    // The most a payload may state as its unpacked length.
    static constexpr std::uint32_t MaxUnpackedLength = 256u * 1024 * 1024;

    UpdateDownloadTask(std::string uri, UpdateActivity *activity);
    ~UpdateDownloadTask() override;

    // The checks of a downloaded payload; empty when it unpacks, else the text that
    // follows "Downloaded update is corrupted\n". The executable lands in unpacked.
    static std::string Unpack(const char *data, int length, std::vector<char> &unpacked);

protected:
    bool Work() override;
    void FireError() override;
    void FireDone() override;

private:
    bool doWork();
    // Whether the unpacked executable can be trusted; nothing to check it against yet.
    static bool Verified(const std::vector<char> &unpacked);
    // The steps after verification: mark the update in the preferences, write them, and
    // hand the executable to the applier; false (and the mark taken back) on failure.
    bool Apply(std::vector<char> &unpacked);

    std::string uri;
    UpdateActivity *activity; // not owned
};
