// Feeding a reply's bytes to a receiving HttpContext in pieces, as the receiving poll does, for
// the reply tests, the reply corpus test and the reply fuzz target. The input format of the
// corpus and the fuzz target: the first byte is the piece size (0: everything at once), the rest
// is the reply.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>

#include "client/http/HttpClient.h"

struct FedHttpReply
{
    bool complete = false; // the parser ended the reply by itself
    int status = 0;
    bool bodyNull = true;
    std::string body;
    int length = 0;
    bool terminated = true; // a body is followed by a zero byte
};

// A context as a request leaves it once its request is sent.
inline HttpContext *ReceivingContext()
{
    HttpInit(nullptr);
    HttpContext *context = HttpRequestStart(nullptr, "http://reply.test/", nullptr, 0, 0);
    if (context)
        context->state = HttpStateReceiving;
    return context;
}

inline FedHttpReply FeedHttpReply(const char *bytes, std::size_t size, std::size_t pieceSize)
{
    FedHttpReply result;
    HttpContext *context = ReceivingContext();
    if (!context)
        std::abort();
    if (pieceSize == 0)
        pieceSize = size ? size : 1;
    for (std::size_t at = 0; at < size && !result.complete; at += pieceSize)
    {
        const std::size_t count = size - at < pieceSize ? size - at : pieceSize;
        result.complete = HttpReceiveReplyBytes(context, bytes + at, count) != 0;
    }
    if (!result.complete)
        HttpRequestAbort(context); // the rest would only come as a time-out
    char *body = HttpRequestFinish(context, &result.status, &result.length);
    result.bodyNull = body == nullptr;
    if (body)
    {
        result.terminated = body[result.length] == 0;
        result.body.assign(body, static_cast<std::size_t>(result.length));
        std::free(body);
    }
    return result;
}

// What any reply is held to: a body only with bytes, zero-terminated, within the body limit.
inline bool FedReplyIsSound(const FedHttpReply &reply)
{
    return reply.bodyNull == (reply.length == 0) && reply.terminated && reply.length >= 0 &&
           static_cast<std::size_t>(reply.length) <= HttpMaxBodyLength;
}

// Input of the corpus and the fuzz target: piece size byte, then the reply.
inline FedHttpReply FeedHttpReplyInput(const char *data, std::size_t size)
{
    if (size == 0)
        return FeedHttpReply("", 0, 0);
    return FeedHttpReply(data + 1, size - 1, static_cast<unsigned char>(data[0]));
}
