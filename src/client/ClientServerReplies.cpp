// Client's reply check shared by the server calls, and the last-error text they leave.
#include "client/Client.h"

#include <cstring>
#include <optional>

#include "Arguments.h"
#include "client/ReplyDocument.h"
#include "client/http/HttpClient.h"

namespace
{
std::string HttpErrorText(int status)
{
    return "HTTP Error " + std::to_string(status) + ": " + HttpStatusText(status);
}

// The reason of a reply in JSON mode, or none when it counts as success (an "Error" of ""
// is still a failure).
std::optional<std::string> JsonReplyFailure(const char *reply)
{
    try
    {
        const Json::Value root = ReplyDocument::Parse(reply);
        if (root.size() == 0) // no members or elements: nothing that reports a failure
            return std::nullopt;
        const Json::Value &status = ReplyDocument::Member(root, "Status");
        if ((status.isNull() ? 1 : ReplyDocument::ReadInt(status)) == 1)
            return std::nullopt;
        if (!root.isMember("Error"))
            return "Unspecified Error";
        return ReplyDocument::Text(root, "Error");
    }
    catch (const ReplyReadError &error)
    {
        // The server's front end sometimes answers with a bare "Error: <status>" line.
        static const char Prefix[] = "Error: ";
        if (!std::strncmp(reply, Prefix, sizeof(Prefix) - 1))
            return HttpErrorText(StringToInt(reply + sizeof(Prefix) - 1));
        return std::string("Could not read response: ") + error.what();
    }
}
}

int Client::ParseServerReturn(const char *reply, int status, bool json)
{
    SetLastError("");
    if (status == 200 && !reply)
        status = HttpStatusMalformedResponse;
    if (status == 302)
        return 0;
    if (status != 200)
    {
        SetLastError(HttpErrorText(status));
        return 1;
    }
    if (!json)
    {
        if (reply[0] == 'O' && reply[1] == 'K')
            return 0;
        SetLastError(reply);
        return 1;
    }
    std::optional<std::string> failure = JsonReplyFailure(reply);
    if (!failure)
        return 0;
    SetLastError(std::move(*failure));
    return 1;
}

std::string Client::GetLastError() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return lastError;
}

void Client::SetLastError(std::string text)
{
    std::lock_guard<std::mutex> lock(mutex);
    lastError = std::move(text);
}

bool Client::RequireAuthUser(User &user)
{
    user = GetAuthUser();
    if (user.UserID)
        return true;
    SetLastError("Not authenticated");
    return false;
}
