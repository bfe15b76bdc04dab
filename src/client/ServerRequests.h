// The blocking exchanges of Client's server calls: addresses on the save server and its
// static content host, plain and authenticated GETs and multipart posts, and their reply
// held until the call is done with it.
#pragma once

#include <string>
#include <vector>

class User;

namespace ServerRequests
{
// One finished exchange; owns the body (zero-terminated, null when none came).
struct Reply
{
    char *body = nullptr;
    int status = 0;
    int length = 0;

    Reply() = default;
    Reply(const Reply &) = delete;
    Reply &operator=(const Reply &) = delete;
    Reply(Reply &&other) noexcept;
    ~Reply();

    bool HasBody() const { return body != nullptr; }
    // Status 200 with a body: what the calls that read a document require.
    bool Usable() const { return status == 200 && body; }
    std::vector<unsigned char> Bytes() const;
};

// One form field: a name (or "name:file" for a file part) and its bytes.
struct FormField
{
    std::string name;
    std::string bytes;
};

std::string SaveServerUrl(const std::string &pathAndQuery);
std::string StaticServerUrl(const std::string &pathAndQuery);

// A GET without authentication.
Reply PlainGet(const std::string &url);
// A GET with the user's authentication headers: the id in decimal and the session id.
Reply UserGet(const std::string &url, const User &user);
// Authenticated when a user is logged in, plain otherwise.
Reply GetAsUser(const std::string &url, const User &user);
// A multipart post of the fields, in order, with the user's authentication headers.
Reply UserPost(const std::string &url, const std::vector<FormField> &fields, const User &user);

// The query value of the session key: percent-encoded, so that no key can add or change
// parameters of the address.
std::string KeyParameter(const User &user);
}
