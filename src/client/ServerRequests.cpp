/*
 * Wraps the HTTP client's blocking calls so that each exchange comes back as one Reply that owns
 * its body. The URL helpers put the host in front of a path, and GetAsUser chooses between the
 * plain and the authenticated GET.
 */
#include "client/ServerRequests.h"

#include <cstdlib>

#include "client/OnlineAddresses.h"
#include "client/User.h"
#include "client/http/HttpAuthentication.h"
#include "client/http/HttpClient.h"
#include "client/http/HttpMultipart.h"
#include "common/TextFormat.h"

namespace ServerRequests
{
// The source gives up its pointer, as both destructors would otherwise free the same body. It
// keeps its status and length, but HasBody and Usable turn false.
Reply::Reply(Reply &&other) noexcept : body(other.body), status(other.status), length(other.length)
{
    other.body = nullptr;
}

Reply::~Reply()
{
    std::free(body);
}

std::vector<unsigned char> Reply::Bytes() const
{
    if (!body)
        return {};
    return std::vector<unsigned char>(body, body + length);
}

std::string SaveServerUrl(const std::string &pathAndQuery)
{
    return std::string("http://") + SaveServerHost + pathAndQuery;
}

std::string StaticServerUrl(const std::string &pathAndQuery)
{
    return std::string("http://") + StaticServerHost + pathAndQuery;
}

Reply PlainGet(const std::string &url)
{
    Reply reply;
    reply.body = HttpSimpleGet(url.c_str(), &reply.status, &reply.length);
    return reply;
}

Reply UserGet(const std::string &url, const User &user)
{
    Reply reply;
    const std::string userID = std::to_string(user.UserID);
    reply.body = HttpAuthGet(url.c_str(), userID.c_str(), nullptr, user.SessionID.c_str(), &reply.status,
                             &reply.length);
    return reply;
}

Reply GetAsUser(const std::string &url, const User &user)
{
    // A UserID of 0 stands for nobody being logged in.
    return user.UserID ? UserGet(url, user) : PlainGet(url);
}

Reply UserPost(const std::string &url, const std::vector<FormField> &fields, const User &user)
{
    std::vector<const char *> names, parts;
    std::vector<int> lengths;
    for (const FormField &field : fields)
    {
        // These pointers borrow from the fields, which outlive the blocking post below. Sizes are
        // passed separately, so a part may contain zero bytes.
        names.push_back(field.name.c_str());
        parts.push_back(field.bytes.data());
        lengths.push_back(static_cast<int>(field.bytes.size()));
    }
    // No field count is passed; the null name marks the end of the list.
    names.push_back(nullptr);
    const std::string userID = std::to_string(user.UserID);
    Reply reply;
    reply.body = HttpMultipartPost(url.c_str(), names.data(), parts.data(), lengths.data(), userID.c_str(), nullptr,
                                   user.SessionID.c_str(), &reply.status, &reply.length);
    return reply;
}

std::string KeyParameter(const User &user)
{
    return UrlEncode(user.SessionKey);
}
}
