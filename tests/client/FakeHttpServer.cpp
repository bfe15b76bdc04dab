/*
 * Accepts connections on one thread and gives each its own serving thread, which cuts requests out
 * of the byte stream, records them and plays back a reply step by step. A matching route is
 * preferred to the next scripted reply, and a request that finds neither loses its connection, so
 * replies must be set up before the client asks. The test and the serving threads share the
 * script, routes, requests and gate counters under one mutex, with one condition variable for
 * arriving requests and one for gates. Socket waits go in short slices so that the stopping flag
 * set by the destructor ends them.
 */
#include "FakeHttpServer.h"

#include "WaitUntil.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
// Bounds how long a waiting thread can take to notice that the server is stopping.
constexpr int PollSliceMs = 20;

// Waits until the socket is readable, the server stops or the time runs out (negative: no limit).
bool WaitReadable(int socket, const std::atomic<bool> &stopping, int timeoutMs = -1)
{
    // Time is counted in whole slices, not measured: a limit of 50 ms allows three slices, at 0,
    // 20 and 40, so up to about 60 ms.
    for (int waited = 0; !stopping && (timeoutMs < 0 || waited < timeoutMs); waited += PollSliceMs)
    {
        pollfd entry{socket, POLLIN, 0};
        const int ready = poll(&entry, 1, PollSliceMs);
        if (ready > 0)
            return true;
        // An interrupted poll just goes on to the next slice; other errors end the wait as not
        // readable.
        if (ready < 0 && errno != EINTR)
            return false;
    }
    return false;
}

// The request target's path: an absolute address loses its scheme and host.
std::string TargetPath(const std::string &request)
{
    // In "GET /a HTTP/1.1" the blanks are at 3 and 6, which gives "/a". If there is no blank at
    // all, start + 1 wraps round to 0, the second search fails too, and the check below catches
    // both.
    const std::size_t start = request.find(' ');
    const std::size_t end = request.find(' ', start + 1);
    if (start == std::string::npos || end == std::string::npos)
        return {};
    std::string target = request.substr(start + 1, end - start - 1);
    if (target.rfind("http://", 0) == 0)
    {
        const std::size_t slash = target.find('/', 7);
        target = slash == std::string::npos ? "/" : target.substr(slash);
    }
    return target;
}

// The search starts after the first line break, which skips the request line. The value keeps its
// port, so a route's host has to be written the same way; without a Host line the result is empty.
std::string HostLine(const std::string &request)
{
    std::size_t at = 0;
    while ((at = request.find("\r\n", at)) != std::string::npos)
    {
        at += 2;
        static const char Name[] = "host:";
        if (!strncasecmp(request.c_str() + at, Name, sizeof(Name) - 1))
        {
            std::size_t begin = at + sizeof(Name) - 1;
            while (request[begin] == ' ')
                begin++;
            return request.substr(begin, request.find("\r\n", begin) - begin);
        }
    }
    return {};
}

// The head must still have the line break of its last header. A head without the header gives 0,
// meaning that no body follows; stoul skips the blank before the number and stops at the line
// break.
std::size_t ContentLength(const std::string &head)
{
    std::size_t at = 0;
    while ((at = head.find("\r\n", at)) != std::string::npos)
    {
        at += 2;
        static const char Name[] = "content-length:";
        if (!strncasecmp(head.c_str() + at, Name, sizeof(Name) - 1))
            return std::stoul(head.substr(at + sizeof(Name) - 1));
    }
    return 0;
}
}

// Two pieces become Send, Pause, Send, Close; an empty list leaves just the Close.
FakeHttpServer::Reply FakeHttpServer::Pieces(const std::vector<std::string> &pieces, int pauseMilliseconds)
{
    Reply reply;
    for (std::size_t i = 0; i < pieces.size(); i++)
    {
        if (i)
            reply.push_back(Pause(pauseMilliseconds));
        reply.push_back(Send(pieces[i]));
    }
    reply.push_back(Close());
    return reply;
}

FakeHttpServer::Reply FakeHttpServer::GatedPieces(const std::vector<std::string> &pieces)
{
    Reply reply;
    for (std::size_t i = 0; i < pieces.size(); i++)
    {
        if (i)
            reply.push_back(Gate());
        reply.push_back(Send(pieces[i]));
    }
    reply.push_back(Close());
    return reply;
}

// Without the Close step RunReply returns true, and Serve then reads the next request from the
// same connection.
FakeHttpServer::Reply FakeHttpServer::Ok(const std::string &body, bool keepOpen)
{
    Reply reply{Send("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body)};
    if (!keepOpen)
        reply.push_back(Close());
    return reply;
}

FakeHttpServer::FakeHttpServer()
{
    listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    // The longest queue of connections not yet accepted: a screen may open dozens at once,
    // and on a loaded machine the accepting thread can be late; a full queue would make
    // the client try again only seconds later.
    if (listener < 0 || bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof(address)) ||
        listen(listener, SOMAXCONN) || getsockname(listener, reinterpret_cast<sockaddr *>(&address), &length))
        throw std::runtime_error("fake HTTP server: cannot listen on 127.0.0.1");
    // getsockname has replaced the requested port 0 by the one the system picked, in network byte
    // order.
    port = ntohs(address.sin_port);
    // Started last, because AcceptLoop needs the listener to be ready.
    acceptThread = std::thread([this] { AcceptLoop(); });
}

FakeHttpServer::~FakeHttpServer()
{
    {
        // Under the lock, so that no gate waiter misses the news between its test and its wait.
        std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
    }
    gateOpened.notify_all();
    // The accepting thread is joined before its socket is closed, since it polls that socket.
    // After the join no further serving thread can be added.
    acceptThread.join();
    close(listener);
    std::vector<std::thread> running;
    {
        std::lock_guard<std::mutex> lock(mutex);
        // The threads are moved out and joined without the lock: a serving thread may still need
        // the mutex to finish, and joining under it would deadlock.
        running.swap(servers);
    }
    for (std::thread &server : running)
        server.join();
}

void FakeHttpServer::OpenGate()
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        gatesOpened++;
    }
    gateOpened.notify_all();
}

int FakeHttpServer::GatesReached() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return gatesReached;
}

std::string FakeHttpServer::Url(const std::string &path) const
{
    return "http://" + Address() + path;
}

std::string FakeHttpServer::Address() const
{
    return "127.0.0.1:" + std::to_string(port);
}

void FakeHttpServer::Script(Reply reply)
{
    std::lock_guard<std::mutex> lock(mutex);
    script.push_back(std::move(reply));
}

void FakeHttpServer::Route(std::string host, std::string path, Reply reply)
{
    std::lock_guard<std::mutex> lock(mutex);
    // A second route for the same host and path replaces the first.
    routes[{std::move(host), std::move(path)}] = std::move(reply);
}

std::vector<std::string> FakeHttpServer::RequestsFor(const std::string &path) const
{
    std::lock_guard<std::mutex> lock(mutex);
    std::vector<std::string> found;
    for (const std::string &request : requests)
        if (TargetPath(request) == path)
            found.push_back(request);
    return found;
}

std::vector<std::string> FakeHttpServer::Requests() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return requests;
}

// The count runs from the server's start, not from this call, so requests that have already come
// satisfy it at once.
bool FakeHttpServer::WaitForRequests(std::size_t count) const
{
    std::unique_lock<std::mutex> lock(mutex);
    return requestArrived.wait_for(lock, WaitBound, [&] { return requests.size() >= count; });
}

void FakeHttpServer::AcceptLoop()
{
    while (!stopping)
    {
        // False means either a stop or a failed poll; the loop condition tells them apart.
        if (!WaitReadable(listener, stopping))
            continue;
        const int client = accept(listener, nullptr, nullptr);
        if (client < 0)
            continue;
        // Counted before the serving thread exists, so a test that sees a request also sees its
        // connection in the count.
        connections++;
        std::lock_guard<std::mutex> lock(mutex);
        servers.emplace_back([this, client] {
            Serve(client);
            close(client);
        });
    }
}

void FakeHttpServer::Serve(int client)
{
    // Kept across requests, because one recv may also deliver the beginning of the next request.
    std::string pending;
    for (;;)
    {
        std::string request;
        if (!ReadRequest(client, pending, request))
            return;
        Reply reply;
        {
            std::lock_guard<std::mutex> lock(mutex);
            // Recorded before the reply is sent, so a client that has its answer finds its request
            // in Requests().
            requests.push_back(request);
            requestArrived.notify_all();
            const auto route = routes.find({HostLine(request), TargetPath(request)});
            if (route != routes.end())
                reply = route->second;
            else if (script.empty())
                return;
            else
            {
                reply = std::move(script.front());
                script.pop_front();
            }
        }
        // Runs outside the lock: a Gate step locks the same mutex, and a slow reply would
        // otherwise hold up the other connections.
        if (!RunReply(client, reply))
            return;
    }
}

bool FakeHttpServer::ReadRequest(int client, std::string &pending, std::string &request)
{
    std::size_t headEnd;
    while ((headEnd = pending.find("\r\n\r\n")) == std::string::npos)
    {
        char buffer[4096];
        if (!WaitReadable(client, stopping))
            return false;
        const ssize_t received = recv(client, buffer, sizeof(buffer), 0);
        if (received <= 0)
            return false;
        pending.append(buffer, static_cast<std::size_t>(received));
    }
    // For "POST /a HTTP/1.1" with "Content-Length: 4" the head ends at 35, so the total is 35 + 4
    // for the blank line + 4 for the body = 43. The + 2 keeps the last header's line break for
    // ContentLength.
    const std::size_t total = headEnd + 4 + ContentLength(pending.substr(0, headEnd + 2));
    while (pending.size() < total)
    {
        char buffer[4096];
        if (!WaitReadable(client, stopping))
            return false;
        const ssize_t received = recv(client, buffer, sizeof(buffer), 0);
        if (received <= 0)
            return false;
        pending.append(buffer, static_cast<std::size_t>(received));
    }
    request = pending.substr(0, total);
    pending.erase(0, total);
    return true;
}

// True keeps the connection for another request; false makes Serve return, and the connection is
// closed.
bool FakeHttpServer::RunReply(int client, const Reply &reply)
{
    for (const Step &step : reply)
        switch (step.kind)
        {
        case Step::Send:
            for (std::size_t sent = 0; sent < step.bytes.size();)
            {
                // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a
                // client that has gone away into an error return; otherwise SIGPIPE could end the
                // whole test process.
                const ssize_t count = send(client, step.bytes.data() + sent, step.bytes.size() - sent, MSG_NOSIGNAL);
                if (count <= 0)
                    return false;
                sent += static_cast<std::size_t>(count);
            }
            break;
        case Step::Pause:
            std::this_thread::sleep_for(std::chrono::milliseconds(step.milliseconds));
            break;
        case Step::Close:
            return false;
        case Step::Gate:
        {
            std::unique_lock<std::mutex> lock(mutex);
            // Gates are numbered in the order replies reach them, across all connections. The
            // first gets 0 and passes once gatesOpened is 1; if OpenGate was called earlier, it
            // does not wait at all.
            const int mine = gatesReached++;
            gateOpened.wait(lock, [&] { return gatesOpened > mine || stopping; });
            if (stopping)
                return false;
            break;
        }
        case Step::Silence:
            // Read and drop until the client goes away or the server stops.
            while (WaitReadable(client, stopping))
            {
                char buffer[4096];
                if (recv(client, buffer, sizeof(buffer), 0) <= 0)
                    return false;
            }
            return false;
        }
    return true;
}
