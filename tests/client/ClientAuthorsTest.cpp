// Client's authorship record: merging placed pieces into it and putting it into new saves,
// as tables of (current record, incoming record, expected result).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempFolder.h"
#include "client/Client.h"

namespace
{
// A parse failure is recorded with the text and the parser's message, but the caller still gets
// whatever value was built. Expected results go through here too, so tests compare JSON values
// rather than text: the order of an object's members makes no difference, while the order of an
// array does.
Json::Value Parse(const std::string &text)
{
    Json::Value value;
    std::string errors;
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    EXPECT_TRUE(reader->parse(text.data(), text.data() + text.size(), &value, &errors)) << text << errors;
    return value;
}

// These records are kept as text so that the tables can splice them into larger JSON, for example
// as an element of a "links" array.
const std::string Open = R"({"type": "save", "id": 7, "username": "ann", "title": "Open", "date": 10})";
const std::string OpenWithLinks =
    R"({"type": "save", "id": 7, "username": "ann", "date": 10, "links": [{"type": "save", "id": 3, "username": "cat"}]})";
const std::string Stamp = R"({"type": "stamp", "username": "bob", "name": "53724e0001", "date": 20})";

// The roles depend on the test. When merging, `expected` is the client's record after all of
// `incoming`. When adding to a save, `incoming[0]` is the save's own record and `expected` is what
// that record becomes.
struct MergeCase
{
    const char *what;
    std::string current;
    std::vector<std::string> incoming; // merged in this order
    std::string expected;
};

class AuthorsTest : public ::testing::Test
{
protected:
    // Declared before `client`, whose path is built from it, so the folder exists first and is
    // destroyed last.
    TempFolder folder;
    Client client{folder / "silt.pref"};
};
} // namespace

TEST_F(AuthorsTest, MergeAuthorInfoCombinesPlacedPiecesByTheirAuthor)
{
    // The open record belongs to ann. A piece by bob becomes a link as a whole, while a piece by
    // ann gives only its links: of ids 3 and 4, id 3 is already known, so just id 4 is added.
    const std::vector<MergeCase> cases = {
        {"an empty incoming record changes nothing", Open, {"{}", "null"}, Open},
        {"into an empty record the incoming one is copied", "{}", {Stamp}, Stamp},
        {"into null as well", "null", {Stamp}, Stamp},
        {"a piece made from exactly what is open changes nothing", Open,
         {R"({"type": "stamp", "username": "bob", "links": [)" + Open + "]}"}, Open},
        {"the same stamp placed twice by another user links once", Open, {Stamp, Stamp},
         R"({"type": "save", "id": 7, "username": "ann", "title": "Open", "date": 10, "links": [)" + Stamp + "]}"},
        {"the same user's piece brings its links", OpenWithLinks,
         {R"({"type": "stamp", "username": "ann", "links": [{"type": "save", "id": 3, "username": "cat"},)"
          R"( {"type": "save", "id": 4, "username": "dan"}]})"},
         R"({"type": "save", "id": 7, "username": "ann", "date": 10, "links": [{"type": "save", "id": 3, )"
         R"("username": "cat"}, {"type": "save", "id": 4, "username": "dan"}]})"},
        {"the same user's piece without links changes nothing", Open, {R"({"type": "stamp", "username": "ann"})"},
         Open},
        {"a record that is no object is not merged", Open, {"[1, 2]", "\"text\""}, Open},
    };
    for (const MergeCase &test : cases)
    {
        // Setting the record afresh keeps the cases independent, although they share one client.
        client.SetAuthorInfo(Parse(test.current));
        for (const std::string &incoming : test.incoming)
            client.MergeAuthorInfo(Parse(incoming));
        EXPECT_EQ(client.GetAuthorInfo(), Parse(test.expected)) << test.what;
    }
}

TEST_F(AuthorsTest, MergeAuthorLinksStopsAtTheWholeRecordAndSkipsKnownLinks)
{
    client.SetAuthorInfo(Parse(OpenWithLinks));
    // The first link equals the known id 3 with its members in another order, so it is skipped.
    // The second equals the whole current record and ends the merge, so id 6 is not added.
    client.MergeAuthorLinks(
        Parse(R"([{"id": 3, "type": "save", "username": "cat"}, )" + OpenWithLinks + R"(, {"id": 6}])"));
    EXPECT_EQ(client.GetAuthorInfo(), Parse(OpenWithLinks));
    // A repeated link is skipped without ending the walk: the second id 5 is dropped and id 6
    // still arrives.
    client.MergeAuthorLinks(Parse(R"([{"id": 5}, {"id": 5}, {"id": 6}])"));
    EXPECT_EQ(client.GetAuthorInfo(), Parse(R"({"type": "save", "id": 7, "username": "ann", "date": 10, "links": [)"
                                            R"({"type": "save", "id": 3, "username": "cat"}, {"id": 5}, {"id": 6}]})"));

    // A "links" member of another kind is left as it is.
    client.SetAuthorInfo(Parse(R"({"username": "ann", "links": "odd"})"));
    client.MergeAuthorLinks(Parse(R"([{"id": 5}])"));
    EXPECT_EQ(client.GetAuthorInfo(), Parse(R"({"username": "ann", "links": "odd"})"));
}

TEST_F(AuthorsTest, AddAuthorInfoToSavePutsTheOpenRecordIntoTheNewSave)
{
    // The direction is reversed here: the client's record goes into the save's. For ann's own
    // save, the link to id 9 gives way to the open record's link to id 3.
    const std::vector<MergeCase> cases = {
        {"an empty open record leaves the save's record", "{}", {R"({"username": "ann", "links": [{"id": 1}]})"},
         R"({"username": "ann", "links": [{"id": 1}]})"},
        {"another user's open record is appended", Open, {R"({"type": "localsave", "username": "bob"})"},
         R"({"type": "localsave", "username": "bob", "links": [)" + Open + "]}"},
        {"the same user's links replace the save's, without the open record", OpenWithLinks,
         {R"({"type": "localsave", "username": "ann", "links": [{"id": 9}]})"},
         R"({"type": "localsave", "username": "ann", "links": [{"type": "save", "id": 3, "username": "cat"}]})"},
        {"the same user without links leaves the save's record", Open, {R"({"type": "localsave", "username": "ann"})"},
         R"({"type": "localsave", "username": "ann"})"},
    };
    for (const MergeCase &test : cases)
    {
        client.SetAuthorInfo(Parse(test.current));
        Json::Value record = Parse(test.incoming[0]);
        client.AddAuthorInfoToSave(record);
        EXPECT_EQ(record, Parse(test.expected)) << test.what;
        // Adding to a save must leave the client's record as it was.
        EXPECT_EQ(client.GetAuthorInfo(), Parse(test.current)) << test.what;
    }
}

TEST_F(AuthorsTest, GetSetAndClearWorkOnCopies)
{
    // A new client holds null, and clearing null keeps it null. Clearing a record that was set
    // leaves an empty object instead, as the end of this test shows.
    EXPECT_TRUE(client.GetAuthorInfo().isNull());
    client.ClearAuthorInfo();
    EXPECT_TRUE(client.GetAuthorInfo().isNull());

    Json::Value record = Parse(Open);
    client.SetAuthorInfo(record);
    // Neither a change to the value passed in nor one to the value handed out may reach the
    // client's record.
    record["username"] = "changed";
    Json::Value copy = client.GetAuthorInfo();
    copy["title"] = "changed";
    EXPECT_EQ(client.GetAuthorInfo(), Parse(Open));

    client.ClearAuthorInfo();
    EXPECT_TRUE(client.GetAuthorInfo().isObject());
    EXPECT_EQ(client.GetAuthorInfo().size(), 0u);
}
