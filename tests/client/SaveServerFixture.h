// The fixture of the save-server call tests: a Client whose requests reach the fake save
// server through the proxy setting, the test user, and the recorded requests taken apart
// (request line, headers, multipart form fields byte for byte).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "FakeHttpServer.h"
#include "TempFolder.h"
#include "client/Client.h"
#include "client/OnlineAddresses.h"
#include "client/http/HttpClient.h"

namespace savetest
{
using Fields = std::vector<std::pair<std::string, std::string>>;

// "GET /path?query" or "POST /path?query": the method and target without scheme and host.
inline std::string RequestLine(const std::string &request)
{
    const std::size_t space = request.find(' ');
    std::string target = request.substr(space + 1, request.find(' ', space + 1) - space - 1);
    if (target.rfind("http://", 0) == 0)
        target = target.substr(target.find('/', 7));
    return request.substr(0, space) + " " + target;
}

// The value of the header, or "<absent>".
inline std::string Header(const std::string &request, const std::string &name)
{
    const std::size_t headEnd = request.find("\r\n\r\n");
    const std::string marker = "\r\n" + name + ": ";
    const std::size_t at = request.find(marker);
    if (at == std::string::npos || at > headEnd)
        return "<absent>";
    const std::size_t begin = at + marker.size();
    return request.substr(begin, request.find("\r\n", begin) - begin);
}

// The multipart fields in body order, named "name" or "name:filename", with their bytes.
inline Fields FormFields(const std::string &request)
{
    Fields fields;
    const std::string type = Header(request, "Content-type");
    const std::size_t equals = type.find("boundary=");
    if (equals == std::string::npos)
        return fields;
    const std::string delimiter = "--" + type.substr(equals + 9);
    const std::string body = request.substr(request.find("\r\n\r\n") + 4);
    std::size_t at = body.find(delimiter);
    while (at != std::string::npos && body.compare(at + delimiter.size(), 2, "--") != 0)
    {
        const std::size_t head = at + delimiter.size() + 2;
        const std::size_t content = body.find("\r\n\r\n", head) + 4;
        const std::string disposition = body.substr(head, content - head);
        const std::size_t nameAt = disposition.find("name=\"") + 6;
        std::string name = disposition.substr(nameAt, disposition.find('"', nameAt) - nameAt);
        const std::size_t fileAt = disposition.find("filename=\"");
        if (fileAt != std::string::npos)
            name += ":" + disposition.substr(fileAt + 10, disposition.find('"', fileAt + 10) - fileAt - 10);
        const std::size_t next = body.find("\r\n" + delimiter, content);
        fields.emplace_back(name, body.substr(content, next - content));
        at = next + 2;
    }
    return fields;
}

class SaveServerTest : public ::testing::Test
{
protected:
    void SetUp() override { client.SetProxy(server.Address()); }
    void TearDown() override { HttpInit(nullptr); }

    // User 5 with the session id "sid" and the session key "skey": values that differ, so
    // that a swap of the two shows.
    void LogIn() { client.SetAuthUser(User(5, "alice", "sid", "skey")); }

    // The one request the call made; fails the test when there were more or fewer.
    std::string OnlyRequest() const
    {
        const std::vector<std::string> requests = server.Requests();
        EXPECT_EQ(requests.size(), 1u);
        return requests.empty() ? std::string() : requests.back();
    }
    std::string LastRequest() const
    {
        const std::vector<std::string> requests = server.Requests();
        return requests.empty() ? std::string() : requests.back();
    }

    // The session material of a logged-in user's request.
    static void ExpectAuthenticated(const std::string &request)
    {
        EXPECT_EQ(Header(request, "X-Auth-User-Id"), "5");
        EXPECT_EQ(Header(request, "X-Auth-Session-Key"), "sid");
        EXPECT_EQ(Header(request, "X-Auth-User"), "<absent>");
    }
    static void ExpectAnonymous(const std::string &request)
    {
        EXPECT_EQ(request.find("X-Auth"), std::string::npos) << request;
    }

    static FakeHttpServer::Reply Status(int status, const std::string &text, const std::string &body = "")
    {
        return FakeHttpServer::Whole("HTTP/1.1 " + std::to_string(status) + " " + text +
                                     "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
    }

    FakeHttpServer server;
    TempFolder folder;
    Client client{folder / "silt.pref"};
};
}
