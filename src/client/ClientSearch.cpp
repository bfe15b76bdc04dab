// Client's searches of the save server: a page of the save list and of the tag cloud.
#include "client/Client.h"

#include "client/ReplyDocument.h"
#include "client/SaveInfo.h"
#include "client/SaveReplies.h"
#include "client/ServerRequests.h"
#include "client/http/HttpClient.h"
#include "common/TextFormat.h"

using namespace ServerRequests;

namespace
{
// The query text the server receives: the query, a blank and "sort:date" when sorting by
// date; any other sort is the server's default order and adds nothing.
std::string SearchQuery(const std::string &query, const std::string &sort)
{
    std::string encoded = UrlEncode(query);
    if (sort == "date")
    {
        if (!query.empty())
            encoded += UrlEncode(" ");
        encoded += UrlEncode("sort:") + UrlEncode(sort);
    }
    return encoded;
}
}

std::vector<SaveInfo *> *Client::SearchSaves(int start, int count, std::string query, std::string sort,
                                             std::string category, int &resultCount)
{
    SetLastError("");
    resultCount = 0;
    std::string path = "/Browse.json?Start=" + std::to_string(start) + "&Count=" + std::to_string(count);
    if (!query.empty() || !sort.empty())
        path += "&Search_Query=" + SearchQuery(query, sort);
    if (!category.empty())
        path += "&Category=" + UrlEncode(category);
    const Reply reply = GetAsUser(SaveServerUrl(path), GetAuthUser());
    // The check words a failure; the list is read from any usable reply all the same.
    ParseServerReturn(reply.body, reply.status, true);

    auto *saves = new std::vector<SaveInfo *>();
    if (!reply.Usable())
        return saves;
    try
    {
        const Json::Value root = ReplyDocument::Parse(reply.body);
        resultCount = ReplyDocument::Int(root, "Count");
        for (const Json::Value *entry : SaveReplies::Elements(ReplyDocument::Member(root, "Saves")))
            saves->push_back(SaveReplies::ReadSaveListEntry(*entry).release());
    }
    catch (const ReplyReadError &error)
    {
        SetLastError(std::string("Could not read response: ") + error.what());
    }
    return saves;
}

std::vector<std::pair<std::string, int>> *Client::SearchTags(int start, int count, std::string query,
                                                             int &resultCount)
{
    SetLastError("");
    resultCount = 0;
    std::string path = "/Browse/Tags.json?Start=" + std::to_string(start) + "&Count=" + std::to_string(count);
    if (!query.empty())
        path += "&Search_Query=" + UrlEncode(query);
    const Reply reply = PlainGet(SaveServerUrl(path));

    auto *tags = new std::vector<std::pair<std::string, int>>();
    if (!reply.Usable())
    {
        SetLastError(HttpStatusText(reply.status));
        return tags;
    }
    try
    {
        const Json::Value root = ReplyDocument::Parse(reply.body);
        resultCount = ReplyDocument::Int(root, "TagTotal");
        for (const Json::Value *entry : SaveReplies::Elements(ReplyDocument::Member(root, "Tags")))
            tags->push_back(SaveReplies::ReadTagCount(*entry));
    }
    catch (const ReplyReadError &error)
    {
        SetLastError(std::string("Could not read response: ") + error.what());
    }
    return tags;
}
