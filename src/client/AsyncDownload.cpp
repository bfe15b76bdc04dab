// The owner's side of a download: preparing and starting it, the checks, taking the result.
#include "AsyncDownload.h"

#include <cstdlib>

#include "DownloadWorker.h"
#include "http/HttpAuthentication.h"
#include "http/HttpClient.h"
#include "http/HttpMultipart.h"

AsyncDownload::AsyncDownload(std::string url, bool keepAlive) : url(std::move(url)), keepAlive(keepAlive)
{
    DownloadWorker::Add(this);
}

AsyncDownload::~AsyncDownload()
{
    if (context)
        HttpRequestClose(context);
    std::free(data);
}

void AsyncDownload::SetAuthHeaders(std::string userId, std::string sessionKey)
{
    if (userId != "0")
        this->userId = std::move(userId);
    this->sessionKey = std::move(sessionKey);
}

void AsyncDownload::AddPostData(const std::map<std::string, std::string> &parts)
{
    postDataBoundary = MultipartBoundary(parts, "");
    postData = MultipartBody(parts, postDataBoundary);
}

void AsyncDownload::AddPostData(const std::pair<std::string, std::string> &part)
{
    AddPostData(std::map<std::string, std::string>{part});
}

void AsyncDownload::Start()
{
    DownloadWorker &worker = DownloadWorker::Instance();
    {
        std::lock_guard<std::mutex> lock(worker.addLock);
        if (started || finished)
            return;
    }
    context = HttpRequestStart(context, url.c_str(), postData.empty() ? nullptr : postData.data(),
                               static_cast<int>(postData.size()), keepAlive);
    if (context)
    {
        // A text with a zero byte inside would be cut short in its header; refuse it whole.
        if (userId.find('\0') != std::string::npos || sessionKey.find('\0') != std::string::npos)
        {
            context->status = HttpStatusInternalError;
            HttpRequestAbort(context);
        }
        else if (!userId.empty() || !sessionKey.empty())
            HttpAddAuthHeaders(context, userId.c_str(), nullptr, sessionKey.c_str());
        if (!postDataBoundary.empty())
            HttpAddMultipartHeader(context, postDataBoundary);
    }
    {
        std::lock_guard<std::mutex> lock(worker.addLock);
        started = true;
        if (!context)
        {
            // No context could be allocated: the download ends at once, as a client failure.
            status = HttpStatusInternalError;
            finished = true;
            worker.finishedChanged.notify_all();
        }
    }
    // The worker may have ended since the download was created.
    DownloadWorker::EnsureRunning();
}

bool AsyncDownload::Restart(std::string newUrl)
{
    DownloadWorker &worker = DownloadWorker::Instance();
    {
        std::lock_guard<std::mutex> lock(worker.addLock);
        if (!keepAlive || !finished || started || cancelled)
            return false;
        url = std::move(newUrl);
        finished = false;
    }
    Start();
    DownloadWorker::EnsureRunning();
    return true;
}

bool AsyncDownload::CheckDone()
{
    std::lock_guard<std::mutex> lock(DownloadWorker::Instance().addLock);
    return finished;
}

bool AsyncDownload::CheckCancelled()
{
    std::lock_guard<std::mutex> lock(DownloadWorker::Instance().addLock);
    return cancelled;
}

bool AsyncDownload::CheckStarted()
{
    std::lock_guard<std::mutex> lock(DownloadWorker::Instance().addLock);
    return started;
}

void AsyncDownload::CheckProgress(int &total, int &received)
{
    DownloadWorker &worker = DownloadWorker::Instance();
    // The worker polls under listLock, so the counters are never read in the middle of a poll.
    std::scoped_lock locks(worker.listLock, worker.addLock);
    if (finished || !started || !context)
    {
        total = received = 0;
        return;
    }
    HttpRequestProgress(context, &total, &received);
}

char *AsyncDownload::Finish(int *length, int *status)
{
    DownloadWorker &worker = DownloadWorker::Instance();
    std::unique_lock<std::mutex> lock(worker.addLock);
    // After the shutdown the download may be gone with the worker's list; never touch it then.
    if (worker.shutdown || cancelled || (!started && !finished))
        return nullptr;
    worker.finishedChanged.wait(lock, [&] { return worker.shutdown || finished; });
    if (worker.shutdown)
        return nullptr;
    started = false;
    if (length)
        *length = dataLength;
    if (status)
        *status = this->status;
    char *result = data;
    data = nullptr;
    if (!keepAlive)
        cancelled = true;
    return result;
}

void AsyncDownload::Cancel()
{
    std::lock_guard<std::mutex> lock(DownloadWorker::Instance().addLock);
    cancelled = true;
}
