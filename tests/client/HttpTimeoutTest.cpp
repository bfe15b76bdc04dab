// The layer's time-outs on a clock the test holds (Platform's time override, which the
// layer reads for every progress and every check) and moves by hand: a request ends with
// 605 once 16 s have passed since its last progress, not a millisecond before, whatever
// the machine's speed. The requests are polled on the test's thread.
// Test labels: threads
#include <gtest/gtest.h>

#include <cstdint>

#include "FakeHttpServer.h"
#include "HttpTestSupport.h"
#include "Platform.h"
#include "WaitUntil.h"

using namespace httptest;

namespace
{
constexpr std::int64_t Start = 5'000'000;

class HttpTimeoutTest : public HttpLayerTest
{
protected:
    void SetUp() override
    {
        HttpLayerTest::SetUp();
        Platform::SetTimeMsOverride(Start);
    }
    void TearDown() override
    {
        Platform::SetTimeMsOverride(-1);
        HttpLayerTest::TearDown();
    }

    static int Received(HttpContext *request)
    {
        int received = 0;
        HttpRequestProgress(request, nullptr, &received);
        return received;
    }
    // Polls until the condition holds; the request must not end meanwhile.
    template <typename Condition> static bool PollUntil(HttpContext *request, Condition condition)
    {
        return StepUntil([&] { EXPECT_EQ(HttpRequestPoll(request), 0); }, condition);
    }
    // Whether the request ends at the held time: polled a few times, it must end at the
    // first poll or never.
    static bool EndsNow(HttpContext *request)
    {
        const bool ended = HttpRequestPoll(request) != 0;
        for (int i = 0; i < 20 && !ended; i++)
            EXPECT_EQ(HttpRequestPoll(request), 0);
        return ended;
    }
};

TEST_F(HttpTimeoutTest, SilentServerTimesOutWith605)
{
    FakeHttpServer server;
    server.Script({FakeHttpServer::Silence()});
    HttpContext *request = HttpRequestStart(nullptr, server.Url("/").c_str(), nullptr, 0, 0);
    ASSERT_NE(request, nullptr);
    // Sent at the held time: the last progress.
    ASSERT_TRUE(PollUntil(request, [&] { return server.Requests().size() == 1; }));
    Platform::SetTimeMsOverride(Start + HttpTimeoutMs - 1);
    EXPECT_FALSE(EndsNow(request));
    Platform::SetTimeMsOverride(Start + HttpTimeoutMs);
    EXPECT_TRUE(EndsNow(request));
    const Outcome outcome = Finish(request);
    EXPECT_EQ(outcome.status, HttpStatusTimedOut);
    EXPECT_TRUE(outcome.bodyNull);
}

TEST_F(HttpTimeoutTest, CloseMidReplyTimesOutWith605AfterTheLastByte)
{
    FakeHttpServer server;
    server.Script({FakeHttpServer::Send("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc"), FakeHttpServer::Gate(),
                   FakeHttpServer::Send("de"), FakeHttpServer::Close()});
    HttpContext *request = HttpRequestStart(nullptr, server.Url("/").c_str(), nullptr, 0, 0);
    ASSERT_NE(request, nullptr);
    ASSERT_TRUE(PollUntil(request, [&] { return Received(request) == 3; }));
    // The last two bytes come 5 s later, then the server closes the connection half-way.
    constexpr std::int64_t LastByte = Start + 5000;
    Platform::SetTimeMsOverride(LastByte);
    server.OpenGate();
    ASSERT_TRUE(PollUntil(request, [&] { return Received(request) == 5; }));
    Platform::SetTimeMsOverride(Start + HttpTimeoutMs);
    EXPECT_FALSE(EndsNow(request)) << "counted from the last byte, not the request";
    Platform::SetTimeMsOverride(LastByte + HttpTimeoutMs - 1);
    EXPECT_FALSE(EndsNow(request));
    Platform::SetTimeMsOverride(LastByte + HttpTimeoutMs);
    EXPECT_TRUE(EndsNow(request));
    const Outcome outcome = Finish(request);
    EXPECT_EQ(outcome.status, HttpStatusTimedOut);
    EXPECT_EQ(outcome.body, "abcde") << "what arrived is handed over";
}
} // namespace
