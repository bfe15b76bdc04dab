// Client's background requests for one save's information and a page of its comments,
// read with the save server's shared reply readers.
//
// Those readers arrive with the synchronous save-server calls; until they are in the tree
// this file compiles to nothing.
#if __has_include("client/SaveReplies.h")
#include <string>

#include "client/APIRequest.h"
#include "client/APIResultParser.h"
#include "client/Client.h"
#include "client/OnlineAddresses.h"
#include "client/ReplyDocument.h"
#include "client/SaveInfo.h"
#include "client/SaveReplies.h"

namespace
{
std::string SaveServerUrl(const std::string &path)
{
    return std::string("http://") + SaveServerHost + path;
}
} // namespace

APIRequest *Client::GetSaveAsync(int saveID, int saveDate)
{
    class SaveInfoParser : public APIResultParser
    {
        void *ProcessResponse(unsigned char *data, int) override
        {
            try
            {
                return SaveReplies::ReadSaveInfo(ReplyDocument::Parse(reinterpret_cast<const char *>(data))).release();
            }
            catch (const ReplyReadError &)
            {
                return nullptr;
            }
        }
        void FreeResult(void *result) override { delete static_cast<SaveInfo *>(result); }
    };
    std::string path = "/Browse/View.json?ID=" + std::to_string(saveID);
    if (saveDate)
        path += "&Date=" + std::to_string(saveDate);
    return new APIRequest(SaveServerUrl(path), new SaveInfoParser, 0, nullptr, 0);
}

APIRequest *Client::GetCommentsAsync(int saveID, int start, int count)
{
    class CommentsParser : public APIResultParser
    {
        void *ProcessResponse(unsigned char *data, int) override
        {
            try
            {
                const std::vector<SaveComment> page =
                    SaveReplies::ReadCommentPage(ReplyDocument::Parse(reinterpret_cast<const char *>(data)));
                auto *comments = new std::vector<SaveComment *>;
                for (const SaveComment &comment : page)
                    comments->push_back(new SaveComment(comment));
                return comments;
            }
            catch (const ReplyReadError &)
            {
                return nullptr;
            }
        }
        // Only for a page no listener took: its comments go with it.
        void FreeResult(void *result) override
        {
            auto *comments = static_cast<std::vector<SaveComment *> *>(result);
            for (SaveComment *comment : *comments)
                delete comment;
            delete comments;
        }
    };
    return new APIRequest(SaveServerUrl("/Browse/Comments.json?ID=" + std::to_string(saveID) +
                                        "&Start=" + std::to_string(start) + "&Count=" + std::to_string(count)),
                          new CommentsParser, 0, nullptr, 0);
}
#endif
