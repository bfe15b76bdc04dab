// Pages of the save list and of the tag cloud against the fake save server.
#include <memory>

#include "SaveServerFixture.h"
#include "client/SaveInfo.h"

using namespace savetest;

namespace
{
// The tests here script the fake server's next reply, make one client call, and then check both
// sides of it: the request line that arrived, and the records, total and last error the client
// made of the reply.
class ClientSearchTest : public SaveServerTest
{
protected:
    // Runs a save list search and keeps its records.
    std::vector<std::unique_ptr<SaveInfo>> Search(const std::string &query, const std::string &sort,
                                                  const std::string &category, int &total)
    {
        // The caller owns the returned vector and the records its raw pointers name. The
        // unique_ptr frees only the vector, so each record gets an owner of its own below. Start
        // and count are fixed at 20, which is why the expected request lines all read
        // Start=20&Count=20.
        std::unique_ptr<std::vector<SaveInfo *>> list(client.SearchSaves(20, 20, query, sort, category, total));
        std::vector<std::unique_ptr<SaveInfo>> records;
        // An ASSERT cannot be used in a function that returns a value, so a null list is reported
        // here and then skipped by the test below.
        EXPECT_TRUE(list);
        if (list)
            for (SaveInfo *info : *list)
                records.emplace_back(info);
        return records;
    }
};
} // namespace

TEST_F(ClientSearchTest, SaveListQueryStrings)
{
    struct Case
    {
        std::string query, sort, category, line;
    };
    // Search_Query is left out only when query and sort are both empty. Sorting by votes adds no
    // text but still brings the parameter, even an empty one, while date adds "sort:date", after a
    // blank if there is a query. The category comes last, escaped like the query.
    const Case cases[] = {
        {"", "", "", "GET /Browse.json?Start=20&Count=20"},
        {"", "votes", "", "GET /Browse.json?Start=20&Count=20&Search_Query="},
        {"", "date", "", "GET /Browse.json?Start=20&Count=20&Search_Query=sort%3Adate"},
        {"abc", "date", "", "GET /Browse.json?Start=20&Count=20&Search_Query=abc%20sort%3Adate"},
        {"abc", "votes", "", "GET /Browse.json?Start=20&Count=20&Search_Query=abc"},
        {"a&b=c", "", "", "GET /Browse.json?Start=20&Count=20&Search_Query=a%26b%3Dc"},
        {"", "votes", "by:alice", "GET /Browse.json?Start=20&Count=20&Search_Query=&Category=by%3Aalice"},
        {"", "", "Favourites", "GET /Browse.json?Start=20&Count=20&Category=Favourites"},
    };
    for (const Case &c : cases)
    {
        // A valid reply with no saves; the total must go from -1 to its 0.
        server.Script(FakeHttpServer::Ok(R"({"Count": 0, "Saves": []})"));
        // The server keeps its requests from one pass to the next, so a search is checked to add
        // exactly one.
        const std::size_t before = server.Requests().size();
        int total = -1;
        Search(c.query, c.sort, c.category, total);
        ASSERT_EQ(server.Requests().size(), before + 1);
        EXPECT_EQ(RequestLine(LastRequest()), c.line);
        EXPECT_EQ(total, 0);
    }
}

TEST_F(ClientSearchTest, SaveListRecordsAndAuthentication)
{
    // Count is the size of the whole result, 41, not of this page with its two records. The second
    // record has only an ID and a name, to show what the missing members read as.
    const std::string reply =
        R"({"Count": 41, "Saves": [)"
        R"({"ID": 7, "Created": 100, "Updated": 200, "ScoreUp": 5, "ScoreDown": 1, "Username": "bob",)"
        R"( "Name": "Lava lamp", "Version": 2, "Published": true},)"
        R"({"ID": 8, "Name": "Second"}]})";
    // Logged out has to come first: the same client serves both passes and stays logged in after
    // LogIn.
    for (const bool loggedIn : {false, true})
    {
        if (loggedIn)
            LogIn();
        server.Script(FakeHttpServer::Ok(reply));
        int total = 0;
        const auto records = Search("", "", "", total);
        EXPECT_EQ(total, 41);
        // Asserted, because the indexing below would run past the end of a shorter list.
        ASSERT_EQ(records.size(), 2u);
        const SaveInfo &first = *records[0];
        EXPECT_EQ(first.id, 7);
        EXPECT_EQ(first.createdDate, 100);
        EXPECT_EQ(first.updatedDate, 200);
        EXPECT_EQ(first.votesUp, 5);
        EXPECT_EQ(first.votesDown, 1);
        EXPECT_EQ(first.userName, "bob");
        EXPECT_EQ(first.name, "Lava lamp");
        EXPECT_EQ(first.version, 2);
        EXPECT_TRUE(first.published);
        EXPECT_EQ(first.description, "");
        EXPECT_TRUE(first.tags.empty());
        EXPECT_EQ(records[1]->id, 8);
        EXPECT_FALSE(records[1]->published);
        if (loggedIn)
            ExpectAuthenticated(LastRequest());
        else
            ExpectAnonymous(LastRequest());
    }
}

TEST_F(ClientSearchTest, SaveListFailures)
{
    struct Case
    {
        FakeHttpServer::Reply reply;
        std::string error; // the beginning of the last error
        // Zero shows that the call itself reset the total, which goes in as -1.
        int total;
        std::size_t records;
    };
    // The total survives a failure in the records but not one in Count itself: a bad second record
    // leaves 3 and one record, while "many" leaves 0. The body of a 500 is not used although it
    // would read well. Saves given as an object is an error, but given as a string it is just an
    // empty list.
    const Case cases[] = {
        {FakeHttpServer::Ok("not json"), "Could not read response: ", 0, 0},
        {Status(500, "Internal Server Error", R"({"Count": 3, "Saves": [{"ID": 1}]})"),
         "HTTP Error 500: Internal Server Error", 0, 0},
        {Status(200, "OK"), "HTTP Error 603: Malformed Response", 0, 0},
        // A refusal is read all the same: the reply check's text stays.
        {FakeHttpServer::Ok(R"({"Status": 0, "Error": "Bad query", "Count": 3})"), "Bad query", 3, 0},
        // A record that does not read ends the list; those before it stay.
        {FakeHttpServer::Ok(R"({"Count": 3, "Saves": [{"ID": 1}, {"ID": "two"}, {"ID": 3}]})"),
         "Could not read response: ", 3, 1},
        {FakeHttpServer::Ok(R"({"Count": 3, "Saves": [{"ID": 1}, 5]})"), "Could not read response: ", 3, 1},
        {FakeHttpServer::Ok(R"({"Count": 3, "Saves": {"a": {"ID": 1}}})"), "Could not read response: ", 3, 0},
        {FakeHttpServer::Ok(R"({"Count": "many"})"), "Could not read response: ", 0, 0},
        {FakeHttpServer::Ok(R"([{"Count": 1}])"), "Could not read response: ", 0, 0},
        {FakeHttpServer::Ok(R"({"Count": 2, "Saves": "none"})"), "", 2, 0},
    };
    for (const Case &c : cases)
    {
        server.Script(c.reply);
        int total = -1;
        const auto records = Search("", "", "", total);
        // Only the beginning is compared, as the JSON library's own message follows the fixed
        // text.
        EXPECT_EQ(client.GetLastError().substr(0, c.error.size()), c.error);
        // A prefix of length 0 matches any text, so the case without an error needs the exact
        // comparison.
        if (c.error.empty())
        {
            EXPECT_EQ(client.GetLastError(), "");
        }
        EXPECT_EQ(total, c.total) << c.error;
        EXPECT_EQ(records.size(), c.records) << c.error;
    }
}

TEST_F(ClientSearchTest, TagCloudPages)
{
    // Logged in on purpose: the tag request has to be anonymous even so.
    LogIn();
    server.Script(FakeHttpServer::Ok(
        R"({"TagTotal": 120, "Tags": [{"Tag": "water", "Count": 9}, {"Tag": "fire", "Count": 4}]})"));
    int total = 0;
    std::unique_ptr<std::vector<std::pair<std::string, int>>> tags(client.SearchTags(0, 24, "a b", total));
    ASSERT_TRUE(tags);
    // The extra parentheses keep the macro from taking the commas inside the braces as separators
    // of its arguments.
    EXPECT_EQ(*tags, (std::vector<std::pair<std::string, int>>{{"water", 9}, {"fire", 4}}));
    EXPECT_EQ(total, 120);
    const std::string request = OnlyRequest();
    EXPECT_EQ(RequestLine(request), "GET /Browse/Tags.json?Start=0&Count=24&Search_Query=a%20b");
    ExpectAnonymous(request);

    server.Script(FakeHttpServer::Ok(R"({"TagTotal": 1, "Tags": []})"));
    // An empty query leaves Search_Query out altogether.
    tags.reset(client.SearchTags(24, 24, "", total));
    EXPECT_EQ(RequestLine(LastRequest()), "GET /Browse/Tags.json?Start=24&Count=24");
}

TEST_F(ClientSearchTest, TagCloudFailures)
{
    struct Case
    {
        FakeHttpServer::Reply reply;
        std::string error;
        int total;
        std::size_t tags;
    };
    // The tag cloud reports the bare status text, without the "HTTP Error 500: " the save list
    // puts before it, so a 200 without a body ends with the error "OK". In the last case the tag
    // without a Count is kept and the unreadable one after it ends the list: total 5, one tag.
    const Case cases[] = {
        {Status(500, "Internal Server Error", R"({"TagTotal": 1})"), "Internal Server Error", 0, 0},
        {Status(200, "OK"), "OK", 0, 0},
        {FakeHttpServer::Ok("<html>"), "Could not read response: ", 0, 0},
        {FakeHttpServer::Ok(R"({"TagTotal": 5, "Tags": [{"Tag": "a"}, {"Tag": "b", "Count": "x"}]})"),
         "Could not read response: ", 5, 1},
    };
    for (const Case &c : cases)
    {
        server.Script(c.reply);
        int total = -1;
        std::unique_ptr<std::vector<std::pair<std::string, int>>> tags(client.SearchTags(0, 24, "", total));
        // A failed call still returns a vector, which the caller must free.
        ASSERT_TRUE(tags);
        EXPECT_EQ(client.GetLastError().substr(0, c.error.size()), c.error);
        EXPECT_EQ(total, c.total) << c.error;
        EXPECT_EQ(tags->size(), c.tags) << c.error;
    }
}
