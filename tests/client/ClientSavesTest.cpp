// One online save's information and bytes, and comments: the requests against the fake save
// server, and the comment page reader.
#include <memory>

#include "SaveServerFixture.h"
#include "client/ReplyDocument.h"
#include "client/SaveInfo.h"
#include "client/SaveReplies.h"

using namespace savetest;

namespace
{
// The tags are out of order, differ in case and hold a duplicate on purpose, to show what reading
// does to them. The adjacent literals join into one JSON text.
const std::string FullSaveInfo =
    R"({"ID": 123, "ScoreUp": 10, "ScoreDown": 2, "ScoreMine": -1, "Username": "alice", "Name": "Bridge",)"
    R"( "Description": "A bridge", "DateCreated": 1000, "Date": 2000, "Published": true, "Favourite": true,)"
    R"( "Comments": 7, "Views": 99, "Version": 3, "Tags": ["water", "Fire", "fire", "fire"]})";

class ClientSavesTest : public SaveServerTest
{
};
} // namespace

TEST_F(ClientSavesTest, GetSaveAsksForTheSaveAndVersion)
{
    struct Case
    {
        int date;
        bool loggedIn;
        std::string line;
    };
    // A date of 0 leaves the Date parameter out. The anonymous case must come first, because the
    // login of the second stays with the client.
    for (const Case &c : {Case{0, false, "GET /Browse/View.json?ID=123"},
                          Case{456, true, "GET /Browse/View.json?ID=123&Date=456"}})
    {
        server.Script(FakeHttpServer::Ok(FullSaveInfo));
        if (c.loggedIn)
            LogIn();
        std::unique_ptr<SaveInfo> info(client.GetSave(123, c.date));
        EXPECT_TRUE(info) << client.GetLastError();
        const std::string request = LastRequest();
        EXPECT_EQ(RequestLine(request), c.line);
        EXPECT_EQ(Header(request, "Host"), SaveServerHost);
        if (c.loggedIn)
            ExpectAuthenticated(request);
        else
            ExpectAnonymous(request);
        EXPECT_EQ(request.find("skey"), std::string::npos) << "the session key stays out of a view request";
    }
}

// Fields are read from the record directly, and each number in the reply differs from the others,
// so two swapped fields would show.
TEST_F(ClientSavesTest, GetSaveReadsEveryField)
{
    server.Script(FakeHttpServer::Ok(FullSaveInfo));
    std::unique_ptr<SaveInfo> info(client.GetSave(123, 0));
    ASSERT_TRUE(info) << client.GetLastError();
    EXPECT_EQ(client.GetLastError(), "");
    EXPECT_EQ(info->id, 123);
    EXPECT_EQ(info->votesUp, 10);
    EXPECT_EQ(info->votesDown, 2);
    EXPECT_EQ(info->vote, -1);
    EXPECT_EQ(info->userName, "alice");
    EXPECT_EQ(info->name, "Bridge");
    EXPECT_EQ(info->description, "A bridge");
    EXPECT_EQ(info->createdDate, 1000);
    EXPECT_EQ(info->updatedDate, 2000);
    EXPECT_TRUE(info->published);
    EXPECT_TRUE(info->favourite);
    EXPECT_EQ(info->comments, 7);
    EXPECT_EQ(info->views, 99);
    EXPECT_EQ(info->version, 3);
    // Tags are sorted by byte value, so "Fire" comes before "fire", and the duplicate is kept.
    EXPECT_EQ(info->tags, (std::list<std::string>{"Fire", "fire", "fire", "water"}));
    // Viewing a save brings only its information; the bytes take a separate GetSaveData call.
    EXPECT_EQ(info->GetGameSave(), nullptr);
}

TEST_F(ClientSavesTest, GetSaveFailuresAndOddShapes)
{
    struct Case
    {
        FakeHttpServer::Reply reply;
        bool succeeds;
        std::string error; // the beginning of the last error
        std::list<std::string> tags;
    };
    // HTTP failures leave just the reason, "Not Found", without the code that GetSaveData puts
    // before it, and a readable body does not rescue a 404. The id 4294967296 is 2^32, too large
    // for 32 bits. An empty object passes as no tags while a filled one fails. Status 0 with an
    // Error is not looked at here: the reply is still read as a save.
    const Case cases[] = {
        {Status(404, "Not Found", FullSaveInfo), false, "Not Found", {}},
        {Status(500, "Internal Server Error"), false, "Internal Server Error", {}},
        {Status(200, "OK"), false, "OK", {}},
        {FakeHttpServer::Ok("not json"), false, "Could not read response: ", {}},
        {FakeHttpServer::Ok("[1, 2]"), false, "Could not read response: ", {}},
        {FakeHttpServer::Ok(R"({"ID": "abc"})"), false, "Could not read response: ", {}},
        {FakeHttpServer::Ok(R"({"ID": 4294967296})"), false, "Could not read response: ", {}},
        {FakeHttpServer::Ok(R"({"Name": {"a": 1}})"), false, "Could not read response: ", {}},
        {FakeHttpServer::Ok(R"({"Tags": {"a": "b"}})"), false, "Could not read response: ", {}},
        {FakeHttpServer::Ok(R"({"Tags": [["a"]]})"), false, "Could not read response: ", {}},
        {FakeHttpServer::Ok(R"({"Tags": "water"})"), true, "", {}},
        {FakeHttpServer::Ok(R"({"Tags": {}})"), true, "", {}},
        {FakeHttpServer::Ok(R"({"Tags": [7, "b"]})"), true, "", {"7", "b"}},
        {FakeHttpServer::Ok(R"({"Status": 0, "Error": "Gone", "ID": 9})"), true, "", {}},
        {FakeHttpServer::Ok("{}"), true, "", {}},
    };
    for (const Case &c : cases)
    {
        server.Script(c.reply);
        std::unique_ptr<SaveInfo> info(client.GetSave(9, 0));
        EXPECT_EQ(bool(info), c.succeeds) << c.error;
        EXPECT_EQ(client.GetLastError().substr(0, c.error.size()), c.error);
        // The comparison of beginnings cannot show that no error was left behind, so a case that
        // expects none checks the whole text.
        if (c.error.empty())
        {
            EXPECT_EQ(client.GetLastError(), "");
        }
        if (info)
        {
            EXPECT_EQ(info->tags, c.tags);
        }
    }
    // Holds only while the last row is one that succeeds.
    EXPECT_EQ(client.GetLastError(), "") << "emptied by the call that succeeded";
}

TEST_F(ClientSavesTest, GetSaveDataFetchesTheBytesFromTheStaticHost)
{
    LogIn();
    // The length is given because the literal contains a zero byte: 4 for KVS1, 3 for the escaped
    // bytes and 5 for " rest" make 12.
    const std::string bytes("KVS1\0\x01\xff rest", 12);
    // Both files exist with different contents, so asking for the wrong one shows in the bytes.
    // The date 456 becomes the suffix _456.
    server.Route(StaticServerHost, "/123_456.kvs", FakeHttpServer::Ok(bytes));
    server.Route(StaticServerHost, "/123.kvs", FakeHttpServer::Ok("OKAY"));
    const std::vector<unsigned char> data = client.GetSaveData(123, 456);
    EXPECT_EQ(std::string(data.begin(), data.end()), bytes);
    EXPECT_EQ(client.GetLastError(), "") << "no save bytes are left as an error text";
    // Taken before the second fetch below adds another request.
    const std::string request = OnlyRequest();
    EXPECT_EQ(RequestLine(request), "GET /123_456.kvs");
    EXPECT_EQ(Header(request, "Host"), StaticServerHost);
    // The client is logged in, yet the static host must not be told who asks.
    ExpectAnonymous(request);

    // With a date of 0 the name has no suffix, so the current version is fetched.
    const std::vector<unsigned char> current = client.GetSaveData(123, 0);
    EXPECT_EQ(std::string(current.begin(), current.end()), "OKAY");
}

TEST_F(ClientSavesTest, GetSaveDataFailuresLeaveTheReplyChecksText)
{
    struct Case
    {
        FakeHttpServer::Reply reply;
        std::string error;
    };
    // The caller sees a failure only as an empty result, with the reason in the last error. The
    // 404 has a body starting with OK, which must be neither returned nor used as the error text.
    const Case cases[] = {
        {Status(404, "Not Found", "OK but missing"), "HTTP Error 404: Not Found"},
        {Status(200, "OK"), "HTTP Error 603: Malformed Response"},
    };
    for (const Case &c : cases)
    {
        server.Script(c.reply);
        EXPECT_TRUE(client.GetSaveData(123, 0).empty());
        EXPECT_EQ(client.GetLastError(), c.error);
    }
}

TEST_F(ClientSavesTest, AddCommentPostsTheCommentWithTheSession)
{
    LogIn();
    server.Script(FakeHttpServer::Ok(R"({"Status": 1})"));
    // Nine bytes with a zero in the middle, 4 + 1 + 4. The length keeps the literal from ending
    // after "Nice", and the form must carry all nine.
    EXPECT_EQ(client.AddComment(7, std::string("Nice\0 one", 9)), 0) << client.GetLastError();
    const std::string request = OnlyRequest();
    EXPECT_EQ(RequestLine(request), "POST /Browse/Comments.json?ID=7");
    ExpectAuthenticated(request);
    EXPECT_EQ(FormFields(request), (Fields{{"Comment", std::string("Nice\0 one", 9)}}));

    // The HTTP status is fine here; Status 0 in the JSON alone makes the call return 1.
    server.Script(FakeHttpServer::Ok(R"({"Status": 0, "Error": "Slow down"})"));
    EXPECT_EQ(client.AddComment(7, "again"), 1);
    EXPECT_EQ(client.GetLastError(), "Slow down");
}

TEST(SaveCommentReader, UserIdsAndSpecialAccounts)
{
    // The list is set on the class, not on an object, so it outlasts this test unless it is
    // emptied again at the end.
    SaveReplies::SetSpecialAccounts({"Staff"});
    struct Case
    {
        std::string entry;
        int userID;
        std::string formatted;
    };
    // An id may be a number or a string, of which the leading digits count: "12ab" gives 12, while
    // "x1" and a missing id give 0. A special account must match exactly, so "staff" and "Staff "
    // stay plain. The match puts byte 8 and a t before the name.
    const Case cases[] = {
        {R"({"UserID": "12ab", "Username": "a", "FormattedUsername": "a", "Text": "t"})", 12, "a"},
        {R"({"UserID": 34, "FormattedUsername": "b"})", 34, "b"},
        {R"({"UserID": "x1", "FormattedUsername": "c"})", 0, "c"},
        {R"({"FormattedUsername": "Staff"})", 0, "\x08tStaff"},
        {R"({"FormattedUsername": "staff"})", 0, "staff"},
        {R"({"FormattedUsername": "Staff "})", 0, "Staff "},
    };
    for (const Case &c : cases)
    {
        const SaveComment comment = SaveReplies::ReadComment(ReplyDocument::Parse(c.entry.c_str()));
        EXPECT_EQ(comment.UserID, c.userID) << c.entry;
        EXPECT_EQ(comment.FormattedUsername, c.formatted) << c.entry;
    }
    const SaveComment staff = SaveReplies::ReadComment(ReplyDocument::Parse(
        R"({"UserID": "1", "Username": "Staff", "FormattedUsername": "Staff", "Text": "Hello"})"));
    EXPECT_EQ(staff.Username, "Staff") << "only the formatted name is coloured";
    EXPECT_EQ(staff.Text, "Hello");

    // Clears the shared list for later tests. The checks above are EXPECTs, which do not leave the
    // test when they fail, so this line is still reached.
    SaveReplies::SetSpecialAccounts({});
    EXPECT_EQ(SaveReplies::ReadComment(ReplyDocument::Parse(R"({"FormattedUsername": "Staff"})")).FormattedUsername,
              "Staff")
        << "no account is special unless set";
}

TEST(SaveCommentReader, PagesOfAnyShape)
{
    struct Case
    {
        std::string page;
        int comments; // -1: does not read
    };
    // An empty object passes as an empty page, but one with members does not, even if they look
    // like comments. One entry of the wrong kind, or a Text that is an array, fails the whole
    // page.
    const Case cases[] = {
        {"[]", 0},
        {"{}", 0},
        {R"([{"Text": "a"}, {"Text": "b"}])", 2},
        {R"({"a": {"Text": "a"}})", -1},
        {"[5]", -1},
        {R"([{"Text": ["a"]}])", -1},
    };
    for (const Case &c : cases)
    {
        // Both outcomes are checked against the same number. A page that reads although it should
        // not has a size that can never be -1, and one that throws although it should read has an
        // expected count other than -1.
        try
        {
            const std::vector<SaveComment> page = SaveReplies::ReadCommentPage(ReplyDocument::Parse(c.page.c_str()));
            // The cast keeps the comparison signed, so that -1 stays -1 beside an unsigned size.
            EXPECT_EQ(int(page.size()), c.comments) << c.page;
        }
        catch (const ReplyReadError &)
        {
            EXPECT_EQ(c.comments, -1) << c.page;
        }
    }
}
