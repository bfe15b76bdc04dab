// Client's login: a user name and password exchanged for the save server's session.
#include "client/Client.h"

#include <cstdlib>

#include "client/OnlineAddresses.h"
#include "client/ReplyDocument.h"
#include "client/http/HttpMultipart.h"
#include "client/http/Md5.h"

namespace
{
// The hash the server knows the user by: MD5 of name + "-" + MD5 of the password, both as
// lower-case hex. This only keeps the password itself off the wire; the request is not
// encrypted, so the hash is never printed or logged.
std::string LoginHash(const std::string &username, const std::string &password)
{
    char passwordHash[33];
    // An empty password has length 0, which digests up to the zero byte: the empty text.
    Md5Hex(passwordHash, password.c_str(), static_cast<unsigned>(password.size()));
    const std::string salted = username + "-" + passwordHash;
    char hash[33];
    Md5Hex(hash, salted.data(), static_cast<unsigned>(salted.size()));
    return hash;
}

int ElevationFromReply(const std::string &elevation)
{
    if (elevation == "Admin")
        return User::ElevationAdmin;
    if (elevation == "Mod")
        return User::ElevationModerator;
    return User::ElevationNone;
}
}

int Client::Login(std::string username, std::string password, User &user)
{
    SetLastError("");
    user.UserID = 0;
    user.Username.clear();
    user.SessionID.clear();
    user.SessionKey.clear();

    const std::string hash = LoginHash(username, password);
    const char *const names[] = {"Username", "Hash", nullptr};
    const char *const parts[] = {username.c_str(), hash.c_str()};
    const std::string url = std::string("http://") + SaveServerHost + "/Login.json";
    int status = 0, length = 0;
    char *reply = HttpMultipartPost(url.c_str(), names, parts, nullptr, nullptr, nullptr, nullptr, &status, &length);
    const int failed = ParseServerReturn(reply, status, true) || ReadLoginReply(reply, username, user);
    std::free(reply);
    return failed;
}

int Client::ReadLoginReply(const char *reply, const std::string &username, User &user)
{
    try
    {
        const Json::Value root = reply ? ReplyDocument::Parse(reply) : Json::Value();
        const int userID = ReplyDocument::Int(root, "UserID");
        const std::string sessionID = ReplyDocument::Text(root, "SessionID");
        const std::string sessionKey = ReplyDocument::Text(root, "SessionKey");
        const std::string elevation = ReplyDocument::Text(root, "Elevation");
        AddNotifications(ReplyDocument::Member(root, "Notifications"));
        user.Username = username;
        user.UserID = userID;
        user.SessionID = sessionID;
        user.SessionKey = sessionKey;
        user.UserElevation = ElevationFromReply(elevation);
    }
    catch (const ReplyReadError &error)
    {
        SetLastError(std::string("Could not read response: ") + error.what());
        return 1;
    }
    return 0;
}
