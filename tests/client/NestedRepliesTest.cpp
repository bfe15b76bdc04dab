// Replies nested as deep as the JSON reader takes, and one level deeper, through the calls that
// read them from the fake save server: the deeper one fails each call with its usual text.
#include <gmock/gmock.h>

#include <functional>
#include <memory>

#include "NestedJson.h"
#include "SaveServerFixture.h"
#include "client/SaveInfo.h"

using namespace savetest;
using namespace nestedjson;

namespace
{
class NestedRepliesTest : public SaveServerTest
{
};

// A call reduced to "did it succeed"; each frees what it got.
using Call = std::function<bool(Client &)>;

struct CallCase
{
    const char *name;
    std::string members; // the members the call needs to succeed, with a trailing comma
    Call call;
};

const std::vector<CallCase> &CallCases()
{
    static const std::vector<CallCase> cases = {
        {"SaveList", R"("Count": 3, "Saves": [{"ID": 7}],)",
         [](Client &c) {
             int total = 0;
             std::unique_ptr<std::vector<SaveInfo *>> list(c.SearchSaves(0, 20, "", "", "", total));
             const bool read = list->size() == 1 && total == 3;
             for (SaveInfo *info : *list)
                 delete info;
             return read;
         }},
        {"TagCloud", R"("TagTotal": 2, "Tags": [{"Tag": "fire", "Count": 1}],)",
         [](Client &c) {
             int total = 0;
             std::unique_ptr<std::vector<std::pair<std::string, int>>> tags(c.SearchTags(0, 20, "", total));
             return tags->size() == 1 && total == 2;
         }},
        {"SaveInformation", R"("ID": 5,)",
         [](Client &c) {
             std::unique_ptr<SaveInfo> info(c.GetSave(5, 0));
             return info && info->GetID() == 5;
         }},
        {"Login", R"("UserID": 5, "SessionID": "sid",)",
         [](Client &c) {
             User user;
             return c.Login("alice", "secret", user) == 0 && user.UserID == 5;
         }},
        {"TagEdit", R"("Tags": ["fire"],)",
         [](Client &c) {
             std::unique_ptr<std::list<std::string>> tags(c.AddTag(7, "fire"));
             return tags && tags->size() == 1;
         }},
        {"StatusReply", R"("Status": 1,)", [](Client &c) { return c.AddComment(7, "Nice") == 0; }},
    };
    return cases;
}
} // namespace

TEST_F(NestedRepliesTest, EachCallReadsToTheLimitAndFailsBeyondIt)
{
    LogIn();
    for (const CallCase &c : CallCases())
        for (const bool objects : {false, true})
        {
            SCOPED_TRACE(std::string(c.name) + (objects ? " objects" : " arrays"));
            server.Script(FakeHttpServer::Ok(WithDeepMember(c.members, ReaderDepthLimit, objects)));
            EXPECT_TRUE(c.call(client));
            EXPECT_EQ(client.GetLastError(), "");

            server.Script(FakeHttpServer::Ok(WithDeepMember(c.members, ReaderDepthLimit + 1, objects)));
            EXPECT_FALSE(c.call(client));
            EXPECT_THAT(client.GetLastError(), ::testing::StartsWith("Could not read response: reader error: "));
        }
}
