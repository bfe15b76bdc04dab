// A small HTTP/1.1 client over non-blocking IPv4 sockets, with no thread of its own: a request
// lives in an HttpContext and advances one step each time its owner polls it. Free functions on
// records; every buffer handed out is malloc'd and released by the caller with free.
//
// Calling order: HttpRequestStart, any HttpAddHeader, HttpRequestPoll until non-zero, then
// HttpRequestFinish (which may also be called at once and then waits). One thread at a time
// drives a context.
#pragma once

#include <cstddef>
#include <cstdint>
#include <netinet/in.h>

// Client status codes; they share the number space of the HTTP status codes.
constexpr int HttpStatusInternalError = 600;
constexpr int HttpStatusUnsupportedProtocol = 601;
constexpr int HttpStatusServerNotFound = 602;
constexpr int HttpStatusMalformedResponse = 603;
constexpr int HttpStatusNetworkNotAvailable = 604;
constexpr int HttpStatusTimedOut = 605;

// A request waits this long without progress before it times out, and a kept context that has
// made no progress for this long is replaced rather than reused.
constexpr std::int64_t HttpTimeoutMs = 16000;

// Bounds on what a server can make the client hold: a longer reply line ends the request with
// 603, a larger body with 600 (a larger announced length or chunk size with 603).
constexpr std::size_t HttpMaxLineLength = 8 * 1024;
constexpr std::size_t HttpMaxBodyLength = 64 * 1024 * 1024;

enum HttpState
{
    HttpStateResolve = 0,
    HttpStateConnectStart = 1,
    HttpStateConnecting = 2,
    HttpStateCompose = 3, // also the resting state of an open keep-alive connection
    HttpStateSending = 4,
    HttpStateReceiving = 5,
    HttpStateDone = 6,
};

struct HttpContext
{
    int state;
    std::int64_t lastProgress; // monotonic milliseconds of the last progress
    int keepAlive;
    int status;
    char *host; // with its port suffix when the URL has one
    char *path; // the whole URL when a proxy is in use
    char *extraHeaders;
    std::size_t extraHeadersLength;
    char *requestBody;
    std::size_t requestBodyLength; // 0 makes the request a GET
    sockaddr_in serverAddress;
    char *sendBuffer;
    std::size_t sendLength;
    std::size_t sentCount;
    char *lineBuffer; // the reply line being assembled, lower-cased, without CR
    std::size_t lineCapacity;
    std::size_t lineLength;
    char *replyBody;
    std::size_t replyCapacity;
    std::size_t replyLength;
    int chunked;
    int expectChunkSize;
    int remaining; // body or chunk bytes still to come; never above HttpMaxBodyLength
    int contentLength;
    int closeAfterReply;
    int socket;
    char *connectedHost; // the host the socket was opened for
};

// Starts the layer: SIGPIPE ignored, the proxy ("host" or "host:port", or null) resolved once.
void HttpInit(const char *proxy);
// Stops the download worker, then the layer; requests started afterwards end with 604.
void HttpShutdown();
// At exit: every request under way, on whichever thread polls or waits on it, ends at its
// next poll with 604, and so does every request started afterwards, until the next
// HttpInit. Nothing waits for a server that does not answer.
void HttpStopRequests();

// Starts a GET (no body) or a POST; bodyLength 0 takes the body's text length. A context passed
// in is reused with its connection when it can be; the result may differ from it, and the one
// passed in is then gone. Null only when no context can be allocated.
HttpContext *HttpRequestStart(HttpContext *context, const char *url, const char *body, int bodyLength,
                              int keepAlive);
// Appends "name: value\r\n" to the request's extra headers; call after the start, before the
// first poll. A name or value holding CR or LF ends the request with 600 before anything is sent.
void HttpAddHeader(HttpContext *context, const char *name, const char *value);
// Advances the request by one step; non-zero once it is done.
int HttpRequestPoll(HttpContext *context);
// Waits until done, then hands over the body (zero-terminated, the zero not counted in the
// length; null when no body byte arrived) and the status. Frees the context unless keep-alive.
char *HttpRequestFinish(HttpContext *context, int *status, int *length);
// total: the announced Content-Length (0 when none); received: body bytes so far.
void HttpRequestProgress(HttpContext *context, int *total, int *received);
// Marks the request done without touching anything else, so that a finish or close won't wait.
void HttpRequestAbort(HttpContext *context);
// Ends the request if it is under way, closes the connection and frees the context.
void HttpRequestClose(HttpContext *context);

char *HttpSimpleGet(const char *url, int *status, int *length);
char *HttpSimplePost(const char *url, const char *body, int bodyLength, int *status, int *length);

// The static text of an HTTP or client status; "Unknown Status Code" for any other number.
const char *HttpStatusText(int status);

// Splits a URL into a malloc'd host (port suffix kept) and path; 0 on success, 1 on failure
// (nothing handed out). Only "http://" is dropped; a URL without a scheme is host and path.
int HttpSplitURL(const char *url, char **host, char **path);
// Resolves an IPv4 address; while a proxy is in use, gives the proxy's whatever the host.
// 0 on success, 1 on failure. Blocks.
int HttpResolveHost(const char *host, const char *port, sockaddr_in *address);

// Feeds received reply bytes through the reply parser; non-zero once the reply is complete
// (state 6), and later bytes are then left unread. Used by the receiving poll.
int HttpReceiveReplyBytes(HttpContext *context, const char *bytes, std::size_t count);
