/*
 * Downloads the update, unpacks it and applies it if it is verified. Work runs the steps in order,
 * and each failure posts its own error text and returns false, which skips the later steps. The
 * downloaded body is a malloc-style buffer freed by hand on each path, whereas the unpacked data
 * lives in a vector.
 */
#include "screens/update/UpdateDownloadTask.h"

#include <cstdlib>
#include <cstring>

#include "Platform.h"
#include "client/BoundedDecompress.h"
#include "client/Client.h"
#include "client/http/HttpClient.h"
#include "screens/update/UpdateActivity.h"

UpdateDownloadTask::UpdateDownloadTask(std::string uri, UpdateActivity *activity)
    : uri(std::move(uri)), activity(activity)
{
}

UpdateDownloadTask::~UpdateDownloadTask()
{
    // The worker reads uri.
    WaitForWorker();
}

bool UpdateDownloadTask::Work()
{
    return doWork();
}

void UpdateDownloadTask::FireError()
{
    // Passed on to the activity, which shows its own prompt.
    activity->NotifyError(this);
}

void UpdateDownloadTask::FireDone()
{
    activity->NotifyDone(this);
}

std::string UpdateDownloadTask::Unpack(const char *data, int length, std::vector<char> &unpacked)
{
    // This test comes first because the code below reads bytes 0 to 7 and subtracts 8 from the
    // length; a shorter input would be read past its end.
    if (length < 16)
        return "Unsufficient data, got " + std::to_string(length) + " bytes";
    if (std::memcmp(data, "BuTT", 4) != 0)
        return "Invalid update format";
    // The cast to unsigned char matters: where char is signed, a byte of 0x80 or more would
    // otherwise widen to a negative value and spoil the higher bits.
    const auto byte = [data](int i) { return std::uint32_t(static_cast<unsigned char>(data[i])); };
    // The lowest byte comes first: the bytes 0, 0, 16, 0 give 16 shifted left by 16, or 1048576.
    const std::uint32_t stated = byte(4) | byte(5) << 8 | byte(6) << 16 | byte(7) << 24;
    // Used both for a length over the cap and for a real allocation failure, so the user sees the
    // same text for either.
    const std::string noMemory = "Unable to allocate " + std::to_string(stated) + " bytes of memory for decompression";
    // The server states the length; it is not taken at its word beyond the cap.
    if (stated > MaxUnpackedLength)
        return noMemory;
    int bzipStatus = 0;
    switch (DecompressBounded(data + 8, std::size_t(length - 8), stated, unpacked, &bzipStatus))
    {
    case DecompressResult::Ok:
        return "";
    case DecompressResult::OutOfMemory:
        return noMemory;
    case DecompressResult::Failed:
        break;
    }
    // Drops any partial output, so a caller never finds half an executable in the vector.
    unpacked.clear();
    return "Unable to decompress update: " + std::to_string(bzipStatus);
}

bool UpdateDownloadTask::Verified(const std::vector<char> &unpacked)
{
    return false;
}

bool UpdateDownloadTask::doWork()
{
    HttpContext *request = HttpRequestStart(nullptr, uri.c_str(), nullptr, 0, 0);
    PostStatus("Downloading update");
    PostProgress(-1);
    // No request could be started, so there is no real status; the internal error code stands in
    // for it.
    if (!request)
    {
        PostError("Could not download update: Server responded with Status " +
                  std::to_string(HttpStatusInternalError));
        return false;
    }
    // Waits by polling, with a sleep of 1 ms per round so that the loop does not keep a processor
    // busy.
    while (!HttpRequestPoll(request))
    {
        int total = 0, received = 0;
        HttpRequestProgress(request, &total, &received);
        // A total of 0 means the size is not known yet, and -1 is posted instead of dividing by
        // zero. With 512 of 2048 bytes received, 25 is posted; fractions are cut off.
        PostProgress(total == 0 ? -1 : int(float(received) / float(total) * 100.0f));
        Platform::SleepMs(1);
    }

    int status = 0, length = 0;
    char *body = HttpRequestFinish(request, &status, &length);
    if (status != 200)
    {
        // The body may be null here, which free accepts.
        std::free(body);
        PostError("Could not download update: Server responded with Status " + std::to_string(status));
        return false;
    }
    if (!body)
    {
        PostError("Server did not return any data");
        return false;
    }

    PostStatus("Unpacking update");
    PostProgress(-1);
    std::vector<char> unpacked;
    const std::string problem = Unpack(body, length, unpacked);
    // Unpack has written its result to the vector, so the body can go before the outcome is looked
    // at, and one call covers success and failure.
    std::free(body);
    if (!problem.empty())
    {
        PostError("Downloaded update is corrupted\n" + problem);
        return false;
    }
    if (!Verified(unpacked))
    {
        PostError("Update not verified");
        return false;
    }
    return Apply(unpacked);
}

bool UpdateDownloadTask::Apply(std::vector<char> &unpacked)
{
    PostStatus("Applying update");
    PostProgress(-1);
    // The client's start-up finishes an update it finds marked here; the store locks.
    Client::Instance().SetPref("version.update", true);
    // The mark is written out before the executable is handed over, so that the next start can
    // find it even if the program ends in between.
    Client::Instance().WritePreferences();
    if (ApplyUpdate(unpacked.data(), int(unpacked.size())) != 0)
    {
        Client::Instance().SetPref("version.update", false);
        CleanUpUpdate();
        PostError("Update failed - try downloading a new version.");
        return false;
    }
    return true;
}
