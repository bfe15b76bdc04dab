// The request broker with real threads: scripted requests that count their passes and the
// thread each hook ran on, and listeners that record what reached them.
// Test labels: threads
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

#include "Platform.h"
#include "WaitUntil.h"
#include "client/RequestBroker.h"
#include "client/RequestListener.h"

namespace
{
// A number per thread that, unlike std::thread::id, is never reused by a later thread.
int ThreadSerial()
{
    // Pre-increment hands out 1 to the first thread that asks, which leaves 0 free to mean "no
    // thread yet", the value a request's threadSerial starts with.
    static std::atomic<int> serials{0};
    // Initialised on a thread's first call and kept for that thread's life, so repeated calls on
    // one thread agree, and two different numbers prove two different threads.
    thread_local const int serial = ++serials;
    return serial;
}

// What happened to the requests of one test; outlives requests and listeners.
struct Tally
{
    std::atomic<int> cleanups{0};
    std::atomic<int> deletions{0};
    // Raised after the request has been pushed, so a test that has waited for finished == n knows
    // that n requests already lie in the completed queue for DeliverCompleted to take.
    std::atomic<int> finished{0};
    std::mutex mutex;
    std::vector<int> finishOrder;
};

// The worker calls Process again and again; the test steers it through the atomic released flag
// and watches passes and threadSerial. The Tally has to outlive the request, because even the
// destructor writes to it.
class ScriptedRequest : public RequestBroker::Request
{
public:
    // Processing until released, then the given answer.
    ScriptedRequest(Tally &tally, int value, RequestBroker::ProcessResponse answer = RequestBroker::Finished)
        : Request(API, 0, nullptr, 0), tally(tally), value(value), answer(answer)
    {
    }
    ~ScriptedRequest() override { tally.deletions++; }

    RequestBroker::ProcessResponse Process(RequestBroker *broker) override
    {
        // Counted before released is looked at, so a held request still shows that the worker is
        // visiting it; tests wait on this number instead of sleeping.
        passes++;
        threadSerial = ThreadSerial();
        if (!released)
            return RequestBroker::Processing;
        // Once pushed, the request belongs to the delivery: nothing of it is touched afterwards.
        const RequestBroker::ProcessResponse result = answer;
        // A Failed or Duplicate answer creates no result and pushes nothing. It goes back to the
        // broker as the return value, and finished stays as it was, so tests of those answers wait
        // on something else.
        if (result == RequestBroker::Finished)
        {
            ResultObject = new int(value);
            // Taken through a local reference because the test thread may deliver and delete this
            // request as soon as it is pushed; reading the tally member after that would touch
            // freed memory, while the Tally itself lives on.
            Tally &counts = tally;
            {
                std::lock_guard<std::mutex> lock(counts.mutex);
                counts.finishOrder.push_back(value);
            }
            broker->PushCompleted(this);
            counts.finished++;
        }
        return result;
    }
    // Runs for results that no listener takes. The cast back to int is needed because deleting
    // through a void pointer is undefined, and a request that never finished has a null
    // ResultObject, for which delete does nothing.
    void Cleanup() override
    {
        Request::Cleanup();
        delete static_cast<int *>(ResultObject);
        ResultObject = nullptr;
        tally.cleanups++;
    }

    Tally &tally;
    const int value;
    const RequestBroker::ProcessResponse answer;
    // Written by the test thread while the worker reads it, hence atomic. It may be set before
    // queueing, in which case the very first pass already gives the answer.
    std::atomic<bool> released{false};
    std::atomic<int> passes{0};
    std::atomic<int> threadSerial{0};
};

// What reached a listener; kept apart from it so that it can be read after the listener is gone.
struct Received
{
    // Failures are recorded on the worker thread while the test thread may be reading, so both
    // sides take this lock. Results arrive on the thread that calls DeliverCompleted.
    std::mutex mutex;
    std::vector<int> results;
    std::vector<int> doneThreads;
    std::vector<int> failedIdentifiers;
    std::vector<int> failedThreads;
};

class RecordingListener : public RequestListener
{
public:
    explicit RecordingListener(Received &received) : received(received) {}
    // Unregistering here means that destroying a listener is all a test has to do to make it
    // "gone"; the broker must not call into it afterwards.
    ~RecordingListener() override { RequestBroker::Instance().UnregisterListener(this); }

    // The listener owns a delivered result, so it copies the number out and frees the int. That is
    // why a delivered request must not have its Cleanup called as well, which would free it twice.
    void OnRequestDone(void *result, int identifier) override
    {
        std::lock_guard<std::mutex> lock(received.mutex);
        received.results.push_back(*static_cast<int *>(result));
        received.doneThreads.push_back(ThreadSerial());
        delete static_cast<int *>(result);
    }
    void OnRequestFailed(int identifier) override
    {
        std::lock_guard<std::mutex> lock(received.mutex);
        received.failedIdentifiers.push_back(identifier);
        received.failedThreads.push_back(ThreadSerial());
    }

    Received &received;
};

// The broker is one instance shared by all these tests, while googletest builds a new fixture, and
// so a new tally and a new received, for each test.
class RequestBrokerTest : public testing::Test
{
protected:
    RequestBroker &broker = RequestBroker::Instance();
    Tally tally;
    Received received;

    // The returned pointer is borrowed: the broker deletes the request on delivery, failure or
    // shutdown. Tests may use it until then, and must copy out beforehand what they want to
    // compare later.
    ScriptedRequest *Queue(RequestListener &listener, int value,
                           RequestBroker::ProcessResponse answer = RequestBroker::Finished)
    {
        auto *request = new ScriptedRequest(tally, value, answer);
        broker.QueueRequest(request, &listener, 0);
        return request;
    }
    // Lets the worker finish what it holds, so that the next test starts from an empty broker.
    void TearDown() override
    {
        // Drops a clock that a test left held when an ASSERT ended it early; otherwise the next
        // test would run on frozen time.
        Platform::SetTimeMsOverride(-1);
        // Runs while the fixture's members still exist. Requests left in the completed queue are
        // deleted here, and their destructors count into this test's tally.
        broker.DeliverCompleted();
    }
};

TEST_F(RequestBrokerTest, SixActiveAtOnceTheRestStartInQueueingOrder)
{
    RecordingListener listener(received);
    std::vector<ScriptedRequest *> requests;
    for (int i = 0; i < 8; i++)
        requests.push_back(Queue(listener, i));
    // Two more passes of the sixth: the worker has looked at the queue since it started it.
    ASSERT_TRUE(WaitUntil([&] { return requests[5]->passes > 2; }));
    for (int i = 0; i < 6; i++)
        EXPECT_GT(requests[i]->passes, 0) << i;
    // Indices 0 to 5 fill the six active places, so the seventh and eighth requests must not have
    // been processed even once.
    EXPECT_EQ(requests[6]->passes, 0);
    EXPECT_EQ(requests[7]->passes, 0);

    // One place becomes free: five held requests plus request 6 make six again, so request 7 still
    // has to wait until request 4 is released below.
    requests[2]->released = true;
    ASSERT_TRUE(WaitUntil([&] { return requests[6]->passes > 2; }));
    EXPECT_EQ(requests[7]->passes, 0) << "one finished, one more started";
    requests[4]->released = true;
    ASSERT_TRUE(WaitUntil([&] { return requests[7]->passes > 0; }));

    // Requests 2 and 4 have finished already, but they are deleted on delivery, which comes later,
    // so setting their flag again is still valid.
    for (ScriptedRequest *request : requests)
        request->released = true;
    ASSERT_TRUE(WaitUntil([&] { return tally.finished == 8; }));
    broker.DeliverCompleted();
    EXPECT_EQ(received.results.size(), 8u);
    EXPECT_EQ(tally.deletions, 8);
}

TEST_F(RequestBrokerTest, DeliveryInFinishOrderOnTheCallingThreadOnly)
{
    broker.DeliverCompleted();
    EXPECT_TRUE(received.results.empty()) << "an empty queue delivers nothing";

    RecordingListener listener(received);
    // Queued as 1, 2, 3 but released as 2, 3, 1. Waiting for the count after each release fixes
    // the finishing order, so the expected delivery can differ from the queueing order.
    ScriptedRequest *a = Queue(listener, 1), *b = Queue(listener, 2), *c = Queue(listener, 3);
    b->released = true;
    ASSERT_TRUE(WaitUntil([&] { return tally.finished == 1; }));
    c->released = true;
    ASSERT_TRUE(WaitUntil([&] { return tally.finished == 2; }));
    a->released = true;
    ASSERT_TRUE(WaitUntil([&] { return tally.finished == 3; }));
    EXPECT_TRUE(received.results.empty()) << "nothing is delivered by the worker";

    broker.DeliverCompleted();
    EXPECT_EQ(received.results, (std::vector<int>{2, 3, 1}));
    // Parentheses matter: they build three copies of the test thread's number, whereas braces
    // would build a vector of the two values 3 and that number.
    EXPECT_EQ(received.doneThreads, (std::vector<int>(3, ThreadSerial())));
    EXPECT_EQ(tally.deletions, 3);
    EXPECT_EQ(tally.cleanups, 0) << "delivered results belong to the listener";
}

TEST_F(RequestBrokerTest, ResultOfAListenerThatIsGoneIsCleanedUp)
{
    auto listener = std::make_unique<RecordingListener>(received);
    ScriptedRequest *request = Queue(*listener, 7);
    // The listener goes while its request is still held, so by the time the result exists there is
    // nobody registered to take it, and the broker has to clean it up.
    listener.reset();
    request->released = true;
    ASSERT_TRUE(WaitUntil([&] { return tally.finished == 1; }));
    broker.DeliverCompleted();
    EXPECT_TRUE(received.results.empty());
    EXPECT_EQ(tally.cleanups, 1);
    EXPECT_EQ(tally.deletions, 1);
}

TEST_F(RequestBrokerTest, NewListenerAtTheSameAddressGetsNothingOfTheOldOne)
{
    // Placement new into one buffer guarantees that both listeners have the same address, which
    // two heap allocations would not. The objects must then be destroyed by explicit destructor
    // calls.
    alignas(RecordingListener) unsigned char storage[sizeof(RecordingListener)];
    auto *old = new (storage) RecordingListener(received);
    const int oldID = old->ListenerID;
    ScriptedRequest *request = Queue(*old, 9);
    old->~RecordingListener();

    Received newReceived;
    auto *fresh = new (storage) RecordingListener(newReceived);
    EXPECT_NE(fresh->ListenerID, oldID);
    // Nothing was queued for the new listener. Were registration looked up by address alone, the
    // old listener's request could make it appear registered; the differing ListenerID tells them
    // apart.
    EXPECT_FALSE(broker.IsListenerRegistered(fresh->ListenerID, fresh));
    request->released = true;
    ASSERT_TRUE(WaitUntil([&] { return tally.finished == 1; }));
    broker.DeliverCompleted();
    EXPECT_TRUE(newReceived.results.empty());
    EXPECT_EQ(tally.cleanups, 1);
    fresh->~RecordingListener();
}

TEST_F(RequestBrokerTest, OneUnregisterRemovesEveryPairOfAListener)
{
    RecordingListener listener(received), other(received);
    // Three requests register the same listener three times over, and one call below must remove
    // all three. Both listeners record into the same Received, so the single result 4 shows that
    // only the other one was served.
    std::vector<ScriptedRequest *> requests{Queue(listener, 1), Queue(listener, 2), Queue(listener, 3),
                                            Queue(other, 4)};
    EXPECT_TRUE(broker.IsListenerRegistered(listener.ListenerID, &listener));
    broker.UnregisterListener(&listener);
    EXPECT_FALSE(broker.IsListenerRegistered(listener.ListenerID, &listener));
    EXPECT_TRUE(broker.IsListenerRegistered(other.ListenerID, &other));
    for (ScriptedRequest *request : requests)
        request->released = true;
    ASSERT_TRUE(WaitUntil([&] { return tally.finished == 4; }));
    broker.DeliverCompleted();
    EXPECT_EQ(received.results, (std::vector<int>{4}));
    EXPECT_EQ(tally.cleanups, 3);
}

TEST_F(RequestBrokerTest, FailedRequestIsReportedOnceOnTheWorker)
{
    RecordingListener listener(received);
    auto *request = new ScriptedRequest(tally, 5, RequestBroker::Failed);
    request->released = true;
    broker.QueueRequest(request, &listener, 42);
    // A failed request never raises finished, so its deletion is the signal. The request pointer
    // is dead from here on.
    ASSERT_TRUE(WaitUntil([&] { return tally.deletions == 1; }));
    broker.DeliverCompleted();
    std::lock_guard<std::mutex> lock(received.mutex);
    EXPECT_EQ(received.failedIdentifiers, (std::vector<int>{42}));
    ASSERT_EQ(received.failedThreads.size(), 1u);
    EXPECT_NE(received.failedThreads[0], ThreadSerial());
    EXPECT_TRUE(received.results.empty());
    EXPECT_EQ(tally.cleanups, 1);
}

TEST_F(RequestBrokerTest, DuplicateIsReportedButNeitherCleanedUpNorDeleted)
{
    RecordingListener listener(received);
    auto *request = new ScriptedRequest(tally, 5, RequestBroker::Duplicate);
    request->released = true;
    broker.QueueRequest(request, &listener, 3);
    // One queued after it finishes once the worker is through with the duplicate.
    Tally afterTally;
    // Has a tally of its own, so that its finishing and deletion leave the zeros expected of the
    // duplicate's tally undisturbed.
    auto *after = new ScriptedRequest(afterTally, 6);
    after->released = true;
    broker.QueueRequest(after, &listener, 4);
    ASSERT_TRUE(WaitUntil([&] { return afterTally.finished == 1; }));
    {
        std::lock_guard<std::mutex> lock(received.mutex);
        EXPECT_EQ(received.failedIdentifiers, (std::vector<int>{3}));
    }
    EXPECT_EQ(tally.cleanups, 0);
    EXPECT_EQ(tally.deletions, 0);
    // Must come before afterTally leaves scope, since deleting the second request counts into it.
    broker.DeliverCompleted();
    delete request; // here the test plays the request that adopted it
}

TEST_F(RequestBrokerTest, FailureOfAListenerThatIsGoneReachesNobody)
{
    auto listener = std::make_unique<RecordingListener>(received);
    auto *request = new ScriptedRequest(tally, 5, RequestBroker::Failed);
    // Queued unreleased, so that the listener is certainly destroyed before the request gives its
    // failing answer.
    broker.QueueRequest(request, listener.get(), 1);
    listener.reset();
    request->released = true;
    ASSERT_TRUE(WaitUntil([&] { return tally.deletions == 1; }));
    EXPECT_TRUE(received.failedIdentifiers.empty());
}

// The worker's clock is held and moved by the test.
TEST_F(RequestBrokerTest, WorkerEndsAfterTwoIdleSecondsAndTheNextQueueingStartsAnother)
{
    // On a whole second, so that 2999 ms later is still two whole seconds on.
    const std::int64_t start = Platform::TimeMs() / 1000 * 1000;
    Platform::SetTimeMsOverride(start);
    RecordingListener listener(received);
    ScriptedRequest *first = Queue(listener, 1);
    first->released = true;
    ASSERT_TRUE(WaitUntil([&] { return tally.finished == 1; }));
    const int firstThread = first->threadSerial;

    // Two idle seconds at most: the worker stays. A pass that begins after the move sees
    // the new time; once the next one has begun, that pass has decided.
    Platform::SetTimeMsOverride(start + 2999);
    const std::uint64_t passes = broker.WorkerPasses();
    ASSERT_TRUE(WaitUntil([&] { return broker.WorkerPasses() >= passes + 2; }));
    EXPECT_TRUE(broker.WorkerRunning());
    ScriptedRequest *second = Queue(listener, 2);
    second->released = true;
    ASSERT_TRUE(WaitUntil([&] { return tally.finished == 2; }));
    EXPECT_EQ(second->threadSerial, firstThread) << "a queueing call while the worker runs starts none";

    // More than two: it ends.
    Platform::SetTimeMsOverride(start + 5500);
    // Kept in a variable instead of asserted at once, so that the real clock is restored even if
    // the worker did not end. In whole seconds the clock moved from 2 to 5, a step of three, so
    // the limit of two is passed even counting from the second request.
    const bool ended = WaitUntil([&] { return !broker.WorkerRunning(); });
    Platform::SetTimeMsOverride(-1);
    ASSERT_TRUE(ended);
    ScriptedRequest *third = Queue(listener, 3);
    third->released = true;
    ASSERT_TRUE(WaitUntil([&] { return tally.finished == 3; }));
    EXPECT_NE(third->threadSerial, firstThread);
    broker.DeliverCompleted();
    EXPECT_EQ(received.results, (std::vector<int>{1, 2, 3}));
}

TEST_F(RequestBrokerTest, AWorkerWithActiveRequestsNeverEndsIdle)
{
    const std::int64_t start = Platform::TimeMs();
    Platform::SetTimeMsOverride(start);
    RecordingListener listener(received);
    ScriptedRequest *held = Queue(listener, 1);
    ASSERT_TRUE(WaitUntil([&] { return held->passes > 0; }));
    // The worker is held up past the idle limit between two passes.
    Platform::SetTimeMsOverride(start + 5000);
    // Read after the clock has jumped. One pass may have been under way at that moment, so the
    // test asks for more than two further ones, which a worker that had ended would not make.
    const int passes = held->passes;
    EXPECT_TRUE(WaitUntil([&] { return held->passes > passes + 2; })) << "the worker goes on";
    Platform::SetTimeMsOverride(-1);
    held->released = true;
    ASSERT_TRUE(WaitUntil([&] { return tally.finished == 1; }));
    broker.DeliverCompleted();
    EXPECT_EQ(received.results, (std::vector<int>{1}));
}

// The hook below is a lambda that captures nothing, so it reaches the test's objects through these
// globals.
RequestListener *closingListener;
Tally *closingTally;
ScriptedRequest *closingRequest;

TEST_F(RequestBrokerTest, RequestQueuedAsTheWorkerEndsStillRuns)
{
    RecordingListener listener(received);
    closingListener = &listener;
    closingTally = &tally;
    // Clears itself first so that it runs once; otherwise the worker's next ending would queue yet
    // another request. The clock is not held here, so the second request comes only after the
    // worker has really idled past its limit.
    RequestBroker::closingHook = [] {
        RequestBroker::closingHook = nullptr;
        closingRequest = new ScriptedRequest(*closingTally, 8);
        closingRequest->released = true;
        RequestBroker::Instance().QueueRequest(closingRequest, closingListener, 0);
    };
    ScriptedRequest *first = Queue(listener, 1);
    first->released = true;
    ASSERT_TRUE(WaitUntil([&] { return tally.finished == 2; })) << "the late request was processed";
    EXPECT_EQ(closingRequest->threadSerial, first->threadSerial) << "by the worker that was ending";
    broker.DeliverCompleted();
    EXPECT_EQ(received.results, (std::vector<int>{1, 8}));
}

TEST_F(RequestBrokerTest, ShutdownStopsTheWorkerAndDiscardsTheActiveRequests)
{
    RecordingListener listener(received);
    ScriptedRequest *stuck = Queue(listener, 1);
    ASSERT_TRUE(WaitUntil([&] { return stuck->passes > 0; }));
    // Copied now because Shutdown deletes the request.
    const int workerThread = stuck->threadSerial;
    broker.Shutdown();
    // Checked without waiting: the held request must have been cleaned up and deleted by the time
    // Shutdown returns.
    EXPECT_EQ(tally.cleanups, 1);
    EXPECT_EQ(tally.deletions, 1);

    // The broker serves again afterwards, on a new worker.
    ScriptedRequest *next = Queue(listener, 2);
    next->released = true;
    ASSERT_TRUE(WaitUntil([&] { return tally.finished == 1; }));
    EXPECT_NE(next->threadSerial, workerThread);
    broker.DeliverCompleted();
    EXPECT_EQ(received.results, (std::vector<int>{2}));
}

TEST_F(RequestBrokerTest, ShutdownWithoutAWorkerOnlyDiscards)
{
    // A worker from an earlier test may still be idling; this call ends it, so that the second
    // Shutdown below meets none.
    broker.Shutdown();
    EXPECT_FALSE(broker.WorkerRunning());
    // A finished request nobody took is freed, not delivered.
    RecordingListener listener(received);
    // Built and pushed by hand, because QueueRequest would start a worker. The test therefore sets
    // the result and the listener's ID and pointer itself.
    auto *finished = new ScriptedRequest(tally, 1);
    finished->ResultObject = new int(1);
    finished->ListenerID = listener.ListenerID;
    finished->Listener = &listener;
    // With the listener registered, a delivery would have reached it, so the empty results prove
    // that Shutdown discards the request rather than that nobody was there to receive it.
    broker.RegisterListener(&listener);
    broker.PushCompleted(finished);
    broker.Shutdown();
    EXPECT_FALSE(broker.WorkerRunning());
    EXPECT_EQ(tally.cleanups, 1);
    EXPECT_EQ(tally.deletions, 1);
    broker.DeliverCompleted();
    EXPECT_TRUE(received.results.empty());
}
}
