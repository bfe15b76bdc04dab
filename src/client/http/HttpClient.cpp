// The HTTP layer: its process-wide state, the start, the poll's seven states, composing the
// request, finishing and closing. The reply parser is in HttpReplyParser.cpp.
#include "HttpClient.h"

#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

#include "Platform.h"
#include "client/DownloadWorker.h"

namespace
{
// Written by HttpInit and HttpShutdown on the main thread, read by requests on any thread.
std::atomic<bool> layerStarted{false};
// Set to true only after proxyAddress is filled in, so a reader that sees it finds a complete
// address.
std::atomic<bool> proxyInUse{false};
// Set by HttpStopRequests, cleared by HttpInit: every request ends at its next poll.
std::atomic<bool> requestsStopped{false};
sockaddr_in proxyAddress{};
const char userAgent[] = "Siltbox/92.1 (LIN32; SSE2; M4) RADID/92.1.332R.1";

constexpr std::size_t InitialLineCapacity = 256;
constexpr std::size_t ReceiveSize = 4096;

char *CopyText(const char *text, std::size_t length)
{
    char *copy = static_cast<char *>(std::malloc(length + 1));
    if (copy)
    {
        std::memcpy(copy, text, length);
        copy[length] = 0;
    }
    return copy;
}

char *CopyText(const char *text)
{
    return CopyText(text, std::strlen(text));
}

// Nulls the pointer as well, so releasing twice is harmless and a null test tells whether the
// buffer is held.
void Release(char *&buffer)
{
    std::free(buffer);
    buffer = nullptr;
}

void CloseSocket(HttpContext *context)
{
    if (context->socket >= 0)
        close(context->socket);
    context->socket = -1;
}

// Returns 1, the poll's answer for a finished request, so a step can fail and end the polling in
// one return.
int Fail(HttpContext *context, int status)
{
    context->status = status;
    context->state = HttpStateDone;
    return 1;
}

// Tells the layer's own failures by their range; HttpRequestFinish gives up a kept connection
// after one of them.
bool ClientStatus(int status)
{
    return status >= HttpStatusInternalError && status <= HttpStatusTimedOut;
}

// Measures from the last progress, not from the start, so a slow transfer may outlast
// HttpTimeoutMs as long as bytes keep moving.
int TimeoutCheck(HttpContext *context)
{
    if (Platform::TimeMs() - context->lastProgress >= HttpTimeoutMs)
        return Fail(context, HttpStatusTimedOut);
    return 0;
}

HttpContext *NewContext()
{
    // Zeroed memory makes the buffer pointers null and the counts zero, which Release and the
    // realloc in HttpAddHeader rely on. The socket needs −1 by hand, because 0 is a valid
    // descriptor.
    HttpContext *context = static_cast<HttpContext *>(std::calloc(1, sizeof(HttpContext)));
    if (context)
        context->socket = -1;
    return context;
}

// Releases a context and everything it holds; an unfinished request's body is dropped.
void FreeContext(HttpContext *context)
{
    Release(context->host);
    Release(context->path);
    Release(context->extraHeaders);
    Release(context->requestBody);
    Release(context->sendBuffer);
    Release(context->lineBuffer);
    Release(context->replyBody);
    Release(context->connectedHost);
    CloseSocket(context);
    std::free(context);
}

// A context left with no progress for the time-out is replaced, never reused.
void DiscardStale(HttpContext *context)
{
    context->state = HttpStateDone;
    FreeContext(context);
}

// The process used to end here; a caller's misuse now only ends the request it broke into.
// The connection is closed after it, since the half-done exchange leaves it unusable.
HttpContext *RefuseUncleanRestart(HttpContext *context)
{
    std::fputs("HTTP: unclean request restart state.\n", stderr);
    Release(context->replyBody);
    context->replyCapacity = context->replyLength = 0;
    context->closeAfterReply = 1;
    Fail(context, HttpStatusInternalError);
    return context;
}

// Builds the whole request in a string and copies it to sendBuffer, which PollSend empties.
// Headers and body are used up here, so a header added later would not go out with this request.
bool ComposeRequest(HttpContext *context)
{
    const bool post = context->requestBodyLength != 0;
    std::string request;
    request.reserve(256 + context->extraHeadersLength + context->requestBodyLength);
    request += post ? "POST " : "GET ";
    request += context->path;
    request += " HTTP/1.1\r\nHost: ";
    request += context->host;
    request += "\r\n";
    if (post && !context->keepAlive)
        request += "Connection: close\r\n";
    if (context->extraHeaders)
        request.append(context->extraHeaders, context->extraHeadersLength);
    if (!post && !context->keepAlive)
        request += "Connection: close\r\n";
    if (post)
        request += "Content-Length: " + std::to_string(context->requestBodyLength) + "\r\n";
    request += "User-Agent: ";
    request += userAgent;
    request += "\r\n\r\n";
    if (post)
        request.append(context->requestBody, context->requestBodyLength);

    Release(context->extraHeaders);
    context->extraHeadersLength = 0;
    Release(context->requestBody);
    context->requestBodyLength = 0;

    Release(context->sendBuffer);
    context->sendBuffer = static_cast<char *>(std::malloc(request.size()));
    if (!context->sendBuffer)
        return false;
    std::memcpy(context->sendBuffer, request.data(), request.size());
    context->sendLength = request.size();
    return true;
}

// The host text may carry a port: host:8080 gives host and 8080, plain host gives port 80. The
// lookup blocks, so this step can hold up its thread.
int PollResolve(HttpContext *context)
{
    std::string name = context->host, port = "80";
    const std::size_t colon = name.find(':');
    if (colon != std::string::npos)
    {
        port = name.substr(colon + 1);
        name.resize(colon);
    }
    if (HttpResolveHost(name.c_str(), port.c_str(), &context->serverAddress))
        return Fail(context, HttpStatusServerNotFound);
    context->state = HttpStateConnectStart;
    return 0;
}

// Called again until the connection stands: the first call opens a non-blocking socket, and each
// call repeats connect to ask how far it has got.
int PollConnect(HttpContext *context)
{
    if (context->socket < 0)
    {
        context->socket = ::socket(AF_INET, SOCK_STREAM, 0);
        if (context->socket < 0)
            return Fail(context, HttpStatusInternalError);
        Release(context->connectedHost);
        context->connectedHost = CopyText(context->host);
        const int flags = fcntl(context->socket, F_GETFL);
        if (!context->connectedHost || flags < 0 || fcntl(context->socket, F_SETFL, flags | O_NONBLOCK) < 0)
        {
            CloseSocket(context);
            Release(context->connectedHost);
            return Fail(context, HttpStatusInternalError);
        }
    }
    // A repeated connect reports an established connection as EISCONN, which counts as success
    // just as a return of 0 does.
    if (!connect(context->socket, reinterpret_cast<const sockaddr *>(&context->serverAddress),
                 sizeof(context->serverAddress)) ||
        errno == EISCONN)
    {
        context->state = HttpStateCompose;
        return 0;
    }
    if (errno != EINPROGRESS && errno != EALREADY && errno != EINTR)
        return Fail(context, HttpStatusInternalError);
    return TimeoutCheck(context);
}

// A kept connection enters here directly, skipping the lookup and the connect. The clock restarts
// so that sending gets its full time-out.
int PollCompose(HttpContext *context)
{
    if (!ComposeRequest(context))
        return Fail(context, HttpStatusInternalError);
    context->sentCount = 0;
    context->lastProgress = Platform::TimeMs();
    context->state = HttpStateSending;
    return 0;
}

// send may take only part of the buffer; sentCount remembers where the next poll goes on.
int PollSend(HttpContext *context)
{
    const ssize_t sent = send(context->socket, context->sendBuffer + context->sentCount,
                              context->sendLength - context->sentCount, 0);
    if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
        return Fail(context, HttpStatusInternalError);
    if (sent <= 0)
        return TimeoutCheck(context);
    context->sentCount += static_cast<std::size_t>(sent);
    if (context->sentCount == context->sendLength)
    {
        Release(context->sendBuffer);
        context->state = HttpStateReceiving;
    }
    context->lastProgress = Platform::TimeMs();
    return 0;
}

int PollReceive(HttpContext *context)
{
    char buffer[ReceiveSize];
    const ssize_t received = recv(context->socket, buffer, sizeof(buffer), 0);
    if (received < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
        return Fail(context, HttpStatusInternalError);
    // A closed connection is no failure by itself: the request times out after its last byte.
    if (received <= 0)
        return TimeoutCheck(context);
    if (HttpReceiveReplyBytes(context, buffer, static_cast<std::size_t>(received)))
        return 1;
    context->lastProgress = Platform::TimeMs();
    return 0;
}

// A URL with control bytes, blanks or DEL cannot stand in a request line.
bool UsableUrl(const char *url)
{
    for (const unsigned char *byte = reinterpret_cast<const unsigned char *>(url); *byte; byte++)
        if (*byte <= 0x20 || *byte == 0x7f)
            return false;
    return true;
}

// A carriage return or line feed would end the header line early and turn the rest into a line of
// its own.
bool UsableHeaderText(const char *text)
{
    return !std::strpbrk(text, "\r\n");
}
}

// A proxy that cannot be resolved leaves the layer stopped, so later starts fail with
// HttpStatusNetworkNotAvailable until another call succeeds.
void HttpInit(const char *proxy)
{
    // Without this, sending on a connection the other side has closed could kill the process; now
    // send fails with EPIPE and PollSend ends the request.
    std::signal(SIGPIPE, SIG_IGN);
    DownloadWorker::Reopen();
    requestsStopped = false;
    layerStarted = true;
    // Cleared before the lookup below, since HttpResolveHost would otherwise answer with the
    // previous proxy's address.
    proxyInUse = false;
    if (!proxy)
        return;
    std::string name = proxy, port = "80";
    const std::size_t colon = name.find(':');
    if (colon != std::string::npos)
    {
        port = name.substr(colon + 1);
        name.resize(colon);
    }
    sockaddr_in address{};
    if (HttpResolveHost(name.c_str(), port.c_str(), &address))
    {
        layerStarted = false;
        return;
    }
    proxyAddress = address;
    proxyInUse = true;
}

void HttpStopRequests()
{
    requestsStopped = true;
}

void HttpShutdown()
{
    DownloadWorker::Shutdown();
    layerStarted = false;
}

int HttpSplitURL(const char *url, char **host, char **path)
{
    if (!url || !UsableUrl(url))
        return 1;
    if (!std::strncmp(url, "http://", 7))
        url += 7;
    const char *slash = std::strchr(url, '/');
    const std::size_t hostLength = slash ? static_cast<std::size_t>(slash - url) : std::strlen(url);
    if (hostLength == 0 || url[hostLength - 1] == ':')
        return 1;
    char *hostCopy = CopyText(url, hostLength);
    char *pathCopy = CopyText(slash ? slash : "/");
    if (!hostCopy || !pathCopy)
    {
        std::free(hostCopy);
        std::free(pathCopy);
        return 1;
    }
    *host = hostCopy;
    *path = pathCopy;
    return 0;
}

// Returns 0 on success. With a proxy in use, any host resolves to the proxy's address, so the
// connection goes there while ComposeRequest still names the real host.
int HttpResolveHost(const char *host, const char *port, sockaddr_in *address)
{
    if (proxyInUse)
    {
        *address = proxyAddress;
        return 0;
    }
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *results = nullptr;
    if (getaddrinfo(host, port, &hints, &results) || !results)
        return 1;
    const bool usable = results->ai_family == AF_INET && results->ai_addrlen >= sizeof(sockaddr_in);
    if (usable)
        std::memcpy(address, results->ai_addr, sizeof(sockaddr_in));
    freeaddrinfo(results);
    return usable ? 0 : 1;
}

// Prepares a new request, or the next one on a kept context, without sending anything. Unless no
// context can be allocated, failures come back as a finished context whose status
// HttpRequestFinish reports. A stale context is freed here, so the caller must go on with the
// returned pointer.
HttpContext *HttpRequestStart(HttpContext *context, const char *url, const char *body, int bodyLength,
                              int keepAlive)
{
    if (context && Platform::TimeMs() - context->lastProgress >= HttpTimeoutMs)
    {
        DiscardStale(context);
        context = nullptr;
    }
    if (!context && !(context = NewContext()))
        return nullptr;
    if (!context->lineBuffer)
    {
        context->lineBuffer = static_cast<char *>(std::malloc(InitialLineCapacity));
        context->lineCapacity = context->lineBuffer ? InitialLineCapacity : 0;
    }
    context->lineLength = 0;

    if (!layerStarted || requestsStopped)
    {
        Fail(context, HttpStatusNetworkNotAvailable);
        return context;
    }
    // HttpRequestFinish leaves a kept context in one of these two states; another state means the
    // last request was not finished.
    if (context->state != HttpStateResolve && context->state != HttpStateCompose)
        return RefuseUncleanRestart(context);
    context->status = HttpStatusInternalError;
    context->keepAlive = keepAlive;

    if (HttpSplitURL(url, &context->host, &context->path))
    {
        Fail(context, HttpStatusUnsupportedProtocol);
        return context;
    }
    // A proxy needs the full URL in the request line to know where to pass the request on.
    if (proxyInUse)
    {
        Release(context->path);
        context->path = CopyText(url);
    }
    // The texts are compared with their ports, so host and host:80 count as different and cost a
    // new connection.
    if (context->connectedHost && std::strcmp(context->connectedHost, context->host))
    {
        Release(context->connectedHost);
        CloseSocket(context);
        context->state = HttpStateResolve;
    }

    Release(context->requestBody);
    context->requestBodyLength = 0;
    if (body)
    {
        const std::size_t length = bodyLength > 0 ? static_cast<std::size_t>(bodyLength) : std::strlen(body);
        context->requestBody = CopyText(body, length);
        if (context->requestBody)
            context->requestBodyLength = length;
        else
            Fail(context, HttpStatusInternalError);
    }
    if (!context->path || !context->lineBuffer || bodyLength < 0)
        Fail(context, HttpStatusInternalError);

    context->contentLength = context->chunked = context->expectChunkSize = context->remaining = 0;
    context->closeAfterReply = 0;
    context->sendLength = context->sentCount = 0;
    context->lastProgress = Platform::TimeMs();
    return context;
}

// Stores the line until ComposeRequest takes it, so call this between HttpRequestStart and the
// poll that composes. An unusable name or value fails the whole request instead of being left out.
void HttpAddHeader(HttpContext *context, const char *name, const char *value)
{
    if (!context || context->state == HttpStateDone)
        return;
    if (!name || !value || !UsableHeaderText(name) || !UsableHeaderText(value))
    {
        Fail(context, HttpStatusInternalError);
        return;
    }
    const std::string line = std::string(name) + ": " + value + "\r\n";
    // The result goes to a separate pointer: on failure realloc keeps the old block, which the
    // context must still free.
    char *grown = static_cast<char *>(std::realloc(context->extraHeaders, context->extraHeadersLength + line.size()));
    if (!grown)
    {
        Fail(context, HttpStatusInternalError);
        return;
    }
    std::memcpy(grown + context->extraHeadersLength, line.data(), line.size());
    context->extraHeaders = grown;
    context->extraHeadersLength += line.size();
}

// Takes one step and returns 0 while there is more to do, nonzero once the request is done. A new
// connection runs through resolve, connect start, connecting, compose, sending and receiving.
int HttpRequestPoll(HttpContext *context)
{
    // Each request is polled only by the thread that waits on it, so the flag ends it there.
    if (requestsStopped && context->state != HttpStateDone)
        return Fail(context, HttpStatusNetworkNotAvailable);
    switch (context->state)
    {
    case HttpStateResolve:
        return PollResolve(context);
    case HttpStateConnectStart:
        // Restarts the clock so that time spent on the name lookup does not count against the
        // connect.
        context->lastProgress = Platform::TimeMs();
        context->state = HttpStateConnecting;
        return 0;
    case HttpStateConnecting:
        return PollConnect(context);
    case HttpStateCompose:
        return PollCompose(context);
    case HttpStateSending:
        return PollSend(context);
    case HttpStateReceiving:
        return PollReceive(context);
    default:
        return 1;
    }
}

// Blocks until the request is done, then hands over its body, which the caller frees. Without
// keep-alive the context is gone afterwards and must not be used again.
char *HttpRequestFinish(HttpContext *context, int *status, int *length)
{
    if (context->state != HttpStateDone)
        while (!HttpRequestPoll(context))
            Platform::SleepMs(1);

    Release(context->host);
    Release(context->path);
    Release(context->requestBody);
    context->requestBodyLength = 0;
    Release(context->sendBuffer);
    Release(context->lineBuffer);
    context->lineCapacity = context->lineLength = 0;
    Release(context->extraHeaders);
    context->extraHeadersLength = 0;

    if (status)
        *status = context->status;
    if (length)
        *length = static_cast<int>(context->replyLength);
    // The terminating zero goes one byte past the counted bytes, so the reply buffer must have
    // room for it.
    char *body = context->replyBody;
    if (body)
        body[context->replyLength] = 0;
    context->replyBody = nullptr;
    context->replyCapacity = context->replyLength = 0;
    context->contentLength = 0;

    if (!context->keepAlive)
    {
        CloseSocket(context);
        Release(context->connectedHost);
        std::free(context);
    }
    else if (context->closeAfterReply || ClientStatus(context->status))
    {
        // After a failure of the client's own the connection's state is unknown: connect again.
        CloseSocket(context);
        Release(context->connectedHost);
        context->state = HttpStateResolve;
    }
    else
        context->state = HttpStateCompose;
    return body;
}

void HttpRequestProgress(HttpContext *context, int *total, int *received)
{
    if (total)
        *total = context->contentLength;
    if (received)
        *received = static_cast<int>(context->replyLength);
}

// Frees nothing; it only ends the polling, so that HttpRequestFinish or HttpRequestClose returns
// without waiting for a reply.
void HttpRequestAbort(HttpContext *context)
{
    context->state = HttpStateDone;
}

// A request still running is first polled to its end, so call HttpRequestAbort beforehand to avoid
// the wait.
void HttpRequestClose(HttpContext *context)
{
    if (!context)
        return;
    if (context->host)
    {
        // Keeps HttpRequestFinish from freeing the context, which FreeContext below still needs.
        context->keepAlive = 1;
        std::free(HttpRequestFinish(context, nullptr, nullptr));
    }
    FreeContext(context);
}

namespace
{
char *FinishOrReport(HttpContext *context, int *status, int *length)
{
    if (context)
        return HttpRequestFinish(context, status, length);
    if (status)
        *status = HttpStatusInternalError;
    if (length)
        *length = 0;
    return nullptr;
}
}

char *HttpSimpleGet(const char *url, int *status, int *length)
{
    return FinishOrReport(HttpRequestStart(nullptr, url, nullptr, 0, 0), status, length);
}

// A bodyLength of 0 has the body measured as text; an empty or null body makes the request a GET.
char *HttpSimplePost(const char *url, const char *body, int bodyLength, int *status, int *length)
{
    return FinishOrReport(HttpRequestStart(nullptr, url, body, bodyLength, 0), status, length);
}
