// Downloads on the download worker against the fake HTTP server.
// Test labels: threads
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <thread>

#include "FakeHttpServer.h"
#include "HttpTestSupport.h"
#include "Platform.h"
#include "WaitUntil.h"
#include "client/AsyncDownload.h"
#include "client/DownloadWorker.h"

using namespace httptest;

namespace
{
using namespace std::chrono_literals;

// A condition that never comes true gives false here, so callers wrap the call in ASSERT_TRUE and
// leave the test at that point.
template <typename Condition> bool WaitFor(Condition condition)
{
    return WaitUntil(condition);
}

// Finish takes length before status while Take wants status before length; both are ints, so the
// compiler would not notice a swap. The -1 presets stay visible in the outcome when Finish writes
// nothing.
Outcome FinishDownload(AsyncDownload *download)
{
    int length = -1, status = 0;
    char *body = download->Finish(&length, &status);
    return Take(body, status, length);
}

// GoogleTest builds a new fixture for each test, so the script, the recorded requests and the
// connection count start out empty. The server is constructed after the HttpLayerTest base and
// destroyed before it.
class DownloadWorkerTest : public HttpLayerTest
{
protected:
    FakeHttpServer server;
};

TEST_F(DownloadWorkerTest, FinishHandsOverTheBodyOnce)
{
    server.Script(FakeHttpServer::Ok("save data"));
    auto *download = new AsyncDownload(server.Url("/1.kvs"), false);
    download->Start();
    // CheckDone is polled first, so the Finish below meets a download that is already done;
    // FinishWaitsForAStartedDownload covers the other case.
    ASSERT_TRUE(WaitFor([&] { return download->CheckDone(); }));
    const Outcome outcome = FinishDownload(download);
    EXPECT_EQ(outcome.status, 200);
    EXPECT_EQ(outcome.body, "save data");
    EXPECT_EQ(outcome.length, 9);
}

// A proxy change restarts the layer: downloads started after it still run.
TEST_F(DownloadWorkerTest, DownloadsRunAgainOnceTheLayerIsStartedAnew)
{
    HttpShutdown();
    HttpInit(nullptr);
    server.Script(FakeHttpServer::Ok("after"));
    auto *download = new AsyncDownload(server.Url("/2.kvs"), false);
    download->Start();
    ASSERT_TRUE(WaitFor([&] { return download->CheckDone(); }));
    const Outcome outcome = FinishDownload(download);
    EXPECT_EQ(outcome.status, 200);
    EXPECT_EQ(outcome.body, "after");
}

// No CheckDone comes between Start and Finish, and the server holds its answer back for 200 ms.
// The body can only be "late" if Finish blocks until the download is done.
TEST_F(DownloadWorkerTest, FinishWaitsForAStartedDownload)
{
    server.Script({FakeHttpServer::Pause(200), FakeHttpServer::Send("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nlate"),
                   FakeHttpServer::Close()});
    auto *download = new AsyncDownload(server.Url("/"), false);
    download->Start();
    EXPECT_EQ(FinishDownload(download).body, "late");
}

TEST_F(DownloadWorkerTest, StartFailuresFinishWithTheirStatusAndNoData)
{
    // Nothing is scripted in this test, because neither download may get as far as a request. The
    // https scheme alone decides the first outcome.
    auto *unsupported = new AsyncDownload("https://savehost/1.kvs", false);
    unsupported->Start();
    const Outcome first = FinishDownload(unsupported);
    EXPECT_EQ(first.status, HttpStatusUnsupportedProtocol);
    EXPECT_TRUE(first.bodyNull);

    HttpInit("no-such-proxy.invalid"); // the layer stays off
    // The address is valid and the server is listening, so the failure can only come from the
    // layer being off. The connection count of 0 at the end confirms that nothing went out.
    auto *offline = new AsyncDownload(server.Url("/"), false);
    offline->Start();
    const Outcome second = FinishDownload(offline);
    EXPECT_EQ(second.status, HttpStatusNetworkNotAvailable);
    EXPECT_TRUE(second.bodyNull);
    EXPECT_EQ(server.Connections(), 0);
}

// The user id "0" stands for nobody. Each download is finished before the next is created, so
// requests[0] is certainly nobody's and requests[1] belongs to user 5.
TEST_F(DownloadWorkerTest, AuthHeadersOfNobodyAreNotSent)
{
    server.Script(FakeHttpServer::Ok("{}"));
    server.Script(FakeHttpServer::Ok("{}"));
    auto *nobody = new AsyncDownload(server.Url("/Browse/View.json?ID=1"), false);
    nobody->SetAuthHeaders("0", "sid");
    nobody->Start();
    FinishDownload(nobody);
    auto *user = new AsyncDownload(server.Url("/Browse/View.json?ID=2"), false);
    user->SetAuthHeaders("5", "sid");
    user->Start();
    FinishDownload(user);

    const std::vector<std::string> requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].find("X-Auth"), std::string::npos) << requests[0];
    // The leading line break makes the match begin at the start of a header line, and the single
    // search string also fixes the order of the two headers.
    EXPECT_NE(requests[1].find("\r\nX-Auth-User-Id: 5\r\nX-Auth-Session-Key: sid\r\n"), std::string::npos);
}

// Sent as it stands, this key would end its own header line and add "X-Admin: 1" as a further
// header. The download has to fail before it connects, hence the check for 0 connections.
TEST_F(DownloadWorkerTest, SessionKeyWithALineBreakSendsNothing)
{
    auto *download = new AsyncDownload(server.Url("/"), false);
    download->SetAuthHeaders("5", "sid\r\nX-Admin: 1");
    download->Start();
    EXPECT_EQ(FinishDownload(download).status, HttpStatusInternalError);
    EXPECT_EQ(server.Connections(), 0);
}

TEST_F(DownloadWorkerTest, PostDataMakesAFormPost)
{
    server.Script(FakeHttpServer::Ok("posted"));
    auto *download = new AsyncDownload(server.Url("/Comment"), false);
    download->AddPostData(std::make_pair(std::string("Comment"), std::string("nice")));
    download->Start();
    EXPECT_EQ(FinishDownload(download).body, "posted");
    const std::vector<std::string> requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    // rfind with position 0 can match only at index 0, so this tests how the request begins
    // without searching the rest of it.
    EXPECT_EQ(requests[0].rfind("POST /Comment HTTP/1.1\r\n", 0), 0u);
    EXPECT_NE(requests[0].find("Content-type: multipart/form-data; boundary=0\r\n"), std::string::npos);
    // The value is followed directly by the closing delimiter: boundary 0 between two pairs of
    // dashes. This shows that the one pair added is the last part of the form.
    EXPECT_NE(requests[0].find("name=\"Comment\"\r\n\r\nnice\r\n--0--\r\n"), std::string::npos);
}

TEST_F(DownloadWorkerTest, ProgressOfUnstartedAndFinishedDownloadsIsZero)
{
    // The second half waits at a gate until the first half has been seen.
    server.Script({FakeHttpServer::Send("HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\nhalf"), FakeHttpServer::Gate(),
                   FakeHttpServer::Send("done"), FakeHttpServer::Close()});
    auto *download = new AsyncDownload(server.Url("/"), false);
    // Starting from -1 proves that CheckProgress writes the zeros itself and does not merely leave
    // the variables alone.
    int total = -1, received = -1;
    download->CheckProgress(total, received);
    EXPECT_EQ(total, 0);
    EXPECT_EQ(received, 0);
    download->Start();
    // CheckDone is part of the condition so that a download that ends early also ends the wait;
    // the expectations on total and received then report what went wrong.
    ASSERT_TRUE(WaitFor([&] {
        download->CheckProgress(total, received);
        return received == 4 || download->CheckDone();
    }));
    // The total of 8 comes from the Content-Length and the 4 bytes received are "half". The closed
    // gate keeps these numbers still until OpenGate.
    EXPECT_EQ(total, 8);
    EXPECT_EQ(received, 4);
    server.OpenGate();
    ASSERT_TRUE(WaitFor([&] { return download->CheckDone(); }));
    // Progress drops back to zero as soon as the download is done, even though its result has not
    // been taken yet.
    download->CheckProgress(total, received);
    EXPECT_EQ(total, 0);
    EXPECT_EQ(received, 0);
    EXPECT_EQ(FinishDownload(download).body, "halfdone");
}

// Restart is refused before the start, while a result waits to be taken, and after Cancel. It
// succeeds only between a Finish and the next run, and it sets the download going itself, with no
// second Start.
TEST_F(DownloadWorkerTest, KeepAliveRestartFetchesTheNewAddressOnlyOnceTheResultWasTaken)
{
    server.Script(FakeHttpServer::Ok("first", true));
    server.Script(FakeHttpServer::Ok("second", true));
    auto *download = new AsyncDownload(server.Url("/1"), true);
    EXPECT_FALSE(download->Restart(server.Url("/x"))) << "not finished";
    download->Start();
    ASSERT_TRUE(WaitFor([&] { return download->CheckDone(); }));
    EXPECT_FALSE(download->Restart(server.Url("/x"))) << "the result was not taken";
    EXPECT_EQ(FinishDownload(download).body, "first");
    EXPECT_TRUE(download->Restart(server.Url("/2")));
    EXPECT_EQ(FinishDownload(download).body, "second");
    EXPECT_EQ(server.Connections(), 1) << "on the kept connection";
    download->Cancel();
    EXPECT_FALSE(download->Restart(server.Url("/3")));
    const std::vector<std::string> requests = server.Requests();
    // Exactly two requests show that the refused restarts for /x and /3 sent nothing.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].rfind("GET /2 HTTP/1.1\r\n", 0), 0u);
}

TEST_F(DownloadWorkerTest, CancelledBeforeItsStartOpensNoConnection)
{
    auto *cancelled = new AsyncDownload(server.Url("/never"), false);
    cancelled->Cancel();
    // Finish accepts null for both results, and a cancelled download that never started has no
    // body to hand over.
    EXPECT_EQ(cancelled->Finish(nullptr, nullptr), nullptr);
    server.Script(FakeHttpServer::Ok("after"));
    // A second download is run to its end so that a wrongly queued /never would have had its
    // chance to show up in the recorded requests.
    auto *next = new AsyncDownload(server.Url("/after"), false);
    next->Start();
    EXPECT_EQ(FinishDownload(next).body, "after");
    const std::vector<std::string> requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].rfind("GET /after ", 0), 0u);
    EXPECT_EQ(server.Connections(), 1);
}

// With no run to wait for, Finish returns null and does not touch its outputs, so both keep their
// 77.
TEST_F(DownloadWorkerTest, FinishOfADownloadNeverStartedReturnsAtOnce)
{
    auto *download = new AsyncDownload(server.Url("/"), false);
    int length = 77, status = 77;
    EXPECT_EQ(download->Finish(&length, &status), nullptr);
    EXPECT_EQ(length, 77);
    EXPECT_EQ(status, 77);
    download->Cancel();
}

TEST_F(DownloadWorkerTest, RunningDownloadCancelledIsAbortedWithoutWaiting)
{
    server.Script({FakeHttpServer::Silence()});
    server.Script(FakeHttpServer::Ok("next"));
    auto *silent = new AsyncDownload(server.Url("/silent"), false);
    silent->Start();
    // Once the request is recorded, the download is truly in flight and has used up the silent
    // reply. Cancelling sooner could leave that reply for /next.
    ASSERT_TRUE(server.WaitForRequests(1));
    silent->Cancel();
    auto *next = new AsyncDownload(server.Url("/next"), false);
    next->Start();
    EXPECT_EQ(FinishDownload(next).body, "next");
}

// At exit the requests are aborted: a download the server never answers finishes at once as
// not answered (604, not the time-out's 605).
TEST_F(DownloadWorkerTest, AbortedRequestsFinishADownloadTheServerNeverAnswers)
{
    server.Script({FakeHttpServer::Silence()});
    auto *silent = new AsyncDownload(server.Url("/silent"), false);
    silent->Start();
    // Waiting here makes sure the stop hits a request already sent, not a download still on its
    // way to the server.
    ASSERT_TRUE(server.WaitForRequests(1));
    HttpStopRequests();
    const Outcome outcome = FinishDownload(silent);
    EXPECT_EQ(outcome.status, HttpStatusNetworkNotAvailable);
    EXPECT_TRUE(outcome.bodyNull);
}

// The worker's 30 idle seconds pass on a clock the test holds and moves.
TEST_F(DownloadWorkerTest, IdleThreadEndsAndALateStartRunsOnANewOne)
{
    // A failed ASSERT_TRUE returns from the test at once; the destructor still resets the override
    // then, so later tests do not inherit a held clock.
    struct HeldClock
    {
        HeldClock() { Platform::SetTimeMsOverride(Platform::TimeMs()); }
        ~HeldClock() { Platform::SetTimeMsOverride(-1); }
    } held;
    const std::int64_t start = Platform::TimeMs();
    server.Script(FakeHttpServer::Ok("late"));
    auto *late = new AsyncDownload(server.Url("/late"), false); // created now, started after the idle end
    // Checked before the clock moves, so that a worker found not running later has really ended
    // and was not merely absent from the beginning.
    ASSERT_TRUE(DownloadWorker::Running());
    // 31000 ms is one second beyond the 30 idle seconds. The created but unstarted download does
    // not keep the thread alive.
    Platform::SetTimeMsOverride(start + 31000);
    ASSERT_TRUE(WaitFor([] { return !DownloadWorker::Running(); }));
    late->Start();
    // There is no wait here: the worker must count as running by the time Start returns.
    EXPECT_TRUE(DownloadWorker::Running());
    EXPECT_EQ(FinishDownload(late).body, "late");
}

// Shutdown is for good, so it runs in a process of its own.
TEST_F(DownloadWorkerTest, AfterShutdownANewDownloadNeverFinishes)
{
    // The fixture's server already has a thread running, and a plain fork would not carry it over.
    // The threadsafe style runs the test binary anew for the child process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The inner block destroys the child's own server before std::exit, which does not run
    // destructors of local objects. The untouched length of 5 shows that Finish wrote nothing, and
    // exit code 0 requires all the conditions to hold.
    EXPECT_EXIT(
        {
            bool nothing;
            {
                FakeHttpServer own;
                HttpInit(nullptr);
                DownloadWorker::Shutdown();
                auto *download = new AsyncDownload(own.Url("/"), false);
                download->Start();
                // No worker runs to drive it, now or later.
                int length = 5;
                nothing = !DownloadWorker::Running() && !download->CheckDone() && download->Finish(&length, nullptr) == nullptr && length == 5 &&
                          own.Connections() == 0;
            }
            std::exit(nothing ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}
}
