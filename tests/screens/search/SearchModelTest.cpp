// The search model against the fake save server: the requests of the two threads, the
// refusal while a search runs or waits to be taken over, page counts, categories, errors,
// the selection, the loaded save, and threads that cannot start or outlive the model.
// Test labels: threads
#include <gtest/gtest.h>

#include "SearchFixture.h"
#include "client/SaveInfo.h"

using namespace searchtest;
using ::testing::ElementsAre;

namespace
{
class SearchModelTest : public SearchServerTest
{
protected:
    void SetUp() override
    {
        SearchServerTest::SetUp();
        ServeSaves(FrontPage, 0, {});
        ServeSaves(FrontPageTarget(2), 0, {});
        ServeTags({});
    }
    void TearDown() override
    {
        // The view's tiles would own the records; here the test does.
        for (SaveInfo *save : model.GetSaveList())
            delete save;
        SearchServerTest::TearDown();
    }
    // Searches and takes the results over.
    void Search(int page, const std::string &query)
    {
        for (SaveInfo *save : model.GetSaveList())
            delete save;
        ASSERT_TRUE(model.StartSearch(page, query));
        ASSERT_TRUE(WaitIdle());
        model.Update();
    }

    SearchModel model;
};
} // namespace

TEST_F(SearchModelTest, FirstSearchFetchesSavesAndTagsAndLaterFrontPagesOnlySaves)
{
    ServeTags({9, 4});
    Search(1, "");
    EXPECT_THAT(SaveSearches(), ElementsAre("GET " + FrontPage));
    EXPECT_THAT(TagSearches(), ElementsAre("GET /Browse/Tags.json?Start=0&Count=24"));
    ASSERT_EQ(model.GetTagList().size(), 2u);
    EXPECT_EQ(model.GetTagList()[0], std::make_pair(std::string("tag0"), 9));
    EXPECT_TRUE(model.GetShowTags());

    Search(1, "");
    EXPECT_EQ(SaveSearches().size(), 2u);
    EXPECT_EQ(TagSearches().size(), 1u);

    // Another page and another query show no cloud and fetch none.
    Search(2, "");
    EXPECT_FALSE(model.GetShowTags());
    ServeSaves(QueryTarget("lava"), 0, {});
    Search(1, "lava");
    EXPECT_FALSE(model.GetShowTags());
    EXPECT_EQ(TagSearches().size(), 1u);
    EXPECT_EQ(SaveSearches().back(), "GET /Browse.json?Start=0&Count=20&Search_Query=lava");
    // The front page's second page follows the 15 saves shown under the cloud.
    EXPECT_EQ(SaveSearches()[2], "GET /Browse.json?Start=15&Count=20&Search_Query=");
}

TEST_F(SearchModelTest, AnEmptyTagCloudIsFetchedAgainByTheNextFrontPage)
{
    Search(1, "");
    Search(1, "");
    EXPECT_EQ(TagSearches().size(), 2u);
}

TEST_F(SearchModelTest, RefusesWhileASearchRunsOrWaitsToBeTakenOver)
{
    ServeSaves(QueryTarget("other", 3), 0, {});
    ThreadGate::Instance().Shut();
    ASSERT_TRUE(model.StartSearch(1, ""));
    EXPECT_FALSE(model.GetSaveListLoaded());
    EXPECT_FALSE(model.StartSearch(3, "other"));
    ThreadGate::Instance().Open();
    ASSERT_TRUE(WaitIdle());
    // Finished but not yet taken over.
    EXPECT_FALSE(model.StartSearch(3, "other"));
    EXPECT_EQ(model.GetLastQuery(), "");
    EXPECT_EQ(model.GetPageNum(), 1);
    model.Update();
    EXPECT_TRUE(model.GetSaveListLoaded());
    EXPECT_TRUE(model.StartSearch(3, "other"));
    ASSERT_TRUE(WaitIdle());
    model.Update();
}

TEST_F(SearchModelTest, SettersDuringASearchKeepTheirValues)
{
    ThreadGate::Instance().Shut();
    ASSERT_TRUE(model.StartSearch(1, ""));
    model.SetSort("new");
    model.SetShowOwn(true);
    model.SetShowFavourite(true);
    EXPECT_EQ(model.GetSort(), "best");
    EXPECT_FALSE(model.GetShowOwn());
    EXPECT_FALSE(model.GetShowFavourite());
    ThreadGate::Instance().Open();
    ASSERT_TRUE(WaitIdle());
    model.Update();
    model.SetSort("new");
    EXPECT_EQ(model.GetSort(), "new");
}

TEST_F(SearchModelTest, PageCountsInBothModes)
{
    struct Case
    {
        int results;
        int frontPage;
        int other;
    };
    // The front page's first page holds 15 saves, every other page 20.
    for (const Case &c : {Case{0, 1, 1}, Case{15, 1, 1}, Case{16, 2, 1}, Case{20, 2, 1}, Case{21, 2, 2},
                          Case{35, 2, 2}, Case{36, 3, 2}, Case{60, 4, 3}})
    {
        for (const std::string &target : {FrontPage, FrontPageTarget(2), QueryTarget("query")})
            ServeSaves(target, c.results, Saves(1));
        Search(1, "");
        EXPECT_EQ(model.GetPageCount(), c.frontPage) << c.results;
        // The same count on every page of the front page.
        Search(2, "");
        EXPECT_EQ(model.GetPageCount(), c.frontPage) << c.results;
        Search(1, "query");
        EXPECT_EQ(model.GetPageCount(), c.other) << c.results;
    }
}

TEST_F(SearchModelTest, SortAndCategoryArguments)
{
    struct Case
    {
        bool loggedIn, own, favourites;
        std::string sort;
        std::string line;
    };
    const Case cases[] = {
        {false, false, false, "new", "GET /Browse.json?Start=0&Count=20&Search_Query=sort%3Adate"},
        {false, false, true, "best", "GET /Browse.json?Start=0&Count=20&Search_Query=&Category=Favourites"},
        {true, true, false, "best", "GET /Browse.json?Start=0&Count=20&Search_Query=&Category=by%3Aalice"},
        {true, true, true, "best", "GET /Browse.json?Start=0&Count=20&Search_Query=&Category=by%3Aalice"},
        {false, true, true, "best", "GET /Browse.json?Start=0&Count=20&Search_Query=&Category=Favourites"},
        {false, true, false, "best", "GET /Browse.json?Start=0&Count=20&Search_Query="},
    };
    for (const Case &c : cases)
    {
        ServeSaves(c.line.substr(4), 0, {});
        if (c.loggedIn)
            LogIn();
        else
            LogOut();
        model.SetSort(c.sort);
        model.SetShowOwn(c.own);
        model.SetShowFavourite(c.favourites);
        Search(1, "");
        EXPECT_EQ(SaveSearches().back(), c.line);
        EXPECT_FALSE(model.GetShowTags());
    }
}

TEST_F(SearchModelTest, ResultsAndErrors)
{
    const std::string target = QueryTarget("x");
    ServeSaves(target, 41, Saves(3));
    Search(1, "x");
    ASSERT_EQ(model.GetSaveList().size(), 3u);
    EXPECT_EQ(model.GetSaveList()[2]->GetID(), 102);
    EXPECT_EQ(model.GetLastError(), "");
    EXPECT_EQ(model.GetPageCount(), 3);

    // An empty list without an error.
    ServeSaves(target, 0, {});
    Search(1, "x");
    EXPECT_TRUE(model.GetSaveList().empty());
    EXPECT_EQ(model.GetLastError(), "");

    Route(target, Status(500));
    Search(1, "x");
    EXPECT_EQ(model.GetLastError(), "HTTP Error 500: Internal Server Error");
    EXPECT_EQ(model.GetPageCount(), 1);

    // A failure reply without a reason leaves no error text.
    Route(target, FakeHttpServer::Ok(R"({"Status": 0, "Count": 0, "Saves": []})"));
    Search(1, "x");
    EXPECT_EQ(model.GetLastError(), "");

    Route(target, FakeHttpServer::Ok(R"({"Status": 0, "Error": "Search is down", "Count": 0, "Saves": []})"));
    Search(1, "x");
    EXPECT_EQ(model.GetLastError(), "Search is down");
    // The next search starts without the old error.
    ThreadGate::Instance().Shut();
    ASSERT_TRUE(model.StartSearch(1, "x"));
    EXPECT_EQ(model.GetLastError(), "");
    ThreadGate::Instance().Open();
    ASSERT_TRUE(WaitIdle());
    model.Update();
}

TEST_F(SearchModelTest, SelectionKeepsOneEntryPerIdInOrder)
{
    model.SelectSave(7);
    model.SelectSave(3);
    model.SelectSave(7);
    EXPECT_THAT(model.GetSelected(), ElementsAre(7, 3));
    model.DeselectSave(9);
    model.DeselectSave(7);
    EXPECT_THAT(model.GetSelected(), ElementsAre(3));
    model.ClearSelected();
    EXPECT_TRUE(model.GetSelected().empty());

    model.SelectSave(4);
    Search(1, "");
    EXPECT_TRUE(model.GetSelected().empty());
}

TEST_F(SearchModelTest, LoadedSaveIsACopy)
{
    SaveInfo save(12, 0, 0, 0, 0, "bob", "Bridge");
    model.SetLoadedSave(&save);
    ASSERT_NE(model.GetLoadedSave(), nullptr);
    EXPECT_NE(model.GetLoadedSave(), &save);
    EXPECT_EQ(model.GetLoadedSave()->GetID(), 12);
    // Its own copy again: nothing is lost or freed twice.
    model.SetLoadedSave(model.GetLoadedSave());
    EXPECT_EQ(model.GetLoadedSave()->GetName(), "Bridge");
    model.SetLoadedSave(nullptr);
    EXPECT_EQ(model.GetLoadedSave(), nullptr);
}

TEST_F(SearchModelTest, AThreadThatCannotStartEndsTheSearchWithAnError)
{
    ThreadGate::Instance().failing = true;
    EXPECT_TRUE(model.StartSearch(1, ""));
    EXPECT_TRUE(model.GetSaveListLoaded());
    EXPECT_EQ(model.GetLastError(), SearchModel::ThreadFailedText);
    EXPECT_TRUE(server.Requests().empty());

    // Later searches are not refused.
    ThreadGate::Instance().failing = false;
    ServeSaves(FrontPage, 1, Saves(1));
    ServeTags({5});
    Search(1, "");
    EXPECT_EQ(model.GetSaveList().size(), 1u);
    EXPECT_EQ(model.GetTagList().size(), 1u);
}

TEST_F(SearchModelTest, TheModelWaitsForThreadsStillRunning)
{
    Route(FrontPage, {FakeHttpServer::Pause(100), FakeHttpServer::Send("HTTP/1.1 200 OK\r\nContent-Length: " +
                                                                    std::to_string(SavesReply(2, Saves(2)).size()) +
                                                                    "\r\n\r\n" + SavesReply(2, Saves(2))),
                  FakeHttpServer::Close()});
    auto *running = new SearchModel();
    ASSERT_TRUE(running->StartSearch(1, ""));
    delete running; // joins both threads and frees their lists
    EXPECT_TRUE(WaitIdle());
}

// At exit the requests are aborted: a search that the server never answers ends at once as
// not answered (604, not the time-out's 605), and the model is destroyed without waiting.
TEST_F(SearchModelTest, AbortedRequestsEndASearchTheServerNeverAnswers)
{
    Route(QueryTarget("silent"), {FakeHttpServer::Silence()});
    ASSERT_TRUE(model.StartSearch(1, "silent"));
    ASSERT_TRUE(server.WaitForRequests(1));
    Client::Instance().AbortRequests();
    ASSERT_TRUE(WaitIdle());
    model.Update();
    EXPECT_TRUE(model.GetSaveList().empty());
    EXPECT_EQ(model.GetLastError(), "HTTP Error 604: Network Not Available");

    // The front page's save list and tag cloud, both unanswered, as the screen is left at exit.
    HttpInit(server.Address().c_str());
    Route(FrontPage, {FakeHttpServer::Silence()});
    Route(TagsTarget, {FakeHttpServer::Silence()});
    auto *leaving = new SearchModel();
    ASSERT_TRUE(leaving->StartSearch(1, ""));
    ASSERT_TRUE(server.WaitForRequests(3));
    Client::Instance().AbortRequests();
    delete leaving; // joins both threads, which end at once
    EXPECT_TRUE(WaitIdle());
}
