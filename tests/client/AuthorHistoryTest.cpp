// The author history: conversion between JSON and the save's document, and its depth and breadth limits.
#include <gtest/gtest.h>

#include "SaveTestSupport.h"
#include "client/GameSave.h"

using namespace savetest;

namespace
{
Json::Value Record(int id)
{
    Json::Value record;
    record["id"] = id;
    record["username"] = "user" + std::to_string(id);
    return record;
}

// The "authors" document JsonToBson writes for a history.
struct WrittenHistory
{
    bson_t document;
    explicit WrittenHistory(const Json::Value &authors)
    {
        bson_init(&document);
        GameSave::JsonToBson(&document, authors, 0);
    }
    ~WrittenHistory() { bson_destroy(&document); }

    // Keys of the elements of the array member named key.
    std::vector<std::string> ArrayKeys(const char *key) const
    {
        bson_iter_t iter, child;
        std::vector<std::string> keys;
        EXPECT_TRUE(bson_iter_init_find(&iter, &document, key)) << key;
        EXPECT_TRUE(bson_iter_recurse(&iter, &child));
        while (bson_iter_next(&child))
            keys.push_back(bson_iter_key(&child));
        return keys;
    }
    std::vector<int> SaveIds(const char *key) const
    {
        bson_iter_t iter, child;
        std::vector<int> ids;
        EXPECT_TRUE(bson_iter_init_find(&iter, &document, key));
        EXPECT_TRUE(bson_iter_recurse(&iter, &child));
        while (bson_iter_next(&child))
            if (std::string(bson_iter_key(&child)) == "saveID")
                ids.push_back(bson_iter_int32(&child));
        return ids;
    }
};

// Reads an "authors" document as the save reader does.
Json::Value ReadHistory(const Bytes &authors)
{
    // {"authors": authors}, built around the given document.
    Bytes whole = {0, 0, 0, 0, 0x03, 'a', 'u', 't', 'h', 'o', 'r', 's', 0};
    whole.insert(whole.end(), authors.begin(), authors.end());
    whole.push_back(0);
    const uint32_t size = static_cast<uint32_t>(whole.size());
    for (int i = 0; i < 4; i++)
        whole[i] = (size >> (8 * i)) & 0xFF;
    bson_iter_t iter;
    EXPECT_TRUE(bson_iter_init_from_data(&iter, whole.data(), whole.size()));
    EXPECT_TRUE(bson_iter_next(&iter));
    Json::Value out(Json::objectValue);
    GameSave::BsonToJson(&iter, out, 0);
    return out;
}

Json::Value RoundTrip(const Json::Value &authors)
{
    WrittenHistory written(authors);
    const uint8_t *data = bson_get_data(&written.document);
    return ReadHistory(Bytes(data, data + written.document.len));
}

TEST(AuthorHistoryTest, MembersKeepTheirKindsThroughASave)
{
    Json::Value authors = Record(42);
    authors["published"] = true;
    authors["draft"] = false;
    authors["date"] = Json::Value(Json::UInt64(3000000000u));
    authors["score"] = 1.5;
    authors["nothing"] = Json::Value();
    authors["nested"]["object"] = 1; // objects outside arrays are not kept
    authors["links"].append(Record(7));
    GameSave save(1, 1);
    save.authors = authors;
    const Json::Value read = savetest::RoundTrip(save)->authors;
    EXPECT_EQ(read["id"], 42);
    EXPECT_EQ(read["username"], "user42");
    EXPECT_TRUE(read["published"].isInt());
    EXPECT_EQ(read["published"], 1);
    EXPECT_EQ(read["draft"], 0);
    EXPECT_TRUE(read["date"].isUInt64());
    EXPECT_EQ(read["date"].asUInt64(), 3000000000u);
    EXPECT_FALSE(read.isMember("score"));
    EXPECT_FALSE(read.isMember("nothing"));
    EXPECT_FALSE(read.isMember("nested"));
    ASSERT_EQ(read["links"].size(), 1u);
    EXPECT_EQ(read["links"][0], Record(7));
}

TEST(AuthorHistoryTest, MembersAreWrittenInKeyOrder)
{
    Json::Value authors;
    authors["zeta"] = 1;
    authors["alpha"] = 2;
    authors["mid"] = "x";
    WrittenHistory written(authors);
    bson_iter_t iter;
    ASSERT_TRUE(bson_iter_init(&iter, &written.document));
    std::vector<std::string> keys;
    while (bson_iter_next(&iter))
        keys.push_back(bson_iter_key(&iter));
    EXPECT_EQ(keys, (std::vector<std::string>{"alpha", "mid", "zeta"}));
}

TEST(AuthorHistoryTest, RecordsBeyondTheBreadthLimitAreReducedToSaveIds)
{
    Json::Value authors = Record(1);
    for (int i = 0; i < 45; i++)
    {
        Json::Value record = Record(100 + i);
        record["links"].append(Record(1000 + i));
        record["links"].append(5000 + i);
        authors["links"].append(record);
    }
    authors["links"].append(144); // also the id of a reduced record: written once
    WrittenHistory written(authors);
    const std::vector<std::string> keys = written.ArrayKeys("links");
    ASSERT_EQ(keys.size(), 41u + 12u);
    EXPECT_EQ(std::count(keys.begin(), keys.begin() + 41, "part"), 41);
    EXPECT_EQ(written.SaveIds("links"),
              (std::vector<int>{141, 142, 143, 144, 1041, 1042, 1043, 1044, 5041, 5042, 5043, 5044}));

    // Reading stops after the last record the limit allows, so the ids after it are not read.
    const Json::Value read = RoundTrip(authors);
    ASSERT_EQ(read["links"].size(), 41u);
    EXPECT_EQ(read["links"][0]["id"], 100);
    EXPECT_EQ(read["links"][0]["links"][0], Record(1000));
    EXPECT_EQ(read["links"][0]["links"][1], 5000);
    EXPECT_EQ(read["links"][40]["id"], 140);
}

TEST(AuthorHistoryTest, BreadthLimitShrinksWithDepth)
{
    // Fifteen records in the array of each depth, nested through the first of them.
    Json::Value authors;
    Json::Value *parent = &authors;
    for (int depth = 0; depth <= 4; depth++)
    {
        for (int i = 0; i < 15; i++)
            (*parent)["links"].append(Record(depth * 100 + i));
        parent = &(*parent)["links"][0];
    }
    const Json::Value read = RoundTrip(authors);
    const unsigned kept[] = {15, 11, 5, 3, 2}; // 40 / (depth + 1)² + 1, at most all 15
    const Json::Value *record = &read;
    for (int depth = 0; depth <= 4; depth++)
    {
        const Json::Value &links = (*record)["links"];
        ASSERT_EQ(links.size(), kept[depth]) << depth;
        for (unsigned i = 0; i < kept[depth]; i++)
            EXPECT_EQ(links[i]["id"], depth * 100 + int(i)) << depth;
        record = &links[0];
    }
}

TEST(AuthorHistoryTest, RecordsNestedTooDeepAreKeptOnlyAsUnreadSaveIds)
{
    // Records 1 to 7, each inside the "links" of the one before; authors itself is at depth 0.
    Json::Value authors = Record(0);
    Json::Value *parent = &authors;
    for (int id = 1; id <= 7; id++)
    {
        parent->operator[]("links").append(Record(id));
        parent = &(*parent)["links"][0];
    }
    const Json::Value read = RoundTrip(authors);
    const Json::Value *record = &read;
    for (int id = 1; id <= 5; id++)
    {
        ASSERT_TRUE(record->isMember("links")) << id;
        record = &(*record)["links"][0];
        EXPECT_EQ((*record)["id"], id);
    }
    // Record 5 held records 6 and 7 as save ids, in an array too deep to be read.
    EXPECT_FALSE(record->isMember("links"));
}

TEST(AuthorHistoryTest, ReaderExaminesAtMostFiftyOneElementsOfAnArray)
{
    Doc ids;
    for (int i = 0; i < 60; i++)
        ids.Int32("saveID", i);
    const Json::Value read = ReadHistory(Doc().Array("links", ids).Build());
    ASSERT_EQ(read["links"].size(), 51u);
    EXPECT_EQ(read["links"][50], 50);

    Doc parts;
    for (int i = 0; i < 45; i++)
        parts.Document("part", Doc().Int32("id", i));
    EXPECT_EQ(ReadHistory(Doc().Array("links", parts).Build())["links"].size(), 41u);

    // Elements of other kinds or keys count as examined but add nothing.
    Doc mixed;
    for (int i = 0; i < 55; i++)
        mixed.String("saveID", "no");
    mixed.Int32("saveID", 1);
    EXPECT_FALSE(ReadHistory(Doc().Array("links", mixed).Build()).isMember("links"));
}

TEST(AuthorHistoryTest, ArraysOfAnyNameJoinTheLinks)
{
    const Json::Value read = ReadHistory(Doc()
                                             .Array("earlier", Doc().Int32("saveID", 3))
                                             .Array("links", Doc().Document("part", Doc().Int32("id", 4)))
                                             .Build());
    ASSERT_EQ(read["links"].size(), 2u);
    EXPECT_EQ(read["links"][0], 3);
    EXPECT_EQ(read["links"][1]["id"], 4);
}

// A crafted history whose "links" member is a string followed by an array must not throw anything
// but a ParseException; the string stays and the array's contents are dropped.
TEST(AuthorHistoryTest, ArrayAfterANonArrayLinksMemberIsDropped)
{
    const Bytes authors = Doc()
                              .String("links", "not an array")
                              .Array("more", Doc().Int32("saveID", 5).Document("part", Doc().Int32("id", 6)))
                              .Int32("id", 9)
                              .Build();
    Json::Value read;
    EXPECT_NO_THROW(read = ReadHistory(authors));
    EXPECT_EQ(read["links"], "not an array");
    EXPECT_EQ(read["id"], 9);

    // The same inside a whole save.
    const Bytes file =
        SaveFile(EmptyPositions(1, 1)
                     .Document("authors", Doc().Int32("links", 1).Array("x", Doc().Int32("saveID", 2)))
                     .Build());
    auto save = ReadExpanded(file);
    EXPECT_EQ(save->authors["links"], 1);
}

TEST(AuthorHistoryTest, NestedSaveIdsCollectIdsAndArrayIntegers)
{
    Json::Value record = Record(1);
    record["links"].append(2);
    record["links"].append(Record(3));
    record["links"][1]["links"].append(4);
    record["other"].append(Record(5));
    record["notAnId"] = 6;
    record["id2"] = 7;
    record["object"]["id"] = 8; // objects outside arrays are not searched
    EXPECT_EQ(GameSave::GetNestedSaveIds(record), (std::set<int>{1, 2, 3, 4, 5}));
}

TEST(AuthorHistoryTest, EmptyHistoryIsNotWritten)
{
    GameSave save(1, 1);
    EXPECT_FALSE(WrittenDocument(Serialise(save)).Has("authors"));
    EXPECT_TRUE(savetest::RoundTrip(save)->authors.isNull());
}
} // namespace
