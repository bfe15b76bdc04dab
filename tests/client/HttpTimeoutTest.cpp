// The two real time-outs: they wait the full 16 seconds, so there are only these two and ctest
// runs them beside the rest.
// Test labels: threads
#include <gtest/gtest.h>

#include <chrono>

#include "FakeHttpServer.h"
#include "HttpTestSupport.h"

using namespace httptest;

namespace
{
using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

TEST_F(HttpLayerTest, SilentServerTimesOutWith605)
{
    FakeHttpServer server;
    server.Script({FakeHttpServer::Silence()});
    const Clock::time_point start = Clock::now();
    const Outcome outcome = Get(server.Url("/"));
    EXPECT_EQ(outcome.status, HttpStatusTimedOut);
    EXPECT_TRUE(outcome.bodyNull);
    EXPECT_GE(SecondsSince(start), 15.9);
}

TEST_F(HttpLayerTest, CloseMidReplyTimesOutWith605AfterTheLastByte)
{
    FakeHttpServer server;
    server.Script({FakeHttpServer::Send("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc"), FakeHttpServer::Pause(1000),
                   FakeHttpServer::Send("de"), FakeHttpServer::Close()});
    const Clock::time_point start = Clock::now();
    const Outcome outcome = Get(server.Url("/"));
    EXPECT_EQ(outcome.status, HttpStatusTimedOut);
    EXPECT_EQ(outcome.body, "abcde") << "what arrived is handed over";
    EXPECT_GE(SecondsSince(start), 16.9) << "counted from the last byte, not the request";
}
}
