// The reply check every server call shares, the reply-document reader and the refusal
// without a user.
// Test labels: threads
#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "TempFolder.h"
#include "client/Client.h"
#include "client/ReplyDocument.h"

namespace
{
// One call of the reply check: the body, status and kind of reply that go in, then the result (0
// passes, 1 fails) and the last error that must come out.
struct ReplyCase
{
    // Also the end of the test's name, so it has to be unique in the table and made of letters,
    // digits and underscores.
    const char *name;
    std::optional<std::string> reply; // none: no body
    int status;
    // True reads the body as a JSON document; false takes it as plain text, which passes when it
    // begins with "OK".
    bool json;
    int result;
    std::string error; // a trailing "*" matches any rest
};

class ClientServerRepliesTest : public ::testing::TestWithParam<ReplyCase>
{
protected:
    TempFolder folder;
    // Built from the folder's path, so it must stay declared after the folder.
    Client client{folder / "silt.pref"};
};

const std::string ReadFailure = "Could not read response: *";

// The status is looked at first: 302 passes whatever the body, while 404 and 605 fail even with a
// body that would pass. With 200 the body decides. In JSON an empty object, an empty array and a
// bare 0 pass, and so does an object whose Status is missing or 1. A body such as "Error: 404" is
// turned into the message of that status, and one without a number into that of status 0.
const ReplyCase ReplyCases[] = {
    {"Found", std::string("garbage"), 302, true, 0, ""},
    {"FoundText", std::string("garbage"), 302, false, 0, ""},
    {"FoundNoBody", std::nullopt, 302, true, 0, ""},
    {"TextOk", std::string("OK"), 200, false, 0, ""},
    {"TextOkAndMore", std::string("OK 1234"), 200, false, 0, ""},
    {"TextLowerCase", std::string("ok then"), 200, false, 1, "ok then"},
    {"TextOther", std::string("Save rejected"), 200, false, 1, "Save rejected"},
    {"EmptyObject", std::string("{}"), 200, true, 0, ""},
    {"EmptyArray", std::string("[]"), 200, true, 0, ""},
    {"BareNumber", std::string("0"), 200, true, 0, ""},
    {"StatusZero", std::string(R"({"Status": 0})"), 200, true, 1, "Unspecified Error"},
    {"StatusZeroError", std::string(R"({"Status": 0, "Error": "Bad"})"), 200, true, 1, "Bad"},
    {"StatusZeroEmptyError", std::string(R"({"Status": 0, "Error": ""})"), 200, true, 1, ""},
    {"StatusOne", std::string(R"({"Status": 1, "Error": "ignored"})"), 200, true, 0, ""},
    {"NoStatus", std::string(R"({"Foo": 1})"), 200, true, 0, ""},
    {"StatusText", std::string(R"({"Status": "0"})"), 200, true, 1, ReadFailure},
    {"ErrorArray", std::string(R"({"Status": 2, "Error": [1]})"), 200, true, 1, ReadFailure},
    {"NonEmptyArray", std::string("[1]"), 200, true, 1, ReadFailure},
    {"NotJson", std::string("<html>"), 200, true, 1, ReadFailure},
    {"ErrorLine", std::string("Error: 404"), 200, true, 1, "HTTP Error 404: Not Found"},
    {"ErrorLineNoNumber", std::string("Error: x"), 200, true, 1, "HTTP Error 0: Status code 0 (bug?)"},
    {"NoBodyJson", std::nullopt, 200, true, 1, "HTTP Error 603: Malformed Response"},
    {"NoBodyText", std::nullopt, 200, false, 1, "HTTP Error 603: Malformed Response"},
    {"NotFoundPassingBody", std::string("{}"), 404, true, 1, "HTTP Error 404: Not Found"},
    {"TimedOut", std::nullopt, 605, false, 1, "HTTP Error 605: Request Timed Out"},
};
} // namespace

TEST_P(ClientServerRepliesTest, ResultAndLastError)
{
    const ReplyCase &c = GetParam();
    // The rows that pass expect an empty error, so this text also shows that a passing call clears
    // the last one.
    EXPECT_EQ(client.ParseServerReturn("Earlier error", 500, false), 1); // replaced by the call
    EXPECT_EQ(client.ParseServerReturn(c.reply ? c.reply->c_str() : nullptr, c.status, c.json), c.result);
    const std::string error = client.GetLastError();
    // With ReadFailure the star is cut off, the 25 characters before it must match, and the error
    // must be longer than those.
    if (!c.error.empty() && c.error.back() == '*')
    {
        const std::string prefix = c.error.substr(0, c.error.size() - 1);
        EXPECT_EQ(error.substr(0, prefix.size()), prefix);
        EXPECT_GT(error.size(), prefix.size()) << "the library's message follows";
    }
    else
        EXPECT_EQ(error, c.error);
}

// Without this naming function the tests would be listed by their index in the table.
INSTANTIATE_TEST_SUITE_P(Replies, ClientServerRepliesTest, ::testing::ValuesIn(ReplyCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ReplyDocumentTest, ReadsMembersByTheReplyRules)
{
    // One member of each kind. 4294967296 is 2 to the 32nd, too big for a 32-bit int.
    const Json::Value root = ReplyDocument::Parse(
        R"({"n": 7, "f": -2.9, "t": "x", "b": true, "z": null, "big": 4294967296, "a": [1], "o": {}})");
    EXPECT_EQ(ReplyDocument::Int(root, "n"), 7);
    // Fractions are cut towards zero; rounding down would give -3.
    EXPECT_EQ(ReplyDocument::Int(root, "f"), -2);
    EXPECT_EQ(ReplyDocument::Int(root, "missing"), 0);
    EXPECT_EQ(ReplyDocument::Int(root, "z"), 0);
    EXPECT_EQ(ReplyDocument::Text(root, "n"), "7");
    EXPECT_EQ(ReplyDocument::Text(root, "missing"), "");
    EXPECT_TRUE(ReplyDocument::Bool(root, "b"));
    EXPECT_FALSE(ReplyDocument::Bool(root, "z"));
    EXPECT_FALSE(ReplyDocument::Bool(root, "missing"));
    EXPECT_EQ(ReplyDocument::Int(Json::Value(), "n"), 0) << "a null root reads as empty";

    // A missing or null member reads as 0, empty or false, but one of the wrong type throws, so a
    // caller can tell a short reply from a damaged one.
    EXPECT_THROW(ReplyDocument::Int(root, "t"), ReplyReadError);
    EXPECT_THROW(ReplyDocument::Bool(root, "t"), ReplyReadError);
    EXPECT_THROW(ReplyDocument::Int(root, "big"), ReplyReadError);
    EXPECT_THROW(ReplyDocument::Text(root, "a"), ReplyReadError);
    EXPECT_THROW(ReplyDocument::Text(root, "o"), ReplyReadError);
    EXPECT_THROW(ReplyDocument::Int(root, "a"), ReplyReadError);
    // Only a null root counts as empty; an array or a number as the root throws even though the
    // member is merely absent.
    EXPECT_THROW(ReplyDocument::Int(ReplyDocument::Parse("[1]"), "n"), ReplyReadError);
    EXPECT_THROW(ReplyDocument::Text(Json::Value(3), "n"), ReplyReadError);
    EXPECT_THROW(ReplyDocument::Parse("{"), ReplyReadError);
}

TEST(ClientRefusalTest, NoUserIsNotAuthenticated)
{
    TempFolder folder;
    Client client{folder / "silt.pref"};
    // Starts with ID 9, so the 0 below shows that the refusal overwrites the caller's user.
    User user(9, "x");
    EXPECT_FALSE(client.RequireAuthUser(user));
    EXPECT_EQ(user.UserID, 0);
    EXPECT_EQ(client.GetLastError(), "Not authenticated");
    client.SetAuthUser(User(5, "alice", "sid", "skey"));
    EXPECT_TRUE(client.RequireAuthUser(user));
    EXPECT_EQ(user.Username, "alice");
}

// Failing calls on two threads while this one reads the user and the last error; run
// under the thread sanitizer it shows any unguarded access.
TEST(ClientRefusalTest, FailingCallsOnSeveralThreadsShareTheTextSafely)
{
    TempFolder folder;
    Client client{folder / "silt.pref"};
    // Both threads run this on the same client, held by reference, so they must be joined before
    // the client goes out of scope.
    auto fail = [&client](int status) {
        for (int i = 0; i < 500; i++)
        {
            // A user for each pass, so that the client is all the threads share.
            User user;
            client.RequireAuthUser(user);
            // With status 200 the error comes from the body, with 404 from the status, so the two
            // threads keep setting texts of different lengths.
            client.ParseServerReturn(R"({"Status": 0, "Error": "A long enough error text to be on the heap"})",
                                     status, true);
        }
    };
    std::thread first(fail, 200), second(fail, 404);
    for (int i = 0; i < 500; i++)
    {
        // The text is not checked while the threads run, since it depends on which call came last.
        const std::string error = client.GetLastError();
        const User user = client.GetAuthUser();
        EXPECT_EQ(user.UserID, 0);
    }
    first.join();
    second.join();
    // Each thread ends with ParseServerReturn, so "Not authenticated" cannot be the text left
    // over.
    const std::string last = client.GetLastError();
    EXPECT_TRUE(last == "A long enough error text to be on the heap" || last == "HTTP Error 404: Not Found")
        << last;
}
