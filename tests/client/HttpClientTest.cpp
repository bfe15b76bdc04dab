// The HTTP client against the fake server: the exact bytes of the requests, the proxy, keep-alive
// reuse, the failures and hostile replies.
// Test labels: threads
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <thread>

#include "FakeHttpServer.h"
#include "HttpTestSupport.h"
#include "WaitUntil.h"
#include "client/http/HttpAuthentication.h"
#include "client/http/HttpClient.h"

using namespace httptest;

namespace
{
// Each test gets a fresh fixture and so a server of its own. Replies are scripted before the
// request that needs them and are used up in order, one for each request that arrives. The server
// records what it received, so a test can compare whole requests byte by byte and count the
// connections made.
class HttpClientTest : public HttpLayerTest
{
protected:
    FakeHttpServer server;

    std::string Host() const { return "Host: " + server.Address() + "\r\n"; }
    // EXPECT is used because ASSERT cannot return from a function that has a result. When nothing
    // arrived the empty string avoids reading past the end of the list, and the caller's
    // comparison fails as well.
    std::string OnlyRequest() const
    {
        const std::vector<std::string> requests = server.Requests();
        EXPECT_EQ(requests.size(), 1u);
        return requests.empty() ? std::string() : requests[0];
    }
};

TEST_F(HttpClientTest, GetIsComposedWithExtraHeadersBeforeConnectionClose)
{
    server.Script(FakeHttpServer::Ok("hi"));
    // Null data makes this a GET. The last argument says whether the context is kept for another
    // request; with 0 the request carries "Connection: close" and Finish is the last use of the
    // context.
    HttpContext *context = HttpRequestStart(nullptr, server.Url("/Browse.json?Start=0&Count=30").c_str(), nullptr, 0, 0);
    HttpAddHeader(context, "X-Extra", "one");
    const Outcome outcome = Finish(context);
    EXPECT_EQ(outcome.status, 200);
    EXPECT_EQ(outcome.body, "hi");
    EXPECT_EQ(OnlyRequest(), "GET /Browse.json?Start=0&Count=30 HTTP/1.1\r\n" + Host() +
                                 "X-Extra: one\r\nConnection: close\r\n" + UserAgentLine + "\r\n");
}

TEST_F(HttpClientTest, PostIsComposedWithConnectionCloseBeforeExtraHeaders)
{
    server.Script(FakeHttpServer::Ok(""));
    // A data length of 0 with non-null data means the text is measured as a string: "a=1&b=2"
    // gives the Content-Length of 7 expected below.
    HttpContext *context = HttpRequestStart(nullptr, server.Url("/Vote.api").c_str(), "a=1&b=2", 0, 0);
    HttpAddHeader(context, "X-Extra", "one");
    EXPECT_EQ(Finish(context).status, 200);
    EXPECT_EQ(OnlyRequest(), "POST /Vote.api HTTP/1.1\r\n" + Host() +
                                 "Connection: close\r\nX-Extra: one\r\nContent-Length: 7\r\n" + UserAgentLine +
                                 "\r\na=1&b=2");
}

TEST_F(HttpClientTest, PostBodyWithZeroBytesIsSentWhole)
{
    server.Script(FakeHttpServer::Ok(""));
    // Measured as a string this body would be 1 byte long, so the explicit length of 4 has to be
    // used all the way to the socket. The expected tail is built with a count for the same reason.
    const char body[] = {'a', 0, 'b', 0};
    int status = 0, length = 0;
    std::free(HttpSimplePost(server.Url("/p").c_str(), body, 4, &status, &length));
    EXPECT_EQ(status, 200);
    const std::string request = OnlyRequest();
    EXPECT_NE(request.find("Content-Length: 4\r\n"), std::string::npos);
    EXPECT_EQ(request.substr(request.size() - 4), std::string(body, 4));
}

TEST_F(HttpClientTest, AuthenticatedGetCarriesUserIdAndSessionKeyAfterHost)
{
    server.Script(FakeHttpServer::Ok("{}"));
    int status = 0, length = 0;
    // A session key without a password selects the user id and key headers. They are extra
    // headers, so in a GET they stand before "Connection: close".
    std::free(HttpAuthGet(server.Url("/Startup.json").c_str(), "5", nullptr, "sid", &status, &length));
    EXPECT_EQ(status, 200);
    EXPECT_EQ(OnlyRequest(), "GET /Startup.json HTTP/1.1\r\n" + Host() +
                                 "X-Auth-User-Id: 5\r\nX-Auth-Session-Key: sid\r\nConnection: close\r\n" +
                                 UserAgentLine + "\r\n");
}

TEST_F(HttpClientTest, ProxyReceivesTheWholeUrlAndTheUrlsHost)
{
    // The client now connects to this server whatever the URL says, so the host names below need
    // not resolve. The request line carries the full URL in place of the path, and Host names the
    // target and not the proxy.
    HttpInit(server.Address().c_str());
    server.Script(FakeHttpServer::Ok("{}"));
    server.Script(FakeHttpServer::Ok("{}"));
    EXPECT_EQ(Get("http://savehost/Startup.json").status, 200);
    EXPECT_EQ(Get("http://static.savehost:8080/1.kvs").status, 200);
    const std::vector<std::string> requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0], "GET http://savehost/Startup.json HTTP/1.1\r\nHost: savehost\r\nConnection: close\r\n" +
                               UserAgentLine + "\r\n");
    // Only the part before "Connection" is compared, which is where the port matters: it must stay
    // in both the URL and the Host line.
    EXPECT_EQ(requests[1].substr(0, requests[1].find("Connection")),
              "GET http://static.savehost:8080/1.kvs HTTP/1.1\r\nHost: static.savehost:8080\r\n");
}

TEST_F(HttpClientTest, UnresolvableProxyStopsTheLayerUntilTheNextInit)
{
    // Names under .invalid are reserved and never resolve. The failed lookup shows up as the
    // status of later requests, and the client must not fall back to a direct connection, which
    // the count of 0 checks.
    HttpInit("no-such-proxy.invalid:3128");
    const Outcome stopped = Get(server.Url("/"));
    EXPECT_EQ(stopped.status, HttpStatusNetworkNotAvailable);
    EXPECT_TRUE(stopped.bodyNull);
    EXPECT_EQ(server.Connections(), 0);

    HttpInit(nullptr);
    server.Script(FakeHttpServer::Ok("direct"));
    EXPECT_EQ(Get(server.Url("/direct")).body, "direct");
    // "GET /direct HTTP/1.1" is 20 characters long. The path without a host in front shows that
    // the proxy is no longer used.
    EXPECT_EQ(OnlyRequest().substr(0, 20), "GET /direct HTTP/1.1");
}

// The shutdown also stops the download worker for good, so it runs in a process of its own.
TEST_F(HttpClientTest, ShutdownGives604AndInitWithoutProxySendsDirectly)
{
    // This style starts the test program again for the child, instead of forking a process in
    // which only the calling thread would survive.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Exit code 2 means the shut-down layer still worked or connected, and 3 means the direct
    // request after the new HttpInit went wrong. The server sits in an inner block because
    // std::exit does not destroy local objects.
    EXPECT_EXIT(
        {
            int code = 0;
            {
                FakeHttpServer own;
                HttpInit(own.Address().c_str());
                HttpShutdown();
                if (Get(own.Url("/")).status != HttpStatusNetworkNotAvailable || own.Connections() != 0)
                    code = 2;
                HttpInit(nullptr);
                own.Script(FakeHttpServer::Ok("ok"));
                const Outcome direct = Get(own.Url("/direct"));
                const std::vector<std::string> requests = own.Requests();
                if (direct.body != "ok" || requests.size() != 1 || requests[0].rfind("GET /direct ", 0) != 0)
                    code = 3;
            }
            std::exit(code);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(HttpClientTest, UnresolvableHostGives602)
{
    const Outcome outcome = Get("http://no-such-host.invalid/Startup.json");
    EXPECT_EQ(outcome.status, HttpStatusServerNotFound);
    EXPECT_TRUE(outcome.bodyNull);
    EXPECT_EQ(outcome.length, 0);
}

TEST_F(HttpClientTest, RefusedConnectionGives600)
{
    // The server is started only to obtain a port and is destroyed at the end of the block, so
    // nothing listens there when the request is made.
    int port;
    {
        FakeHttpServer gone;
        port = gone.Port();
    }
    EXPECT_EQ(Get("http://127.0.0.1:" + std::to_string(port) + "/").status, HttpStatusInternalError);
}

TEST_F(HttpClientTest, ServerErrorStatusIsHandedOverWithItsBody)
{
    // An error status from the server is a normal reply: the body is delivered and the status
    // passed on unchanged. Only the client's own failures, from 600 up, come without a body.
    server.Script(FakeHttpServer::Whole("HTTP/1.1 404 Not Found\r\nContent-Length: 7\r\n\r\nmissing"));
    const Outcome outcome = Get(server.Url("/x"));
    EXPECT_EQ(outcome.status, 404);
    EXPECT_EQ(outcome.body, "missing");
}

TEST_F(HttpClientTest, ReplyInPiecesWithPausesIsAssembled)
{
    // The cuts fall inside a header name, inside the first chunk and inside the second, so the
    // parser has to keep its state between reads. Chunk 4 gives "abcd", chunk 3 gives "efg" with
    // its extension ";x=y" ignored, and chunk 0 ends the body.
    server.Script(FakeHttpServer::Pieces(
        {"HTTP/1.1 200 OK\r\nTransfer-Enc", "oding: chunked\r\n\r\n4\r\nab", "cd\r\n3;x=y\r\nef", "g\r\n0\r\n\r\n"}, 30));
    const Outcome outcome = Get(server.Url("/"));
    EXPECT_EQ(outcome.status, 200);
    EXPECT_EQ(outcome.body, "abcdefg");
}

TEST_F(HttpClientTest, ContinueThenOkGivesOk)
{
    // A 100 reply is only an interim one. The client has to drop it and parse a second status line
    // on the same connection, or it would report 100 with no body.
    server.Script({FakeHttpServer::Send("HTTP/1.1 100 Continue\r\n\r\n"), FakeHttpServer::Pause(20),
                   FakeHttpServer::Send("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"), FakeHttpServer::Close()});
    const Outcome outcome = Get(server.Url("/"));
    EXPECT_EQ(outcome.status, 200);
    EXPECT_EQ(outcome.body, "ok");
}

TEST_F(HttpClientTest, ReplyWithoutLengthEndsAtItsHeadersEvenWhenABodyFollows)
{
    // With neither a Content-Length nor chunked encoding the request is complete at the blank
    // line. The text after it is not taken as a body, and the status stays 200.
    server.Script(FakeHttpServer::Whole("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\nunannounced body"));
    const Outcome outcome = Get(server.Url("/"));
    EXPECT_EQ(outcome.status, 200);
    EXPECT_TRUE(outcome.bodyNull);
    EXPECT_EQ(outcome.length, 0);
}

TEST_F(HttpClientTest, ProgressReportsAnnouncedAndReceivedLengths)
{
    // The second half waits at a gate until the first half has been seen.
    server.Script({FakeHttpServer::Send("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n01234"),
                   FakeHttpServer::Gate(), FakeHttpServer::Send("56789"), FakeHttpServer::Close()});
    HttpContext *context = HttpRequestStart(nullptr, server.Url("/").c_str(), nullptr, 0, 0);
    int total = -1, received = -1;
    // The request advances only when it is polled, so the condition polls before it asks for
    // progress. Both numbers start at -1 to show that the call fills them in.
    ASSERT_TRUE(WaitUntil([&] {
        HttpRequestPoll(context);
        HttpRequestProgress(context, &total, &received);
        return received >= 5;
    }));
    EXPECT_EQ(total, 10);
    EXPECT_EQ(received, 5);
    // The gate has to open before Finish, which would otherwise wait for a second half that the
    // server is still holding back.
    server.OpenGate();
    EXPECT_EQ(Finish(context).body, "0123456789");
}

TEST_F(HttpClientTest, KeptContextReusesItsConnectionOnTheSameHost)
{
    server.Script(FakeHttpServer::Ok("first", true));
    server.Script(FakeHttpServer::Ok("second", true));
    HttpContext *context = HttpRequestStart(nullptr, server.Url("/1").c_str(), nullptr, 0, 1);
    EXPECT_EQ(Finish(context).body, "first");
    // After a kept request the state tells what the next one can skip. Compose means the
    // connection is still usable, so the next request goes straight to being written; Resolve
    // would mean looking up the host and connecting anew.
    EXPECT_EQ(context->state, HttpStateCompose);
    HttpContext *again = HttpRequestStart(context, server.Url("/2").c_str(), nullptr, 0, 1);
    EXPECT_EQ(again, context);
    EXPECT_EQ(Finish(again).body, "second");
    // A kept context outlives Finish, so the test closes it itself.
    HttpRequestClose(again);
    EXPECT_EQ(server.Connections(), 1);
    const std::vector<std::string> requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1], "GET /2 HTTP/1.1\r\n" + Host() + UserAgentLine + "\r\n") << "no Connection: close";
}

TEST_F(HttpClientTest, ConnectionCloseReplyMakesTheNextRequestConnectAgain)
{
    server.Script(FakeHttpServer::Whole("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 1\r\n\r\na"));
    server.Script(FakeHttpServer::Ok("b"));
    HttpContext *context = HttpRequestStart(nullptr, server.Url("/1").c_str(), nullptr, 0, 1);
    EXPECT_EQ(Finish(context).body, "a");
    // The client asked to keep the connection but the server refused. The context itself survives,
    // without a socket, and its next request starts again from the host lookup.
    EXPECT_EQ(context->state, HttpStateResolve);
    EXPECT_EQ(context->socket, -1);
    context = HttpRequestStart(context, server.Url("/2").c_str(), nullptr, 0, 1);
    EXPECT_EQ(Finish(context).body, "b");
    HttpRequestClose(context);
    EXPECT_EQ(server.Connections(), 2);
}

TEST_F(HttpClientTest, KeptContextWhoseRequestFailedConnectsAgain)
{
    // The status line has no code, which makes the reply malformed. After that the client cannot
    // tell where a next reply would begin, so the connection is given up although the context was
    // to be kept.
    server.Script({FakeHttpServer::Send("HTTP/1.1\r\n\r\n")});
    server.Script(FakeHttpServer::Ok("fine"));
    HttpContext *context = HttpRequestStart(nullptr, server.Url("/1").c_str(), nullptr, 0, 1);
    EXPECT_EQ(Finish(context).status, HttpStatusMalformedResponse);
    EXPECT_EQ(context->state, HttpStateResolve);
    context = HttpRequestStart(context, server.Url("/2").c_str(), nullptr, 0, 1);
    EXPECT_EQ(Finish(context).body, "fine");
    HttpRequestClose(context);
    EXPECT_EQ(server.Connections(), 2);
}

TEST_F(HttpClientTest, StaleKeptContextIsReplacedByANewOne)
{
    server.Script(FakeHttpServer::Ok("first", true));
    server.Script(FakeHttpServer::Ok("second"));
    HttpContext *context = HttpRequestStart(nullptr, server.Url("/1").c_str(), nullptr, 0, 1);
    EXPECT_EQ(Finish(context).body, "first");
    context->lastProgress -= HttpTimeoutMs; // as if 16 seconds had passed since its last progress
    // The start may hand back a different context, so the caller has to go on with the returned
    // pointer. The old one is not touched again here.
    HttpContext *replaced = HttpRequestStart(context, server.Url("/2").c_str(), nullptr, 0, 0);
    EXPECT_EQ(Finish(replaced).body, "second");
    EXPECT_EQ(server.Connections(), 2);
}

TEST_F(HttpClientTest, KeptContextForAnotherHostConnectsAgain)
{
    FakeHttpServer other;
    server.Script(FakeHttpServer::Ok("here", true));
    other.Script(FakeHttpServer::Ok("there", true));
    HttpContext *context = HttpRequestStart(nullptr, server.Url("/").c_str(), nullptr, 0, 1);
    EXPECT_EQ(Finish(context).body, "here");
    // The open connection leads to the first server. Reusing it would send this request to the
    // wrong host, so a kept context has to compare hosts before it skips connecting.
    context = HttpRequestStart(context, other.Url("/").c_str(), nullptr, 0, 1);
    EXPECT_EQ(Finish(context).body, "there");
    HttpRequestClose(context);
    EXPECT_EQ(other.Connections(), 1);
}

TEST_F(HttpClientTest, StartInTheMiddleOfARequestEndsThatRequestWith600)
{
    server.Script({FakeHttpServer::Silence()});
    HttpContext *context = HttpRequestStart(nullptr, server.Url("/").c_str(), nullptr, 0, 1);
    // Polling until the receiving state makes sure the request is really under way. The assertion
    // ends the loop if the request finishes early, when that state might never come.
    while (context->state != HttpStateReceiving)
        ASSERT_FALSE(HttpRequestPoll(context));
    testing::internal::CaptureStderr();
    HttpContext *restarted = HttpRequestStart(context, server.Url("/again").c_str(), nullptr, 0, 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "HTTP: unclean request restart state.\n");
    EXPECT_EQ(restarted, context);
    // The second start does not send "/again". It marks the request under way as failed, so the
    // very next poll reports it finished, and no reply needs to be scripted for it.
    EXPECT_TRUE(HttpRequestPoll(restarted));
    const Outcome outcome = Finish(restarted);
    EXPECT_EQ(outcome.status, HttpStatusInternalError);
    EXPECT_EQ(restarted->socket, -1) << "the broken-into connection is not kept";
    HttpRequestClose(restarted);
}

TEST_F(HttpClientTest, AbortedRequestClosesWithoutWaiting)
{
    server.Script({FakeHttpServer::Silence()});
    HttpContext *context = HttpRequestStart(nullptr, server.Url("/").c_str(), nullptr, 0, 0);
    while (context->state != HttpStateReceiving)
        HttpRequestPoll(context);
    // The server never answers, so only the abort can make the next poll return true. It comes
    // before the close so that closing has no reply to wait for.
    HttpRequestAbort(context);
    EXPECT_TRUE(HttpRequestPoll(context));
    HttpRequestClose(context);
}

// A request that a silent server never answers, waited on by another thread, ends with
// 604 (not the time-out's 605) once the requests are stopped; so does every later one until
// the layer is started again.
TEST_F(HttpClientTest, StoppedRequestsEndWith604WhateverThreadWaits)
{
    server.Script({FakeHttpServer::Silence()});
    // Written by the waiting thread and read only after the join, so it needs no lock.
    Outcome waited;
    std::thread waiter([&] { waited = Get(server.Url("/silent")); });
    // Without this wait the stop could come before the request was sent, and the test would not
    // cover a thread already waiting for a reply.
    ASSERT_TRUE(server.WaitForRequests(1));
    HttpStopRequests();
    waiter.join();
    EXPECT_EQ(waited.status, HttpStatusNetworkNotAvailable);
    EXPECT_TRUE(waited.bodyNull);

    // The refused "/later" request never reaches the server, so this reply stays in the queue and
    // answers "/again" once HttpInit has started the layer again.
    server.Script(FakeHttpServer::Ok("late"));
    EXPECT_EQ(Get(server.Url("/later")).status, HttpStatusNetworkNotAvailable);
    EXPECT_EQ(server.Requests().size(), 1u) << "nothing is sent once stopped";
    HttpInit(nullptr);
    EXPECT_EQ(Get(server.Url("/again")).body, "late");
}

TEST_F(HttpClientTest, AddressesThatCannotStandInARequestLineGive601AndSendNothing)
{
    for (const std::string &url : {server.Url("/a b"), server.Url("/a\r\nX-Evil: 1"), server.Url("/a\tb"),
                                   server.Url("/a\x7f"), std::string("https://") + server.Address() + "/",
                                   std::string("HTTP://") + server.Address() + "/"})
    {
        const Outcome outcome = Get(url);
        EXPECT_EQ(outcome.status, HttpStatusUnsupportedProtocol) << url;
        EXPECT_TRUE(outcome.bodyNull);
    }
    EXPECT_EQ(server.Connections(), 0);
}

TEST_F(HttpClientTest, HeaderValueWithLineBreakEndsTheRequestUnsent)
{
    // With a reply waiting, a request that did go out would come back as 200. The length starts at
    // -1 so that the 0 checked below must have been written by the call.
    server.Script(FakeHttpServer::Ok("x"));
    int status = 0, length = -1;
    char *body = HttpAuthGet(server.Url("/").c_str(), "5", nullptr, "key\r\nX-Admin: 1", &status, &length);
    EXPECT_EQ(body, nullptr);
    EXPECT_EQ(status, HttpStatusInternalError);
    EXPECT_EQ(length, 0);

    HttpContext *context = HttpRequestStart(nullptr, server.Url("/").c_str(), nullptr, 0, 0);
    // A line break in the name counts as much as one in the value. Nothing is reported at this
    // call; the failure appears when the request is finished.
    HttpAddHeader(context, "X-Name\n", "value");
    EXPECT_EQ(Finish(context).status, HttpStatusInternalError);
    EXPECT_EQ(server.Connections(), 0);
}

TEST_F(HttpClientTest, EndlessHeaderLineEndsWith603)
{
    // The line is 1,048,576 letters long and never ends. The client has to stop at a limit of its
    // own, giving 603; waiting for the line end would finish as a time-out, 605.
    server.Script({FakeHttpServer::Send("HTTP/1.1 200 OK\r\nX-Long: " + std::string(1 << 20, 'a')),
                   FakeHttpServer::Silence()});
    const Outcome outcome = Get(server.Url("/"));
    EXPECT_EQ(outcome.status, HttpStatusMalformedResponse);
    EXPECT_TRUE(outcome.bodyNull);
}

TEST_F(HttpClientTest, HostileLengthsEndWith603)
{
    // The first value does not fit in 64 bits, the second is negative, and the third is one more
    // than 64 MiB (67108864). Each must be refused from the header alone, before a body of that
    // size is expected.
    for (const char *header : {"Content-Length: 99999999999999999999999", "Content-Length: -5",
                               "Content-Length: 67108865"})
    {
        server.Script(FakeHttpServer::Whole(std::string("HTTP/1.1 200 OK\r\n") + header + "\r\n\r\nabc"));
        EXPECT_EQ(Get(server.Url("/")).status, HttpStatusMalformedResponse) << header;
    }
    // Chunk sizes need the same check as Content-Length: twenty hexadecimal digits make 80 bits,
    // which would overflow a 64-bit number.
    server.Script(FakeHttpServer::Whole("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                                        "ffffffffffffffffffff\r\nabc"));
    EXPECT_EQ(Get(server.Url("/")).status, HttpStatusMalformedResponse);
}

struct StatusTextCase
{
    int status;
    const char *text;
};

TEST(HttpStatusTextTest, KnownAndUnknownCodes)
{
    // The rows sit at the edges of the known codes: 508 falls in a gap below 510, 605 is the last
    // of the client's own codes and 606 is just past it. Zero has a text of its own, while a
    // negative number counts as unknown.
    const StatusTextCase cases[] = {
        {0, "Status code 0 (bug?)"}, {100, "Continue"},          {200, "OK"},
        {207, "Multi-Status"},       {299, "Unknown Status Code"}, {307, "Temporary Redirect"},
        {418, "I'm a teapot"},       {450, "Blocked by Windows Parental Controls"},
        {508, "Unknown Status Code"}, {510, "Not Extended"},     {600, "Internal Client Error"},
        {601, "Unsupported Protocol"}, {602, "Server Not Found"}, {603, "Malformed Response"},
        {604, "Network Not Available"}, {605, "Request Timed Out"}, {606, "Unknown Status Code"},
        {-1, "Unknown Status Code"},
    };
    for (const StatusTextCase &c : cases)
        EXPECT_STREQ(HttpStatusText(c.status), c.text) << c.status;
}

struct SplitCase
{
    const char *url;
    int result;
    const char *host;
    const char *path;
};

TEST(HttpSplitURLTest, HostAndPath)
{
    const SplitCase cases[] = {
        {"http://savehost", 0, "savehost", "/"},
        {"http://savehost:8080/Browse.json", 0, "savehost:8080", "/Browse.json"},
        {"http://savehost/Browse.json?Query=a&Start=0", 0, "savehost", "/Browse.json?Query=a&Start=0"},
        {"savehost/Startup.json", 0, "savehost", "/Startup.json"},
        {"HTTP://savehost/", 1, nullptr, nullptr},
        {"https://savehost/", 1, nullptr, nullptr},
        {"ftp://savehost/", 1, nullptr, nullptr},
        {"http:///Startup.json", 1, nullptr, nullptr},
        {"http://savehost:/Startup.json", 1, nullptr, nullptr},
        {"http://", 1, nullptr, nullptr},
    };
    for (const SplitCase &c : cases)
    {
        // On success both strings belong to the caller and are released with free. On failure they
        // must still be null, which also makes the two free calls below harmless.
        char *host = nullptr, *path = nullptr;
        EXPECT_EQ(HttpSplitURL(c.url, &host, &path), c.result) << c.url;
        if (c.result == 0)
        {
            EXPECT_STREQ(host, c.host) << c.url;
            EXPECT_STREQ(path, c.path) << c.url;
        }
        else
            EXPECT_TRUE(!host && !path) << c.url;
        std::free(host);
        std::free(path);
    }
}

TEST_F(HttpClientTest, PortSuffixIsConnectedToAndSentInHost)
{
    server.Script(FakeHttpServer::Ok("port"));
    EXPECT_EQ(Get(server.Url("/")).body, "port");
    EXPECT_NE(OnlyRequest().find(Host()), std::string::npos);
}
}
