// The request broker's registry, queues, worker loop and delivery.
#include "RequestBroker.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "RequestListener.h"
#include "graphics/ImageBuffer.h"
#include "Platform.h"

namespace
{
constexpr std::size_t MaxActiveRequests = 6;
// The worker ends once the clock is more than this many whole seconds past its last work.
constexpr std::int64_t IdleSeconds = 2;

std::int64_t WholeSeconds()
{
    return Platform::TimeMs() / 1000;
}

std::atomic<int> existingRequests{0};
}

std::atomic<void (*)()> RequestBroker::closingHook{nullptr};

RequestBroker::Request::Request(int type, int listenerID, RequestListener *listener, int identifier)
    : Identifier(identifier), Type(type), ListenerID(listenerID), Listener(listener)
{
    existingRequests++;
}

RequestBroker::ProcessResponse RequestBroker::Request::Process(RequestBroker *broker)
{
    return Failed;
}

RequestBroker::Request::~Request()
{
    for (Request *child : Children)
        delete child;
    existingRequests--;
}

int RequestBroker::Request::Existing()
{
    return existingRequests.load();
}

void RequestBroker::Request::Cleanup()
{
    for (Request *child : Children)
        child->Cleanup();
}

RequestBroker::~RequestBroker()
{
    // A worker still running at process exit would outlive the broker.
    {
        std::lock_guard<std::mutex> lock(runningMutex);
        running = false;
        stopping = true;
    }
    if (workerThread.joinable())
        workerThread.join();
    for (auto &[url, image] : imageCache)
        delete image;
}

std::pair<int, RequestListener *> RequestBroker::RegisterListener(RequestListener *listener)
{
    std::lock_guard<std::mutex> lock(listenersMutex);
    validListeners.emplace_back(listener->ListenerID, listener);
    return validListeners.back();
}

void RequestBroker::UnregisterListener(RequestListener *listener)
{
    std::lock_guard<std::mutex> lock(listenersMutex);
    const std::pair<int, RequestListener *> pair(listener->ListenerID, listener);
    validListeners.erase(std::remove(validListeners.begin(), validListeners.end(), pair), validListeners.end());
}

bool RequestBroker::IsListenerRegistered(int listenerID, RequestListener *listener)
{
    std::lock_guard<std::mutex> lock(listenersMutex);
    return std::find(validListeners.begin(), validListeners.end(), std::make_pair(listenerID, listener)) !=
           validListeners.end();
}

void RequestBroker::QueueRequest(Request *request, RequestListener *listener, int identifier)
{
    RegisterListener(listener);
    request->ListenerID = listener->ListenerID;
    request->Identifier = identifier;
    request->Listener = listener;
    {
        std::lock_guard<std::mutex> lock(pendingMutex);
        pendingRequests.push_back(request);
    }
    StartWorker();
}

void RequestBroker::StartWorker()
{
    bool wasRunning;
    {
        std::lock_guard<std::mutex> lock(runningMutex);
        wasRunning = running;
        running = true;
    }
    if (wasRunning)
        return;
    // The thread before has left its loop (running was false); join it so no handle leaks.
    if (workerThread.joinable())
        workerThread.join();
    try
    {
        workerThread = std::thread([this] { WorkerLoop(); });
    }
    catch (const std::system_error &)
    {
        std::fputs("RequestBroker: cannot start the worker thread\n", stderr);
        std::lock_guard<std::mutex> lock(runningMutex);
        running = false;
    }
}

bool RequestBroker::WorkerRunning()
{
    std::lock_guard<std::mutex> lock(runningMutex);
    return running;
}

void RequestBroker::PushCompleted(Request *request)
{
    std::lock_guard<std::mutex> lock(completedMutex);
    completedRequests.push_back(request);
}

void RequestBroker::ReportFailure(Request *request)
{
    // The registry lock is held across the call, so a listener being destroyed on the main
    // thread waits in UnregisterListener until the call is over.
    std::lock_guard<std::mutex> lock(listenersMutex);
    const bool registered = std::find(validListeners.begin(), validListeners.end(),
                                      std::make_pair(request->ListenerID, request->Listener)) != validListeners.end();
    if (registered)
        request->Listener->OnRequestFailed(request->Identifier);
}

void RequestBroker::ProcessActive()
{
    for (std::size_t i = 0; i < activeRequests.size();)
    {
        Request *request = activeRequests[i];
        switch (request->Process(this))
        {
        case Finished:
            activeRequests.erase(activeRequests.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        case Failed:
            ReportFailure(request);
            activeRequests.erase(activeRequests.begin() + static_cast<std::ptrdiff_t>(i));
            request->Cleanup();
            delete request;
            break;
        case Duplicate:
            // The request that adopted it holds it now.
            ReportFailure(request);
            activeRequests.erase(activeRequests.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        default:
            i++;
            break;
        }
    }
}

// The idle end: running is cleared as usual, but a request queued in that moment (whose
// queueing call still saw running set and so started no worker) keeps this worker going.
bool RequestBroker::IdleEnd()
{
    if (void (*hook)() = closingHook.load())
        hook();
    {
        std::lock_guard<std::mutex> lock(runningMutex);
        running = false;
    }
    bool queued;
    {
        std::lock_guard<std::mutex> lock(pendingMutex);
        queued = !pendingRequests.empty();
    }
    if (!queued)
        return true;
    std::lock_guard<std::mutex> lock(runningMutex);
    if (running || stopping)
        return true; // a new worker was started meanwhile, or the broker is shutting down
    running = true;
    return false;
}

void RequestBroker::WorkerLoop()
{
    std::int64_t lastWork = WholeSeconds();
    {
        std::lock_guard<std::mutex> lock(runningMutex);
        running = true;
    }
    for (;;)
    {
        workerPasses++;
        // Only while no request is active: a worker held up past the limit (a loaded machine,
        // or a request moved in just before it) would otherwise leave its active requests
        // to wait for the next queueing call, which may never come.
        if (activeRequests.empty() && WholeSeconds() - lastWork > IdleSeconds)
        {
            if (IdleEnd())
                return;
            lastWork = WholeSeconds();
        }
        {
            std::lock_guard<std::mutex> lock(runningMutex);
            if (!running)
                return;
        }
        if (!activeRequests.empty())
        {
            ProcessActive();
            lastWork = WholeSeconds();
        }
        {
            std::lock_guard<std::mutex> lock(pendingMutex);
            while (!pendingRequests.empty() && activeRequests.size() < MaxActiveRequests)
            {
                activeRequests.push_back(pendingRequests.front());
                pendingRequests.erase(pendingRequests.begin());
            }
        }
        Platform::SleepMs(1);
    }
}

void RequestBroker::DeliverCompleted()
{
    std::lock_guard<std::mutex> completed(completedMutex);
    while (!completedRequests.empty())
    {
        Request *request = completedRequests.front();
        completedRequests.pop_front();
        if (IsListenerRegistered(request->ListenerID, request->Listener))
            request->Listener->OnRequestDone(request->ResultObject, request->Identifier);
        else
            request->Cleanup();
        delete request;
    }
}

void RequestBroker::Shutdown()
{
    {
        std::lock_guard<std::mutex> lock(runningMutex);
        running = false;
        stopping = true;
    }
    if (workerThread.joinable())
        workerThread.join();
    for (Request *request : activeRequests)
    {
        request->Cleanup();
        delete request;
    }
    activeRequests.clear();
    // Nothing left behind is processed or delivered any more; free it.
    {
        std::lock_guard<std::mutex> lock(pendingMutex);
        for (Request *request : pendingRequests)
        {
            request->Cleanup();
            delete request;
        }
        pendingRequests.clear();
    }
    {
        std::lock_guard<std::mutex> lock(completedMutex);
        for (Request *request : completedRequests)
        {
            request->Cleanup();
            delete request;
        }
        completedRequests.clear();
    }
    std::lock_guard<std::mutex> lock(runningMutex);
    stopping = false;
}
