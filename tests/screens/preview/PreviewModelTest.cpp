// The preview's downloads against the fake save server: their addresses and
// authentication, the id-404 rule, the information and the data meeting in either order,
// loading failures with their texts, unreadable and newer save data, instant open, comment
// pages and their paging state, and favourites.
// Test labels: threads
#include "PreviewFixture.h"

#include "WaitUntil.h"
#include "ui/Button.h"

using namespace previewtest;

namespace
{
// Adds nothing to PreviewTest but a suite name of its own. GoogleTest builds a new fixture for
// each test, so server, controller and counters start afresh, and TearDown deletes whatever
// controller a test leaves behind. A test that deletes the controller itself must therefore clear
// the pointer or open another preview.
class PreviewModelTest : public PreviewTest
{
};

TEST_F(PreviewModelTest, AddressesCarryTheDateAndOnlyTheServerRequestsAreAuthenticated)
{
    struct Case
    {
        // 0 stands for no date: Open passes it on and neither address may then carry one.
        int date;
        bool loggedIn;
        std::string data, info;
    };
    // The second row puts its date into both addresses, after an underscore for the data and as a
    // Date parameter for the information. The third repeats the first with a login, which must
    // change the headers but not the addresses. The comments address has no date in any row.
    const Case cases[] = {
        {0, false, "/7.kvs", "/Browse/View.json?ID=7"},
        {1500000000, true, "/7_1500000000.kvs", "/Browse/View.json?ID=7&Date=1500000000"},
        {0, true, "/7.kvs", "/Browse/View.json?ID=7"},
    };
    for (const Case &c : cases)
    {
        SCOPED_TRACE(c.date);
        // A server for each row lets the counts below start from zero. It has no routes, since
        // only the requests it receives matter here.
        FakeHttpServer fresh;
        UseServer(fresh);
        if (c.loggedIn)
            LogIn();
        else
            Client::Instance().SetAuthUser(User());
        Open(7, c.date);
        // Opening the preview sends three requests: data, information and the first comment page.
        // No frames are run while waiting, as the check needs the requests and not their replies.
        ASSERT_TRUE(fresh.WaitForRequests(3));
        const auto data = fresh.RequestsFor(c.data);
        const auto info = fresh.RequestsFor(c.info);
        const auto comments = fresh.RequestsFor(CommentsPath(7, 0));
        ASSERT_EQ(data.size(), 1u);
        ASSERT_EQ(info.size(), 1u);
        ASSERT_EQ(comments.size(), 1u);
        // Searching for the common beginning of the header names rules out both the user id and
        // the session key.
        EXPECT_EQ(data[0].find("X-Auth"), std::string::npos) << data[0];
        EXPECT_EQ(Header(data[0], "Host"), StaticServerHost);
        EXPECT_EQ(Header(info[0], "Host"), SaveServerHost);
        for (const std::string &request : {info[0], comments[0]})
        {
            if (c.loggedIn)
            {
                // The expected values are the ones LogIn gives its User: id 5 and session "sid".
                EXPECT_EQ(Header(request, "X-Auth-User-Id"), "5");
                EXPECT_EQ(Header(request, "X-Auth-Session-Key"), "sid");
            }
            else
                EXPECT_EQ(request.find("X-Auth"), std::string::npos) << request;
        }
        // The controller goes before the server of its round does. Clearing the pointer keeps
        // TearDown from deleting it a second time after the last round.
        delete controller;
        controller = nullptr;
    }
}

TEST_F(PreviewModelTest, InformationAndDataInEitherOrderMeetOnce)
{
    // A save from a newer version warns each time it is read: one warning, one reading.
    const std::string newer = SaveBytes(40, 30, 200);
    for (bool infoFirst : {true, false})
    {
        SCOPED_TRACE(infoFirst);
        FakeHttpServer fresh;
        UseServer(fresh);
        const InfoReply info;
        // A reply is a list of steps, so a pause inserted at its front holds back the whole
        // answer. With infoFirst true the data is the late one, otherwise the information, which
        // forces both orders of arrival.
        FakeHttpServer::Reply infoReply = FakeHttpServer::Ok(info.Json());
        FakeHttpServer::Reply dataReply = FakeHttpServer::Ok(newer);
        (infoFirst ? dataReply : infoReply).insert((infoFirst ? dataReply : infoReply).begin(),
                                                   FakeHttpServer::Pause(300));
        fresh.Route(SaveServerHost, InfoPath(7), infoReply);
        fresh.Route(StaticServerHost, DataPath(7), dataReply);
        fresh.Route(SaveServerHost, CommentsPath(7, 0), FakeHttpServer::Ok("[]"));
        Open();
        ASSERT_TRUE(Loaded());
        // A second reading would bring its warning only in a later frame, so frames go on after
        // loading. While the warning is the current window, Frame runs the controller's update
        // alone.
        Settle();
        EXPECT_EQ(ErrorShown(), (std::vector<std::string>{"This save is from a newer version",
                                                           "Please update SBX in game or at " + SaveServerWebAddress}));
        DismissDialogues();
        EXPECT_EQ(Current(), view) << "only one warning";
        EXPECT_TRUE(model->GetCanOpen());
        EXPECT_TRUE(view->openButton->Enabled);
        // The total is the information record's count, 2 by default in InfoReply, and not the
        // length of the comment page, which is empty here.
        EXPECT_EQ(model->GetCommentsTotal(), 2);
        delete controller;
        controller = nullptr;
    }
}

TEST_F(PreviewModelTest, AnInformationRecordWithId404ShowsTheFixedSaveUnlessThatIdWasAskedFor)
{
    // The record served for save 7 claims id 404. The data files differ in width, so blockWidth
    // tells which was read: 10 for the save asked for, 20 for the fixed one.
    InfoReply info;
    info.id = 404;
    server.Route(SaveServerHost, InfoPath(7), FakeHttpServer::Ok(info.Json()));
    server.Route(StaticServerHost, DataPath(7), FakeHttpServer::Ok(SaveBytes(10, 10)));
    server.Route(StaticServerHost, "/2157797.kvs", FakeHttpServer::Ok(SaveBytes(20, 10)));
    server.Route(SaveServerHost, CommentsPath(7, 0), FakeHttpServer::Ok("[]"));
    Open(7);
    ASSERT_TRUE(Loaded());
    EXPECT_EQ(server.RequestsFor("/2157797.kvs").size(), 1u);
    EXPECT_EQ(server.RequestsFor("/2157797.kvs")[0].find("X-Auth"), std::string::npos);
    EXPECT_EQ(model->GetSaveInfo()->GetGameSave()->blockWidth, 20);
    // Open(404) gives the pointer its next value. Until then it must not reach TearDown, so no
    // check that can return early belongs in between.
    delete controller;

    // Now the id asked for is itself 404, so the same record is taken as it stands. The server is
    // kept from the first half, hence the count of fixed-save requests must remain at 1.
    server.Route(SaveServerHost, InfoPath(404), FakeHttpServer::Ok(info.Json()));
    server.Route(StaticServerHost, DataPath(404), FakeHttpServer::Ok(SaveBytes(10, 10)));
    server.Route(SaveServerHost, CommentsPath(404, 0), FakeHttpServer::Ok("[]"));
    Open(404);
    ASSERT_TRUE(Loaded());
    Settle();
    EXPECT_EQ(server.RequestsFor("/2157797.kvs").size(), 1u) << "no second switch";
    EXPECT_EQ(model->GetSaveInfo()->GetGameSave()->blockWidth, 10);
}

TEST_F(PreviewModelTest, FailedDownloadsReachTheViewWithTheirTexts)
{
    struct Case
    {
        const char *what;
        FakeHttpServer::Reply info, data;
        std::string error;
    };
    const InfoReply good;
    const std::string wrongKind = R"({"ID": 7, "ScoreUp": "many"})";
    // In the first row the data fails beside good information; in the others the information fails
    // beside readable data. An empty body with status 200 is reported as error 603, not as a parse
    // failure. The 302 row raises doError with an empty text, so the flag and not the text marks a
    // failure.
    const Case cases[] = {
        {"data 404", FakeHttpServer::Ok(good.Json()), Status(404, "Not Found"),
         std::string("HTTP Error 404: ") + HttpStatusText(404)},
        {"info not JSON", FakeHttpServer::Ok("<html>nope</html>"), FakeHttpServer::Ok(SaveBytes(10, 10)),
         "Could not parse save info"},
        {"info of the wrong kind", FakeHttpServer::Ok(wrongKind), FakeHttpServer::Ok(SaveBytes(10, 10)),
         "Could not parse save info"},
        {"info a number for a text", FakeHttpServer::Ok(R"({"ID": 7, "Username": 12})"),
         FakeHttpServer::Ok(SaveBytes(10, 10)), "Could not parse save info"},
        {"info tags no list", FakeHttpServer::Ok(R"({"ID": 7, "Tags": 3})"), FakeHttpServer::Ok(SaveBytes(10, 10)),
         "Could not parse save info"},
        {"info tags not texts", FakeHttpServer::Ok(R"({"ID": 7, "Tags": [1, {"a": 2}]})"),
         FakeHttpServer::Ok(SaveBytes(10, 10)), "Could not parse save info"},
        {"info an empty 200", FakeHttpServer::Ok(""), FakeHttpServer::Ok(SaveBytes(10, 10)),
         std::string("HTTP Error 603: ") + HttpStatusText(603)},
        {"info 302", Status(302, "Found"), FakeHttpServer::Ok(SaveBytes(10, 10)), ""},
    };
    // Frame looks at doError before it ticks, but an error can arrive during the tick itself and
    // open the blocking dialogue. Running only the update leaves the error waiting in the view,
    // where it can be read.
    updateOnly = true;
    for (const Case &c : cases)
    {
        SCOPED_TRACE(c.what);
        FakeHttpServer fresh;
        UseServer(fresh);
        fresh.Route(SaveServerHost, InfoPath(7), c.info);
        fresh.Route(StaticServerHost, DataPath(7), c.data);
        fresh.Route(SaveServerHost, CommentsPath(7, 0), FakeHttpServer::Ok("[]"));
        Open();
        ASSERT_TRUE(Until([&] { return view->doError; }));
        EXPECT_EQ(view->doErrorMessage, c.error);
        EXPECT_FALSE(controller->HasExited) << "the error is shown by the next tick";
        delete controller;
        controller = nullptr;
    }
}

TEST_F(PreviewModelTest, UnreadableDataShowsTheReadersMessageAndDisablesOpen)
{
    // The download succeeds and only the reading fails. That shows a dialogue and turns GetCanOpen
    // false, while doError, the way of failed downloads, stays unset and the screen remains
    // usable.
    Serve(InfoReply(), NumberedComments(1), "KVS1 but nothing that reads");
    Open();
    ASSERT_TRUE(Until([&] { return !model->GetCanOpen(); }));
    const std::vector<std::string> shown = ErrorShown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], "Error");
    EXPECT_FALSE(shown[1].empty());
    DismissDialogues();
    EXPECT_EQ(model->GetSaveInfo()->GetGameSave(), nullptr);
    EXPECT_FALSE(view->openButton->Enabled);
    EXPECT_EQ(view->savePreview, nullptr);

    // Return does nothing with Open disabled, and the screen stays.
    engine.ForwardKeyPress(13, 13, false, false, false);
    EXPECT_FALSE(controller->WantsOpen());
    ASSERT_TRUE(CommentsArrived());
    EXPECT_FALSE(controller->HasExited);
    EXPECT_FALSE(view->doError);
}

TEST_F(PreviewModelTest, InstantOpenFetchesNoCommentsAndLeavesOnceTheSaveIsReadable)
{
    Serve(InfoReply());
    Open(7, 0, true);
    EXPECT_TRUE(controller->WantsOpen());
    // Ticks the engine directly instead of through Frame, until the readable save makes the
    // controller exit. The controller outlives its window, so the save can still be fetched from
    // it below.
    EXPECT_TRUE(StepUntil([&] { engine.Tick(); }, [&] { return controller->HasExited; }));
    EXPECT_EQ(exits, 1);
    EXPECT_NE(Current(), view);
    ASSERT_NE(controller->GetSaveInfo(), nullptr);
    EXPECT_NE(controller->GetSaveInfo()->GetGameSave(), nullptr);
    // Serve did set up a route for this page, so the absence of requests shows that none was sent.
    EXPECT_TRUE(server.RequestsFor(CommentsPath(7, 0)).empty());
    EXPECT_FALSE(model->GetCommentsLoaded());
    EXPECT_FALSE(controller->NextCommentPage());
    EXPECT_FALSE(controller->PrevCommentPage());
}

TEST_F(PreviewModelTest, InstantOpenWithUnreadableDataNeverLeavesByItself)
{
    Serve(InfoReply(), {}, "not a save");
    Open(7, 0, true);
    ASSERT_TRUE(Until([&] { return !model->GetCanOpen(); }));
    DismissDialogues();
    // Leaving would happen in a frame after the dialogue is gone, so several are run before
    // checking that it did not.
    Settle();
    EXPECT_FALSE(controller->HasExited);
    EXPECT_EQ(exits, 0);
}

TEST_F(PreviewModelTest, CommentPagesStartEveryTwentyAndWaitForThePageOnItsWay)
{
    InfoReply info;
    info.comments = 45;
    Serve(info, NumberedComments(20));
    // The reply is built step by step to put a pause before it, which keeps page 2 on its way
    // during the checks below. Its comments are numbered from 21, so the first is by "user21".
    server.Route(SaveServerHost, CommentsPath(7, 20),
                 {FakeHttpServer::Pause(300), FakeHttpServer::Send("HTTP/1.1 200 OK\r\nContent-Length: " +
                                                                   std::to_string(CommentsJson(NumberedComments(20, 21)).size()) +
                                                                   "\r\n\r\n" + CommentsJson(NumberedComments(20, 21))),
                  FakeHttpServer::Close()});
    server.Route(SaveServerHost, CommentsPath(7, 40), FakeHttpServer::Ok(CommentsJson(NumberedComments(5, 41))));
    Open();
    ASSERT_TRUE(Loaded());
    // 45 comments at 20 a page make pages of 20, 20 and 5, starting at 0, 20 and 40.
    EXPECT_EQ(model->GetCommentsPageCount(), 3);
    EXPECT_FALSE(controller->PrevCommentPage()) << "page 1 has no page before it";

    ASSERT_TRUE(controller->NextCommentPage());
    EXPECT_EQ(model->GetComments(), nullptr) << "the list empties while the page is on its way";
    EXPECT_FALSE(controller->NextCommentPage()) << "a page is still on its way";
    model->RequestCommentsPage(3); // dropped, not queued
    EXPECT_EQ(model->GetCommentsPageNum(), 2);
    ASSERT_TRUE(CommentsArrived());
    ASSERT_EQ(model->GetComments()->size(), 20u);
    EXPECT_EQ((*model->GetComments())[0]->Username, "user21");

    ASSERT_TRUE(controller->NextCommentPage());
    ASSERT_TRUE(CommentsArrived());
    EXPECT_EQ(model->GetCommentsPageNum(), 3);
    EXPECT_EQ(model->GetComments()->size(), 5u);
    EXPECT_FALSE(controller->NextCommentPage()) << "the last page";
    EXPECT_EQ(server.RequestsFor(CommentsPath(7, 20)).size(), 1u);
    // Had the request for page 3 made during the wait been queued, this count would be 2.
    EXPECT_EQ(server.RequestsFor(CommentsPath(7, 40)).size(), 1u);
    EXPECT_EQ(view->pageInfo->GetText(), "Page 3 of 3");
}

TEST_F(PreviewModelTest, PageCountsAndTheCommentRecords)
{
    // Totals on both sides of each page boundary: 20 still fits one page and 21 needs a second,
    // while 0 comments count as one page.
    const std::pair<int, int> totals[] = {{0, 1}, {20, 1}, {21, 2}, {40, 2}, {41, 3}};
    for (auto [total, pages] : totals)
    {
        PreviewModel counting;
        for (int i = 0; i < total; i++)
            counting.CommentAdded();
        EXPECT_EQ(counting.GetCommentsPageCount(), pages) << total;
    }

    PreviewModel parsing;
    // Leading digits make the id, so "12abc" gives 12 and "x1" gives 0. A missing
    // FormattedUsername is accepted, but the number as Text in the third entry ends the parsing
    // with false.
    EXPECT_FALSE(parsing.ParseComments(R"([{"UserID": "12abc", "Username": "a", "FormattedUsername": "A",
        "Text": "one"}, {"UserID": "x1", "Username": "b", "Text": "two"}, {"UserID": "3", "Text": 5}])"));
    ASSERT_NE(parsing.GetComments(), nullptr);
    ASSERT_EQ(parsing.GetComments()->size(), 2u) << "the comments before the bad one stay";
    EXPECT_EQ((*parsing.GetComments())[0]->UserID, 12);
    EXPECT_EQ((*parsing.GetComments())[0]->FormattedUsername, "A");
    EXPECT_EQ((*parsing.GetComments())[1]->UserID, 0);
    // Broken JSON, an object and a bare number all fail, and each leaves an empty list rather than
    // null or the earlier comments.
    for (const char *bad : {"not json", R"({"UserID": "1"})", "7"})
    {
        EXPECT_FALSE(parsing.ParseComments(bad)) << bad;
        ASSERT_NE(parsing.GetComments(), nullptr);
        EXPECT_TRUE(parsing.GetComments()->empty());
    }
    EXPECT_TRUE(parsing.ParseComments("[]"));
}

TEST_F(PreviewModelTest, FavouritesChangeTheRecordOrThrowTheServersText)
{
    LogIn();
    Serve(InfoReply());
    Open();
    ASSERT_TRUE(Loaded());
    // The key is the last value LogIn gives the User.
    const std::string favourite = "/Browse/Favourite.json?ID=7&Key=skey";
    server.Route(SaveServerHost, favourite, FakeHttpServer::Ok(R"({"Status": 1})"));
    server.Route(SaveServerHost, favourite + "&Mode=Remove", FakeHttpServer::Ok(R"({"Status": 0, "Error": "No"})"));

    EXPECT_EQ(view->favButton->GetText(), "Fav");
    // No frame runs between the click and the checks, so the request has to be finished within the
    // click.
    ClickOn(view->favButton);
    EXPECT_TRUE(model->GetSaveInfo()->favourite);
    EXPECT_EQ(view->favButton->GetText(), "Unfav");
    EXPECT_TRUE(view->favButton->Enabled);

    ClickOn(view->favButton);
    EXPECT_EQ(ErrorShown(), (std::vector<std::string>{"Error", "Error, could not unfav. the save: No"}));
    DismissDialogues();
    // A refused removal leaves the record and the button as they were.
    EXPECT_TRUE(model->GetSaveInfo()->favourite);
    EXPECT_EQ(view->favButton->GetText(), "Unfav");

    try
    {
        server.Route(SaveServerHost, favourite, FakeHttpServer::Ok(R"({"Status": 0, "Error": "Full"})"));
        // Called on the model directly, the refusal arrives as an exception; through the button it
        // became a dialogue. The save is already a favourite, yet the request is still sent.
        model->SetFavourite(true);
        ADD_FAILURE() << "no exception";
    }
    catch (const std::exception &error)
    {
        EXPECT_STREQ(error.what(), "Error, could not fav. the save: Full");
    }

    // A model without a save has nothing to mark and returns quietly.
    PreviewModel empty;
    EXPECT_NO_THROW(empty.SetFavourite(true));
}

TEST_F(PreviewModelTest, LoggedOutFavAndReportStayDisabledAndFavouritingDoesNothing)
{
    Serve(InfoReply());
    Open();
    ASSERT_TRUE(Loaded());
    EXPECT_FALSE(view->favButton->Enabled);
    EXPECT_FALSE(view->reportButton->Enabled);
    // Calls the controller past the disabled button, which must neither open a dialogue nor change
    // the record.
    controller->FavouriteSave();
    EXPECT_EQ(Current(), view);
    EXPECT_FALSE(model->GetSaveInfo()->favourite);

    // A later login enables Fav at the next save notification; Report stays disabled.
    LogIn();
    model->NotifySaveChanged();
    EXPECT_TRUE(view->favButton->Enabled);
    EXPECT_FALSE(view->reportButton->Enabled);
}
} // namespace
