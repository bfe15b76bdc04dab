// One HTTP request that the download worker drives to its end while its owner (on the main
// thread) keeps drawing: create it, optionally give it authentication and form data, start it,
// check once a frame whether it is done, take its result, or cancel it. The worker deletes
// downloads that are cancelled or whose result was taken (without keep-alive); the owner never does.
#pragma once

#include <map>
#include <string>
#include <utility>

struct HttpContext;

class AsyncDownload
{
public:
    // Hands the new download to the worker.
    AsyncDownload(std::string url, bool keepAlive);

    // The user id "0" (nobody logged in) is not stored; the session key always is.
    void SetAuthHeaders(std::string userId, std::string sessionKey);
    // Makes the request a multipart form post of these parts.
    void AddPostData(const std::map<std::string, std::string> &parts);
    void AddPostData(const std::pair<std::string, std::string> &part);

    // Starts the request; from now on the worker polls it. Does nothing once started or finished.
    void Start();
    // Starts a finished keep-alive download again on its context, once its result was taken and
    // unless it was cancelled; false (and nothing changed) otherwise.
    bool Restart(std::string newUrl);

    bool CheckDone();
    bool CheckCancelled();
    bool CheckStarted();
    // Expected and received body lengths; 0 and 0 when finished or not started.
    void CheckProgress(int &total, int &received);

    // Waits for the result and hands it over (zero-terminated; freed by the owner with free).
    // Null at once, outs untouched, when the download is cancelled, was never started, or the
    // worker has shut down. Without keep-alive the download is gone afterwards.
    char *Finish(int *length, int *status);
    // Gives the download up; the worker deletes it in its next pass.
    void Cancel();

private:
    friend class DownloadWorker;
    ~AsyncDownload();

    std::string url;
    HttpContext *context = nullptr;
    bool keepAlive;
    char *data = nullptr;
    int dataLength = 0;
    int status = 0;
    std::string postData;
    std::string postDataBoundary;
    std::string userId;
    std::string sessionKey;
    bool finished = false;
    bool cancelled = false;
    bool started = false;
};
