// The request broker: slow requests run on one background worker (at most 6 at a time, one
// Process step each a pass), and their results reach the listeners that asked, on the main
// thread, only while those are still registered.
//
// Locks: four mutexes, one for each shared list; the worker never holds two at once. The only
// nesting is the main thread's delivery: completedMutex, then listenersMutex.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "common/Singleton.h"

class GameSave;
class ImageBuffer;
class RequestListener;

class RequestBroker : public Singleton<RequestBroker>
{
public:
    enum ProcessResponse
    {
        Finished = 0,   // done; the request handed itself to PushCompleted
        Processing = 1, // call Process again next pass (as is any value not listed here)
        Failed = 3,     // reported through OnRequestFailed, then cleaned up and deleted
        Duplicate = 4,  // adopted as a child by an equal request, which completes it
    };

    // The base of every queued request; owned by the broker from the moment it is queued.
    class Request
    {
    public:
        enum RequestType
        {
            ThumbnailRender = 0,
            Image = 1,
            API = 2,
        };

        Request(int type, int listenerID, RequestListener *listener, int identifier);
        Request(const Request &) = delete; // each one made is counted once
        Request &operator=(const Request &) = delete;
        // One step of the request, on the worker thread.
        virtual ProcessResponse Process(RequestBroker *broker);
        // Deletes the children, not the result.
        virtual ~Request();
        // Frees what the request still owns of its result (and its children's).
        virtual void Cleanup();
        // How many requests exist in the process, made and not yet deleted. None means
        // nothing is queued, under way or waiting for its delivery: no result can come.
        static int Existing();

        int Identifier;
        int Type;
        void *ResultObject = nullptr;
        int ListenerID;
        RequestListener *Listener;
        std::vector<Request *> Children;
    };

    virtual ~RequestBroker();

    std::pair<int, RequestListener *> RegisterListener(RequestListener *listener);
    void UnregisterListener(RequestListener *listener);
    bool IsListenerRegistered(int listenerID, RequestListener *listener);
    // Takes ownership of the request and starts the worker when none runs.
    void QueueRequest(Request *request, RequestListener *listener, int identifier);
    void StartWorker();
    // Whether a worker runs (or is starting); false once it has ended, idle or shut down.
    bool WorkerRunning();
    // How many passes of its loop the worker has begun, each with one look at the clock:
    // a test that moves the clock waits for two more to know the worker has seen it.
    std::uint64_t WorkerPasses() const { return workerPasses.load(); }

    // The image and thumbnail requests, each queued for the listener with identifier 0. The
    // fetches download packed images from the content host: any address; an online save's
    // thumbnail ("_" and the date only when it is not 0); a user's avatar. The renders draw a
    // copy of the save (the caller keeps its own), with decorations and fire unless told.
    void QueueImageFetch(std::string url, int width, int height, RequestListener *listener);
    void QueueThumbnailFetch(int saveID, int saveDate, int width, int height, RequestListener *listener);
    void QueueThumbnailFetch(int saveID, int width, int height, RequestListener *listener);
    void QueueAvatarFetch(std::string username, int width, int height, RequestListener *listener);
    void QueueThumbnailRender(GameSave *save, bool decorations, bool fire, int width, int height,
                              RequestListener *listener);
    void QueueThumbnailRender(GameSave *save, int width, int height, RequestListener *listener);
    // On the worker, by a request's Process just before it returns Finished.
    void PushCompleted(Request *request);
    // On the main thread: every finished request, in finish order, to its listener if still there.
    void DeliverCompleted();
    // Stops the worker and discards every request not yet delivered.
    void Shutdown();
    void WorkerLoop();

    // Called on the worker as it is about to end on its own, before it clears running; null
    // unless a test queues a request in that moment.
    static std::atomic<void (*)()> closingHook;

private:
    friend class Singleton<RequestBroker>;
    RequestBroker() = default;
    void ProcessActive();
    void ReportFailure(Request *request);
    bool IdleEnd();

    std::mutex listenersMutex;
    std::mutex runningMutex;
    std::mutex pendingMutex;
    std::mutex completedMutex;
    std::thread workerThread;
    std::atomic<std::uint64_t> workerPasses{0};
    bool running = false; // under runningMutex
    bool stopping = false; // under runningMutex: Shutdown is under way; the worker must not resume
    std::vector<std::pair<int, RequestListener *>> validListeners;

public:
    // Downloaded images by address, oldest first; used only on the worker thread.
    std::deque<std::pair<std::string, ImageBuffer *>> imageCache;
    std::deque<Request *> completedRequests;
    std::vector<Request *> pendingRequests;
    // Touched only by the worker, and by Shutdown once the worker has stopped.
    std::vector<Request *> activeRequests;
};
