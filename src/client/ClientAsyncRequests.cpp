// Client's ready-made requests for the request broker: the caller queues them with its
// listener, the worker makes the exchange and the parsers below turn replies into records.
// The factories touch no Client state and never fail.
#include <string>

#include "client/APIRequest.h"
#include "client/APIResultParser.h"
#include "client/Client.h"
#include "client/OnlineAddresses.h"
#include "client/ReplyDocument.h"
#include "client/UserInfo.h"
#include "client/WebRequest.h"
#include "common/TextFormat.h"

namespace
{
// The path is appended unchanged, so it must start with "/" and carry query values that are
// already encoded.
std::string SaveServerUrl(const std::string &path)
{
    return std::string("http://") + SaveServerHost + path;
}
} // namespace

APIRequest *Client::GetUserInfoAsync(std::string username)
{
    class UserInfoParser : public APIResultParser
    {
        // The length goes unused: Parse gets only the pointer, so the reply text must mark its own
        // end.
        void *ProcessResponse(unsigned char *data, int) override
        {
            try
            {
                using namespace ReplyDocument;
                // Kept in a local for the whole read, since user, saves and forum are references
                // taken from it.
                const Json::Value root = Parse(reinterpret_cast<const char *>(data));
                const Json::Value &user = Member(root, "User");
                const Json::Value &saves = Member(user, "Saves");
                const Json::Value &forum = Member(user, "Forum");
                // Filled as a value: a member that does not read leaves nothing behind.
                UserInfo info;
                info.UserID = Int(user, "ID");
                info.Age = Int(user, "Age");
                info.Username = Text(user, "Username");
                info.Biography = Text(user, "Biography");
                info.Location = Text(user, "Location");
                info.Website = Text(user, "Website");
                info.SaveCount = Int(saves, "Count");
                // Read as a whole number and only then converted, so the stored average has no
                // fraction.
                info.AverageScore = float(Int(saves, "AverageScore"));
                info.HighestScore = Int(saves, "HighestScore");
                info.TopicCount = Int(forum, "Topics");
                info.TopicReplies = Int(forum, "Replies");
                info.Reputation = Int(forum, "Reputation");
                // The heap object is made last, once every read has succeeded; FreeResult is its
                // matching delete.
                return new UserInfo(std::move(info));
            }
            catch (const ReplyReadError &)
            {
                // Only a read error becomes null; any other exception, such as a failed
                // allocation, passes through.
                return nullptr;
            }
        }
        void FreeResult(void *result) override { delete static_cast<UserInfo *>(result); }
    };
    // Without encoding, a name such as "a&b" would end at the "&" and ask for user "a".
    return new APIRequest(SaveServerUrl("/User.json?Name=" + UrlEncode(username)), new UserInfoParser, 0, nullptr, 0);
}

APIRequest *Client::SaveUserInfoAsync(UserInfo info)
{
    // The result is a bare yes or no held in a static, so unlike UserInfoParser this class
    // overrides no FreeResult.
    class StatusParser : public APIResultParser
    {
        void *ProcessResponse(unsigned char *data, int) override
        {
            // Any non-null value says the profile was stored; it is never freed.
            static int stored = 1;
            try
            {
                const Json::Value root = ReplyDocument::Parse(reinterpret_cast<const char *>(data));
                // A status other than 1 gives the same null as an unreadable reply, so the
                // listener cannot tell them apart.
                return ReplyDocument::Int(root, "Status") == 1 ? &stored : nullptr;
            }
            catch (const ReplyReadError &)
            {
                return nullptr;
            }
        }
    };
    // Only these two members are sent; a changed Website or Age in info stays local.
    std::map<std::string, std::string> fields{{"Biography", info.Biography}, {"Location", info.Location}};
    return new APIRequest(SaveServerUrl("/Profile.json"), std::move(fields), new StatusParser, 0, nullptr, 0);
}

WebRequest *Client::GetSaveDataAsync(int saveID, int saveDate)
{
    std::string path = "/" + std::to_string(saveID);
    // Date 0 means no date: save 12 gives "/12.kvs", and with date 34 "/12_34.kvs".
    if (saveDate)
        path += "_" + std::to_string(saveDate);
    return new WebRequest(std::string("http://") + StaticServerHost + path + ".kvs", 0, nullptr, 0);
}
