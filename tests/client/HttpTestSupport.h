// Shared pieces of the HTTP client tests: the layer started without a proxy for each test, the
// User-Agent line every request ends with, and a finished request's outcome as plain values.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "client/http/HttpClient.h"

namespace httptest
{
inline const std::string UserAgentLine = "User-Agent: Siltbox/92.1 (LIN32; SSE2; M4) RADID/92.1.332R.1\r\n";

struct Outcome
{
    int status = 0;
    int length = -1;
    bool bodyNull = true;
    std::string body;
};

// Takes a body handed out by the layer (and frees it).
inline Outcome Take(char *body, int status, int length)
{
    Outcome outcome;
    outcome.status = status;
    outcome.length = length;
    outcome.bodyNull = body == nullptr;
    if (body)
    {
        EXPECT_EQ(body[length], 0) << "a body ends with a zero byte the length leaves out";
        outcome.body.assign(body, static_cast<std::size_t>(length));
        std::free(body);
    }
    return outcome;
}

inline Outcome Finish(HttpContext *context)
{
    int status = 0, length = -1;
    char *body = HttpRequestFinish(context, &status, &length);
    return Take(body, status, length);
}

inline Outcome Get(const std::string &url)
{
    int status = 0, length = -1;
    char *body = HttpSimpleGet(url.c_str(), &status, &length);
    return Take(body, status, length);
}

class HttpLayerTest : public testing::Test
{
protected:
    void SetUp() override { HttpInit(nullptr); }
    void TearDown() override { HttpInit(nullptr); }
};
}
