// Client's save actions for the logged-in user: votes, favourites, reports, deleting,
// publishing, tag edits and uploads.
#include "client/Client.h"

#include <memory>

#include "Arguments.h"
#include "client/GameSave.h"
#include "client/ReplyDocument.h"
#include "client/SaveInfo.h"
#include "client/SaveReplies.h"
#include "client/ServerRequests.h"
#include "common/TextFormat.h"

using namespace ServerRequests;

namespace
{
// path + "?ID=" + id + the extra parameters + "&Key=" + the session key.
std::string KeyedAddress(const std::string &path, int saveID, const std::string &parameters, const User &user)
{
    return SaveServerUrl(path + "?ID=" + std::to_string(saveID) + parameters + "&Key=" + KeyParameter(user));
}

// "Op=add" or "Op=delete" of a tag: the reply's "Tags" after the change.
std::string TagAddress(const char *operation, int saveID, const std::string &tag, const User &user)
{
    return SaveServerUrl(std::string("/Browse/EditTag.json?Op=") + operation + "&ID=" + std::to_string(saveID) +
                         "&Tag=" + UrlEncode(tag) + "&Key=" + KeyParameter(user));
}

// The "Tags" of a tag edit's reply (none when absent), or null with the failure's text. An
// element that is no text fails the whole list: callers take any list they get as the
// save's tags, so a partial one would silently drop tags.
std::list<std::string> *ReadTags(const Reply &reply, std::string &failure)
{
    try
    {
        const Json::Value root = ReplyDocument::Parse(reply.body);
        return new std::list<std::string>(SaveReplies::ReadTextList(ReplyDocument::Member(root, "Tags")));
    }
    catch (const ReplyReadError &error)
    {
        failure = std::string("Could not read response: ") + error.what();
        return nullptr;
    }
}
}

int Client::ExecVote(int saveID, int direction)
{
    SetLastError("");
    User user;
    if (!RequireAuthUser(user))
        return 1;
    const Reply reply = UserPost(SaveServerUrl("/Vote.api"),
                                 {{"ID", std::to_string(saveID)}, {"Action", direction == 1 ? "Up" : "Down"}}, user);
    return ParseServerReturn(reply.body, reply.status, false);
}

int Client::FavouriteSave(int saveID, bool favourite)
{
    SetLastError("");
    User user;
    if (!RequireAuthUser(user))
        return 1;
    std::string url = KeyedAddress("/Browse/Favourite.json", saveID, "", user);
    if (!favourite)
        url += "&Mode=Remove";
    const Reply reply = UserGet(url, user);
    return ParseServerReturn(reply.body, reply.status, true);
}

int Client::ReportSave(int saveID, std::string message)
{
    SetLastError("");
    User user;
    if (!RequireAuthUser(user))
        return 1;
    const Reply reply = UserPost(KeyedAddress("/Browse/Report.json", saveID, "", user), {{"Reason", message}}, user);
    return ParseServerReturn(reply.body, reply.status, true);
}

int Client::DeleteSave(int saveID)
{
    return DeleteSaveInMode(saveID, "Delete");
}

int Client::UnpublishSave(int saveID)
{
    return DeleteSaveInMode(saveID, "Unpublish");
}

// Deleting and unpublishing are one server call, told apart by its "Mode".
int Client::DeleteSaveInMode(int saveID, const char *mode)
{
    SetLastError("");
    User user;
    if (!RequireAuthUser(user))
        return 1;
    const Reply reply =
        UserGet(KeyedAddress("/Browse/Delete.json", saveID, std::string("&Mode=") + mode, user), user);
    return ParseServerReturn(reply.body, reply.status, true);
}

int Client::PublishSave(int saveID)
{
    SetLastError("");
    User user;
    if (!RequireAuthUser(user))
        return 1;
    // The server wants the field present with one byte of value 0, not empty.
    const Reply reply =
        UserPost(KeyedAddress("/Browse/View.json", saveID, "", user), {{"ActionPublish", std::string(1, '\0')}}, user);
    return ParseServerReturn(reply.body, reply.status, true);
}

std::list<std::string> *Client::AddTag(int saveID, std::string tag)
{
    return EditTag("add", saveID, tag);
}

std::list<std::string> *Client::RemoveTag(int saveID, std::string tag)
{
    return EditTag("delete", saveID, tag);
}

std::list<std::string> *Client::EditTag(const char *operation, int saveID, const std::string &tag)
{
    SetLastError("");
    User user;
    if (!RequireAuthUser(user))
        return nullptr;
    const Reply reply = UserGet(TagAddress(operation, saveID, tag, user), user);
    if (ParseServerReturn(reply.body, reply.status, true))
        return nullptr;
    std::string failure;
    std::list<std::string> *tags = ReadTags(reply, failure);
    if (!tags)
        SetLastError(failure);
    return tags;
}

int Client::UploadSave(SaveInfo &save)
{
    SetLastError("");
    User user;
    if (!RequireAuthUser(user))
        return 1;
    if (!save.GetGameSave())
    {
        SetLastError("Empty game save");
        return 1;
    }
    save.SetID(0);
    int length = 0;
    const std::unique_ptr<char[]> data(save.GetGameSave()->Serialise(length));
    if (!data)
    {
        SetLastError("Cannot serialize game save");
        return 1;
    }
    const Reply reply = UserPost(SaveServerUrl("/Save.api"),
                                 {{"Name", save.GetName()},
                                  {"Description", save.GetDescription()},
                                  {"Data:save.bin", std::string(data.get(), static_cast<std::size_t>(length))},
                                  {"Publish", save.GetPublished() ? "Public" : "Private"}},
                                 user);
    if (ParseServerReturn(reply.body, reply.status, false))
        return 1;
    // "OK", one separator, then the id; a shorter reply holds none.
    const int id = reply.length > 3 ? StringToInt(reply.body + 3) : 0;
    if (!id)
    {
        SetLastError("Server did not return Save ID");
        return 1;
    }
    save.SetID(id);
    return 0;
}
