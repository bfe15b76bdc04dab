// What the server-reply fuzz target and the corpus test hold a reply document to: the reply
// check, the document reader and every reader the Client turns replies into records with either
// read it or fail with ReplyReadError (any other exception escapes to the caller), and leave
// nothing behind.
#pragma once

#include <memory>
#include <string>

#include "client/APIRequest.h"
#include "client/APIResultParser.h"
#include "client/Client.h"
#include "client/ReplyDocument.h"
#include "client/SaveInfo.h"
#include "client/SaveReplies.h"
#include "client/UserInfo.h"

namespace serverreplycheck
{
// Runs the read; a ReplyReadError is one of its outcomes.
template <typename Read> void Tolerating(Read read)
{
    try
    {
        read();
    }
    catch (const ReplyReadError &)
    {
    }
}

// Hands the reply to a background request's parser and frees what it made.
inline void ThroughParser(APIRequest *request, const std::string &reply)
{
    std::unique_ptr<APIRequest> owned(request);
    std::string bytes = reply;
    void *result = owned->Parser->ProcessResponse(reinterpret_cast<unsigned char *>(bytes.data()),
                                                  static_cast<int>(bytes.size()));
    if (result)
        owned->Parser->FreeResult(result);
}

// The readers of the synchronous calls, on the reply as a document.
inline void ThroughRecordReaders(const Json::Value &root)
{
    using namespace ReplyDocument;
    Tolerating([&] { SaveReplies::ReadSaveInfo(root); });
    Tolerating([&] {
        Int(root, "Count");
        for (const Json::Value *entry : SaveReplies::Elements(Member(root, "Saves")))
            SaveReplies::ReadSaveListEntry(*entry);
    });
    Tolerating([&] {
        Int(root, "TagTotal");
        for (const Json::Value *entry : SaveReplies::Elements(Member(root, "Tags")))
            SaveReplies::ReadTagCount(*entry);
    });
    Tolerating([&] { SaveReplies::ReadTextList(Member(root, "Tags")); });
    Tolerating([&] { SaveReplies::ReadCommentPage(root); });
}
}

// The reply is the body as the HTTP layer hands it over: text up to its first zero byte.
inline void CheckServerReply(const std::string &reply)
{
    using namespace serverreplycheck;
    const char *text = reply.c_str();
    // A Client of its own for each reply (without a preferences file), so that nothing a reply
    // adds, such as notifications, piles up from one reply to the next.
    Client client("/nonexistent/silt.pref");
    client.ParseServerReturn(text, 200, true);
    client.ParseServerReturn(text, 200, false);
    client.ReadStartupReply(text, true);
    client.ReadStartupReply(text, false);
    User user;
    client.ReadLoginReply(text, "name", user);

    Tolerating([&] { ThroughRecordReaders(ReplyDocument::Parse(text)); });

    ThroughParser(client.GetUserInfoAsync("name"), reply);
    ThroughParser(client.GetSaveAsync(1, 0), reply);
    ThroughParser(client.GetCommentsAsync(1, 0, 20), reply);
    ThroughParser(client.SaveUserInfoAsync(UserInfo()), reply);
}
