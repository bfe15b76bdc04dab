// Client's calls about one online save: its information, its bytes, and posting a comment.
#include "client/Client.h"

#include "client/ReplyDocument.h"
#include "client/SaveInfo.h"
#include "client/SaveReplies.h"
#include "client/ServerRequests.h"
#include "client/http/HttpClient.h"

using namespace ServerRequests;

namespace
{
// "/" + id, then "_" + date for a stored version.
std::string SaveName(int id, int date)
{
    std::string name = "/" + std::to_string(id);
    if (date)
        name += "_" + std::to_string(date);
    return name;
}
}

SaveInfo *Client::GetSave(int id, int date)
{
    SetLastError("");
    std::string path = "/Browse/View.json?ID=" + std::to_string(id);
    if (date)
        path += "&Date=" + std::to_string(date);
    const Reply reply = GetAsUser(SaveServerUrl(path), GetAuthUser());
    // This call does not use the reply check: only the status's own text is left.
    if (!reply.Usable())
    {
        SetLastError(HttpStatusText(reply.status));
        return nullptr;
    }
    try
    {
        return SaveReplies::ReadSaveInfo(ReplyDocument::Parse(reply.body)).release();
    }
    catch (const ReplyReadError &error)
    {
        SetLastError(std::string("Could not read response: ") + error.what());
        return nullptr;
    }
}

std::vector<unsigned char> Client::GetSaveData(int id, int date)
{
    SetLastError("");
    const Reply reply = PlainGet(StaticServerUrl(SaveName(id, date) + ".kvs"));
    if (reply.Usable())
        return reply.Bytes();
    // The reply check only words the failure. A save's bytes are never checked as text, so
    // that no binary data ends up as the last error after a download that worked.
    ParseServerReturn(reply.body, reply.status, false);
    return {};
}

int Client::AddComment(int saveID, std::string comment)
{
    SetLastError("");
    User user;
    if (!RequireAuthUser(user))
        return 1;
    const Reply reply =
        UserPost(SaveServerUrl("/Browse/Comments.json?ID=" + std::to_string(saveID)), {{"Comment", comment}}, user);
    return ParseServerReturn(reply.body, reply.status, true);
}
