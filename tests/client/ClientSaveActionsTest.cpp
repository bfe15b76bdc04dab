// The logged-in user's save actions against the fake save server: the exact request of each,
// the refusals without a user, tag edits and uploads.
#include <functional>
#include <memory>

#include "SaveServerFixture.h"
#include "client/GameSave.h"
#include "client/SaveInfo.h"

using namespace savetest;

namespace
{
// Every test gets a fresh fixture object, so a test that needs a user calls LogIn itself and the
// refusal test simply leaves it out.
class ClientSaveActionsTest : public SaveServerTest
{
protected:
    // A record to upload, holding a small save of its own.
    static std::unique_ptr<SaveInfo> Upload(bool published)
    {
        // The id 77 is neither 0 nor the 1234 that a reply hands out, so a test can tell an
        // untouched record (77) from a cleared one (0) and an updated one (1234).
        auto info = std::make_unique<SaveInfo>(77, 0, 0, 0, 0, "alice", "My bridge");
        info->SetDescription("Spans the gap");
        info->SetPublished(published);
        // Without a game save UploadSave stops with "Empty game save" before any request, so every
        // record built here needs one.
        info->SetGameSave(new GameSave(8, 4));
        return info;
    }
};

// A call reduced to "did it succeed".
using Action = std::function<bool(Client &)>;

// The two overloads let one table hold calls of both return types: the compiler picks by what the
// client method returns. Here 0 is success and any other number a failure.
bool Succeeded(int result)
{
    return result == 0;
}

// Null is the failure; an empty list still counts as success, which is what AddTag returns for a
// reply without tags.
bool Succeeded(std::list<std::string> *tags)
{
    // The client hands over a list that the caller must free, so the pointer is dead once this
    // returns.
    std::unique_ptr<std::list<std::string>> owned(tags);
    return owned != nullptr;
}
} // namespace

// All rows run on one logged-in client and one server, so each check must concern only the request
// of its own row.
TEST_F(ClientSaveActionsTest, EachActionSendsItsRequest)
{
    struct Case
    {
        Action call;
        std::string reply, line;
        // Left empty for the GET actions, which then must not carry a form at all.
        Fields fields;
    };
    // Serves every action that reads JSON; the vote has its own reply because it looks for the
    // text OK.
    const std::string ok = R"({"Status": 1})";
    // Lines are compared whole, so the order of parameters counts: Delete puts Mode before Key,
    // Favourite puts it after. The tag "a b" must become a%20b, not a+b. ActionPublish carries one
    // zero byte, built with a count because the literal "\0" alone would convert to an empty
    // string.
    const Case cases[] = {
        {[](Client &c) { return Succeeded(c.ExecVote(7, 1)); }, "OK", "POST /Vote.api", {{"ID", "7"}, {"Action", "Up"}}},
        {[](Client &c) { return Succeeded(c.FavouriteSave(7, true)); }, ok, "GET /Browse/Favourite.json?ID=7&Key=skey",
         {}},
        {[](Client &c) { return Succeeded(c.FavouriteSave(7, false)); }, ok,
         "GET /Browse/Favourite.json?ID=7&Key=skey&Mode=Remove", {}},
        {[](Client &c) { return Succeeded(c.ReportSave(7, "Stolen")); }, ok, "POST /Browse/Report.json?ID=7&Key=skey",
         {{"Reason", "Stolen"}}},
        {[](Client &c) { return Succeeded(c.DeleteSave(7)); }, ok, "GET /Browse/Delete.json?ID=7&Mode=Delete&Key=skey",
         {}},
        {[](Client &c) { return Succeeded(c.UnpublishSave(7)); }, ok,
         "GET /Browse/Delete.json?ID=7&Mode=Unpublish&Key=skey", {}},
        {[](Client &c) { return Succeeded(c.PublishSave(7)); }, ok, "POST /Browse/View.json?ID=7&Key=skey",
         {{"ActionPublish", std::string(1, '\0')}}},
        {[](Client &c) { return Succeeded(c.AddTag(7, "a b")); }, ok,
         "GET /Browse/EditTag.json?Op=add&ID=7&Tag=a%20b&Key=skey", {}},
        {[](Client &c) { return Succeeded(c.RemoveTag(7, "fire")); }, ok,
         "GET /Browse/EditTag.json?Op=delete&ID=7&Tag=fire&Key=skey", {}},
        {[](Client &c) { return Succeeded(c.AddComment(7, "Nice")); }, ok, "POST /Browse/Comments.json?ID=7",
         {{"Comment", "Nice"}}},
    };
    LogIn();
    for (const Case &c : cases)
    {
        server.Script(FakeHttpServer::Ok(c.reply));
        // The server keeps the requests of earlier rows, so only the difference shows that this
        // action sent exactly one.
        const std::size_t before = server.Requests().size();
        EXPECT_TRUE(c.call(client)) << c.line << ": " << client.GetLastError();
        // Stops the test here, since LastRequest would otherwise hand the checks below a request
        // from another row.
        ASSERT_EQ(server.Requests().size(), before + 1) << c.line;
        const std::string request = LastRequest();
        EXPECT_EQ(RequestLine(request), c.line);
        ExpectAuthenticated(request);
        EXPECT_EQ(FormFields(request), c.fields) << c.line;
        // An empty field list alone does not prove that no form was announced, so the header is
        // checked as well.
        if (c.fields.empty())
        {
            EXPECT_EQ(Header(request, "Content-type"), "<absent>") << c.line;
        }
    }
}

// Only exactly 1 is sent as "Up"; 0 and 2 are not refused but go out as "Down", just like -1.
TEST_F(ClientSaveActionsTest, VotesGoUpOnlyForOne)
{
    LogIn();
    struct Case
    {
        int direction;
        std::string action;
    };
    for (const Case &c : {Case{1, "Up"}, Case{-1, "Down"}, Case{0, "Down"}, Case{2, "Down"}})
    {
        // The longer text passes too, so the reply is not compared with "OK" as a whole.
        server.Script(FakeHttpServer::Ok("OK vote counted"));
        EXPECT_EQ(client.ExecVote(7, c.direction), 0);
        const std::string request = LastRequest();
        EXPECT_EQ(FormFields(request), (Fields{{"ID", "7"}, {"Action", c.action}})) << c.direction;
        // The search covers the whole request, so the session key may appear neither in the
        // address nor in the form.
        EXPECT_EQ(request.find("Key="), std::string::npos);
    }
    // The check for OK respects case, and a reply that fails it becomes the error text in full.
    server.Script(FakeHttpServer::Ok("ok, but not upper case"));
    EXPECT_EQ(client.ExecVote(7, 1), 1);
    EXPECT_EQ(client.GetLastError(), "ok, but not upper case");
    server.Script(FakeHttpServer::Ok(R"({"Status": 1})"));
    EXPECT_EQ(client.ExecVote(7, 1), 1) << "a vote's reply is text, not JSON";
}

TEST_F(ClientSaveActionsTest, FailedRepliesFailTheAction)
{
    LogIn();
    struct Case
    {
        Action call;
        FakeHttpServer::Reply reply;
        std::string error;
    };
    // The error comes from the reply's Error when Status is not 1, or is "Unspecified Error" when
    // there is none, as with Status 2. An HTTP failure gives its code and reason, and a 200
    // without a body is turned into code 603, for a vote as well.
    const Case cases[] = {
        {[](Client &c) { return Succeeded(c.DeleteSave(7)); }, FakeHttpServer::Ok(R"({"Status": 0, "Error": "No"})"),
         "No"},
        {[](Client &c) { return Succeeded(c.PublishSave(7)); }, Status(403, "Forbidden"), "HTTP Error 403: Forbidden"},
        {[](Client &c) { return Succeeded(c.FavouriteSave(7, true)); }, FakeHttpServer::Ok(R"({"Status": 2})"),
         "Unspecified Error"},
        {[](Client &c) { return Succeeded(c.AddTag(7, "x")); }, FakeHttpServer::Ok(R"({"Status": 0, "Error": "Bad"})"),
         "Bad"},
        {[](Client &c) { return Succeeded(c.ExecVote(7, 1)); }, Status(200, "OK"),
         "HTTP Error 603: Malformed Response"},
    };
    for (const Case &c : cases)
    {
        server.Script(c.reply);
        EXPECT_FALSE(c.call(client)) << c.error;
        // Comparing the full text also shows that each failure replaces the error of the row
        // before.
        EXPECT_EQ(client.GetLastError(), c.error);
    }
}

// No replies are scripted because no call may get as far as the server; the request list is
// checked once at the end for all of them together.
TEST_F(ClientSaveActionsTest, LoggedOutEveryActionRefusesWithoutARequest)
{
    const Action calls[] = {
        [](Client &c) { return Succeeded(c.AddComment(7, "Nice")); },
        [](Client &c) { return Succeeded(c.ExecVote(7, 1)); },
        [](Client &c) { return Succeeded(c.FavouriteSave(7, true)); },
        [](Client &c) { return Succeeded(c.ReportSave(7, "Stolen")); },
        [](Client &c) { return Succeeded(c.DeleteSave(7)); },
        [](Client &c) { return Succeeded(c.UnpublishSave(7)); },
        [](Client &c) { return Succeeded(c.PublishSave(7)); },
        [](Client &c) { return Succeeded(c.AddTag(7, "fire")); },
        [](Client &c) { return Succeeded(c.RemoveTag(7, "fire")); },
    };
    for (const Action &call : calls)
    {
        EXPECT_FALSE(call(client));
        EXPECT_EQ(client.GetLastError(), "Not authenticated");
    }
    // Upload stands apart from the table because it needs a record, whose id shows how far the
    // call went: 77 means the user check came before the id was cleared.
    const std::unique_ptr<SaveInfo> save = Upload(true);
    EXPECT_EQ(client.UploadSave(*save), 1);
    EXPECT_EQ(client.GetLastError(), "Not authenticated");
    EXPECT_EQ(save->GetID(), 77) << "a refusal does no other work";
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(ClientSaveActionsTest, TagEditsReturnTheRepliesTags)
{
    LogIn();
    struct Case
    {
        std::string reply;
        // Whether a list comes back at all; false stands for a null pointer, which differs from an
        // empty list.
        bool list;
        std::list<std::string> tags;
        // Only the beginning of the last error, as the detail after the colon is left open.
        std::string error;
    };
    // Missing tags, or a plain string in their place, give an empty list, and the number 3 is read
    // as "3". A nested array or object, or a filled object instead of the array, fails the whole
    // reply. The server's order is kept: "water" stays before "fire", whereas GetSave sorts.
    const Case cases[] = {
        {R"({"Tags": ["water", "fire"]})", true, {"water", "fire"}, ""},
        {R"({"Status": 1})", true, {}, ""},
        {R"({"Tags": "fire"})", true, {}, ""},
        {R"({"Tags": [3, "b"]})", true, {"3", "b"}, ""},
        {R"({"Tags": ["a", ["b"]]})", false, {}, "Could not read response: "},
        {R"({"Tags": ["a", {"b": 1}]})", false, {}, "Could not read response: "},
        {R"({"Tags": {"a": "b"}})", false, {}, "Could not read response: "},
    };
    for (const Case &c : cases)
    {
        // Adding and removing must read replies alike, so each row runs twice, with a reply
        // scripted for each call.
        for (const bool adding : {true, false})
        {
            server.Script(FakeHttpServer::Ok(c.reply));
            std::unique_ptr<std::list<std::string>> tags(adding ? client.AddTag(7, "fire")
                                                                : client.RemoveTag(7, "fire"));
            ASSERT_EQ(tags != nullptr, c.list) << c.reply;
            if (tags)
            {
                EXPECT_EQ(*tags, c.tags) << c.reply;
            }
            EXPECT_EQ(client.GetLastError().substr(0, c.error.size()), c.error) << c.reply;
        }
    }
}

TEST_F(ClientSaveActionsTest, TheSessionKeyCannotAddParameters)
{
    // Sets the user directly to get a key with & and = in it. Sent raw it would add a Mode=Delete
    // parameter; escaped as %26 and %3D it stays inside the value of Key.
    client.SetAuthUser(User(5, "alice", "sid", "a&Mode=Delete"));
    // A reply without any Status counts as success.
    server.Script(FakeHttpServer::Ok("{}"));
    EXPECT_EQ(client.FavouriteSave(7, true), 0);
    EXPECT_EQ(RequestLine(LastRequest()), "GET /Browse/Favourite.json?ID=7&Key=a%26Mode%3DDelete");
}

TEST_F(ClientSaveActionsTest, UploadSendsTheSaveAndTakesTheNewId)
{
    LogIn();
    for (const bool published : {true, false})
    {
        const std::unique_ptr<SaveInfo> save = Upload(published);
        // Serialised before the upload, so the expected bytes come from the record as it was
        // handed in.
        const std::vector<char> bytes = save->GetGameSave()->Serialise();
        ASSERT_FALSE(bytes.empty());
        // The new id is the number after OK, and it replaces the record's 77.
        server.Script(FakeHttpServer::Ok("OK 1234"));
        EXPECT_EQ(client.UploadSave(*save), 0) << client.GetLastError();
        EXPECT_EQ(save->GetID(), 1234);
        const std::string request = LastRequest();
        EXPECT_EQ(RequestLine(request), "POST /Save.api");
        ExpectAuthenticated(request);
        EXPECT_EQ(request.find("Key="), std::string::npos);
        // The file's bytes are compared as a string built from both iterators, so zero bytes
        // inside do not cut it short. Publish is sent in both cases, as a word, rather than left
        // out for a private save.
        EXPECT_EQ(FormFields(request), (Fields{{"Name", "My bridge"},
                                               {"Description", "Spans the gap"},
                                               {"Data:save.bin", std::string(bytes.begin(), bytes.end())},
                                               {"Publish", published ? "Public" : "Private"}}));
    }
}

TEST_F(ClientSaveActionsTest, UploadFailures)
{
    LogIn();
    struct Case
    {
        FakeHttpServer::Reply reply;
        std::string error;
    };
    // A missing number, a word and 0 all count as no id, so 0 can never be taken for a saved
    // record. A reply that does not start with OK becomes the error itself.
    const Case cases[] = {
        {FakeHttpServer::Ok("OK"), "Server did not return Save ID"},
        {FakeHttpServer::Ok("OK abc"), "Server did not return Save ID"},
        {FakeHttpServer::Ok("OK 0"), "Server did not return Save ID"},
        {FakeHttpServer::Ok("Save too large"), "Save too large"},
        {Status(500, "Internal Server Error"), "HTTP Error 500: Internal Server Error"},
    };
    for (const Case &c : cases)
    {
        server.Script(c.reply);
        // A new record for each row: a failed upload leaves the id at 0, so a reused one would
        // pass the id check without proving anything.
        const std::unique_ptr<SaveInfo> save = Upload(false);
        EXPECT_EQ(client.UploadSave(*save), 1);
        EXPECT_EQ(client.GetLastError(), c.error);
        EXPECT_EQ(save->GetID(), 0) << "the old id is gone once the upload has begun";
    }

    // This record never gets a game save. The refusal comes before the id is cleared, so it stays
    // 77, unlike the failures above.
    SaveInfo empty(77, 0, 0, 0, 0, "alice", "Nothing");
    EXPECT_EQ(client.UploadSave(empty), 1);
    EXPECT_EQ(client.GetLastError(), "Empty game save");
    EXPECT_EQ(empty.GetID(), 77);
    // Five rows made five requests, so the empty upload sent none.
    EXPECT_EQ(server.Requests().size(), std::size(cases));
}
