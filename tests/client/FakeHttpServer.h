// A fake HTTP server for the client tests: it listens on 127.0.0.1 on a port the system picks,
// serves each connection on its own thread, records every request's raw bytes (request line,
// headers, body) and answers each request with the next reply of its script.
//
// A reply is a list of steps. After a reply that ends with neither Close nor Silence the
// connection stays open for the next request (keep-alive). A request that finds the script
// empty gets no reply and its connection is closed.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class FakeHttpServer
{
public:
    struct Step
    {
        enum Kind
        {
            Send,    // send the bytes
            Pause,   // wait the milliseconds
            Close,   // close the connection
            Silence, // keep the connection open and say nothing until the client or the server ends
            Gate,    // wait until the test opens the next gate (OpenGate) or the server ends
        } kind;
        std::string bytes;
        int milliseconds = 0;
    };
    using Reply = std::vector<Step>;

    static Step Send(std::string bytes) { return {Step::Send, std::move(bytes)}; }
    static Step Pause(int milliseconds) { return {Step::Pause, {}, milliseconds}; }
    static Step Close() { return {Step::Close, {}}; }
    static Step Silence() { return {Step::Silence, {}}; }
    static Step Gate() { return {Step::Gate, {}}; }

    // The whole reply at once, then a close.
    static Reply Whole(std::string bytes) { return {Send(std::move(bytes)), Close()}; }
    // The reply in pieces with a pause before each but the first, then a close.
    static Reply Pieces(const std::vector<std::string> &pieces, int pauseMilliseconds);
    // The reply in pieces with a gate before each but the first, then a close: the test
    // decides when each piece goes, so a client is seen between pieces on any machine.
    static Reply GatedPieces(const std::vector<std::string> &pieces);
    // "200 OK" with a Content-Length, then a close (or the connection kept open).
    static Reply Ok(const std::string &body, bool keepOpen = false);

    FakeHttpServer();
    ~FakeHttpServer();
    FakeHttpServer(const FakeHttpServer &) = delete;
    FakeHttpServer &operator=(const FakeHttpServer &) = delete;

    int Port() const { return port; }
    // "http://127.0.0.1:PORT" followed by the path.
    std::string Url(const std::string &path) const;
    // "127.0.0.1:PORT", as the proxy setting names it.
    std::string Address() const;

    void Script(Reply reply);
    // Answers every request for the path with this Host line with the reply, ahead of the
    // script. The path is the request target without a scheme and host, so that requests
    // through a proxy (an absolute address) and direct ones match alike.
    void Route(std::string host, std::string path, Reply reply);
    // The recorded requests whose target path is the path.
    std::vector<std::string> RequestsFor(const std::string &path) const;
    std::vector<std::string> Requests() const;
    int Connections() const { return connections; }
    // Waits for the count'th request, within the bound against a hang; true when it has come.
    bool WaitForRequests(std::size_t count) const;
    // Lets the reply at the next gate go on; a gate opened before a reply reaches it is
    // passed at once.
    void OpenGate();
    // How many gates the replies have reached so far, passed or still waiting.
    int GatesReached() const;

private:
    void AcceptLoop();
    void Serve(int client);
    bool ReadRequest(int client, std::string &pending, std::string &request);
    bool RunReply(int client, const Reply &reply);

    int listener = -1;
    int port = 0;
    std::atomic<bool> stopping{false};
    std::atomic<int> connections{0};
    std::thread acceptThread;

    mutable std::mutex mutex;
    mutable std::condition_variable requestArrived;
    std::deque<Reply> script;
    std::map<std::pair<std::string, std::string>, Reply> routes;
    std::vector<std::string> requests;
    std::vector<std::thread> servers;
    std::condition_variable gateOpened;
    int gatesOpened = 0;
    int gatesReached = 0;
};
