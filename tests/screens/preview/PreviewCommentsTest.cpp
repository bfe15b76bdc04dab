// The preview's comment column: the list with avatars, names in their colours and texts,
// the page label, paging by the wheel and by the scroll-bar strip, the comment box with its
// growth and hints, submitting, the login button, and avatar clicks.
// Test labels: threads
#include "PreviewFixture.h"

#include "client/SaveReplies.h"
#include "graphics/Canvas.h"
#include "screens/login/LoginController.h"
#include "screens/login/LoginView.h"
#include "ui/AvatarButton.h"
#include "ui/Button.h"
#include "ui/ScrollPanel.h"
#include "ui/Textbox.h"

using namespace previewtest;

namespace
{
constexpr int H = PreviewView::Height;

// Tests choose the user with LogIn, load a save through LoadWith and then drive the view with
// typed text, wheel turns and clicks. Layout changes are spread over frames, so tests tick the
// engine before they check a finished position.
class PreviewCommentsTest : public PreviewTest
{
protected:
    void SetUp() override
    {
        PreviewTest::SetUp();
        // OpenProfile is shared by all previews and may be replaced by a test. Restoring it in
        // TearDown keeps a test's lambda, which refers to that test's local variables, from being
        // called later.
        savedOpenProfile = PreviewView::OpenProfile;
    }
    void TearDown() override
    {
        PreviewView::OpenProfile = savedOpenProfile;
        // The list of special accounts is shared too and would otherwise colour names in later
        // tests.
        SaveReplies::SetSpecialAccounts({});
        PreviewTest::TearDown();
    }

    // The save of "bob" with these comments, loaded.
    void LoadWith(const std::vector<CommentReply> &comments, int total = -1)
    {
        // A total of -1 means as many comments as are listed. A larger total adds pages without
        // serving them: 20 comments with a total of 21 give "Page 1 of 2".
        InfoReply info;
        info.comments = total < 0 ? int(comments.size()) : total;
        Serve(info, comments);
        Open();
        ASSERT_TRUE(Loaded());
    }
    void TypeComment(const std::string &text)
    {
        // The text goes in as typed input at the focused box. Tests that empty the box with
        // SetText type something afterwards, so that the hint and the size are worked out anew
        // before they are checked.
        view->FocusComponent(view->addCommentBox);
        Type(text);
    }
    void Ticks(int count)
    {
        for (int i = 0; i < count; i++)
            engine.Tick();
    }
    std::function<void(const std::string &)> savedOpenProfile;

    bool HintActive() const { return view->commentHelpText; }
    std::string Hint() const { return view->commentWarningLabel->GetText(); }
    void Wheel(int d)
    {
        // Over the picture: the window hears the wheel, the comment list does not scroll.
        const ui::Point at = view->Position + ui::Point(400, 200);
        // A positive d turns towards the top and the previous page, a negative one towards the end
        // and the next page.
        engine.ForwardMouseWheel(at.X, at.Y, d);
    }
    void ScrollToEnd()
    {
        // Far beyond any list used here. The following tick lets the panel settle at its real end,
        // which GetScrollLimit then reports as 1.
        view->commentsPanel->SetScrollPosition(100000);
        engine.Tick();
    }
};

TEST_F(PreviewCommentsTest, TheListShowsAvatarsNamesInTheirColoursAndTexts)
{
    // The save is by "bob" and the reader is "carol", so the list holds the author's comment, a
    // stranger's, the reader's own and one from a special account.
    LogIn("carol");
    SaveReplies::SetSpecialAccounts({"Moderator", "Admin"});
    const std::vector<CommentReply> comments = {
        {"2", "bob", "The author speaks, at some length so that the text wraps onto a second line."},
        {"3", "dave", "short"},
        {"4", "carol", "me"},
        {"5", "Moderator", "hello"}};
    for (bool avatars : {true, false})
    {
        SCOPED_TRACE(avatars);
        // Must be set before loading, because the list is built with or without avatars when the
        // comments arrive.
        Client::Instance().SetPref("ShowAvatars", avatars);
        LoadWith(comments);
        // Without avatars the texts start 26 pixels, an avatar's width, further left and are wider
        // by the same amount: 171 against 197.
        const int x = avatars ? 31 : 5;
        const int width = avatars ? 1010 - 839 : 1010 - 813;
        ASSERT_EQ(view->commentTextComponents.size(), 4u);
        ASSERT_EQ(view->commentComponents.size(), avatars ? 12u : 8u);
        // The author's name is red, the reader's own yellow and the others white. The special
        // account is white here too, because its colour comes from an escape inside the text.
        const ui::Colour expected[] = {ui::Colour(255, 100, 100, 255), ui::Colour(255, 255, 255, 255),
                                       ui::Colour(255, 255, 100, 255), ui::Colour(255, 255, 255, 255)};
        int y = 0;
        for (int i = 0; i < 4; i++)
        {
            const int per = avatars ? 3 : 2;
            if (avatars)
            {
                auto *avatar = dynamic_cast<ui::AvatarButton *>(view->commentComponents[i * per]);
                ASSERT_NE(avatar, nullptr);
                EXPECT_EQ(avatar->Position, ui::Point(2, y + 7));
                EXPECT_EQ(avatar->Size, ui::Point(26, 26));
                EXPECT_EQ(avatar->Name, comments[i].userName);
            }
            // Each comment adds its components in the order avatar, name, text. For the second
            // comment (i = 1) the name is at 3 + 3 - 2 = 4 with avatars and at 2 + 2 - 2 = 2
            // without.
            auto *name = dynamic_cast<ui::Label *>(view->commentComponents[i * per + per - 2]);
            auto *text = view->commentTextComponents[i];
            ASSERT_NE(name, nullptr);
            EXPECT_EQ(view->commentComponents[i * per + per - 1], text);
            EXPECT_EQ(name->Position, ui::Point(x, y + 3));
            EXPECT_EQ(name->Size, ui::Point(width, 16));
            EXPECT_EQ(name->Appearance.VerticalAlign, ui::Appearance::AlignBottom);
            EXPECT_TRUE(name->TextColour == expected[i]) << i;
            EXPECT_EQ(text->Position, ui::Point(x, y + 21));
            EXPECT_EQ(text->Size.X, width);
            // A fitted text is 12 pixels a line plus 3, so one line is 15 high and two are 27.
            EXPECT_EQ(text->Size.Y % 12, 3) << "fitted to its lines";
            EXPECT_EQ(text->Size.Y == 15, i > 0) << "only the first wraps";
            EXPECT_EQ(text->GetText(), comments[i].text);
            EXPECT_TRUE(text->TextColour == ui::Colour(180, 180, 180, 255));
            // The next comment starts at the text's height plus 20, so a one-line comment takes 35
            // pixels.
            y += text->Size.Y + 20;
        }
        // The fourth comment's name is at 3 * 3 + 1 = 10 or 3 * 2 = 6. The hexadecimal escape in
        // the expected text ends before the "t", which is not a hexadecimal digit.
        EXPECT_EQ(dynamic_cast<ui::Label *>(view->commentComponents[avatars ? 10 : 6])->GetText(),
                  std::string("\x08tModerator"));
        EXPECT_EQ(view->commentsPanel->InnerSize, ui::Point(208, y + 4));
        // The next round needs a preview of its own. Clearing the pointer leaves no deleted
        // controller behind in the fixture.
        delete controller;
        controller = nullptr;
    }
}

TEST_F(PreviewCommentsTest, ThePageLabelCountsThePages)
{
    LoadWith(NumberedComments(2));
    EXPECT_EQ(view->pageInfo->GetText(), "Page 1 of 1");
    delete controller;
    LoadWith(NumberedComments(20), 21);
    EXPECT_EQ(view->pageInfo->GetText(), "Page 1 of 2");

    // A failed page shows an empty list and keeps the label.
    server.Route(SaveServerHost, CommentsPath(7, 20), Status(500, "Internal Server Error"));
    ScrollToEnd();
    Wheel(-1);
    ASSERT_TRUE(CommentsArrived());
    EXPECT_TRUE(view->commentTextComponents.empty());
    // A failed page is stored as null and not as an empty list, so code that reads the comments
    // has to allow for null.
    EXPECT_EQ(model->GetComments(), nullptr);
    EXPECT_EQ(view->pageInfo->GetText(), "Page 2 of 2");
}

TEST_F(PreviewCommentsTest, TheWheelPastEitherEndTurnsThePage)
{
    InfoReply info;
    // A page holds 20 comments, so 25 make two pages, and the second request starts at 20 and
    // brings the last 5.
    info.comments = 25;
    Serve(info, NumberedComments(20));
    server.Route(SaveServerHost, CommentsPath(7, 20), FakeHttpServer::Ok(CommentsJson(NumberedComments(5, 21))));
    Open();
    ASSERT_TRUE(Loaded());
    // The limit is -1 at the top of the list, 1 at its end.
    ASSERT_EQ(view->commentsPanel->GetScrollLimit(), -1);

    Wheel(1); // at the top of page 1: no page before it
    Wheel(-1); // not at the end
    EXPECT_EQ(model->GetCommentsPageNum(), 1);
    // Still loaded: neither turn of the wheel started a request.
    EXPECT_TRUE(model->GetCommentsLoaded());

    ScrollToEnd();
    ASSERT_EQ(view->commentsPanel->GetScrollLimit(), 1);
    Wheel(1); // towards the top, but not at it
    EXPECT_EQ(model->GetCommentsPageNum(), 1);
    Wheel(-1);
    // The page number changes at once; the comments follow when the reply arrives.
    EXPECT_EQ(model->GetCommentsPageNum(), 2);
    ASSERT_TRUE(CommentsArrived());
    ASSERT_EQ(view->commentTextComponents.size(), 5u);
    // The panel works out its scroll limit on a tick, so the shorter list needs one before the
    // wheel is tried.
    Ticks(1);

    // Page 2 fits without scrolling: it counts as at its top, and nothing goes forward.
    Wheel(-1);
    EXPECT_EQ(model->GetCommentsPageNum(), 2);
    Wheel(1);
    EXPECT_EQ(model->GetCommentsPageNum(), 1);
    // Remembers that the page was turned backwards until its comments arrive. They are then shown
    // from the end, where the reader would have come from, and the flag is cleared.
    EXPECT_TRUE(view->prevPage);
    ASSERT_TRUE(CommentsArrived());
    EXPECT_FALSE(view->prevPage);
    Ticks(1);
    EXPECT_EQ(view->commentsPanel->GetScrollLimit(), 1) << "back a page shows its end";
    // Going back asks the server for the first page again; it is not kept from the first visit.
    EXPECT_EQ(server.RequestsFor(CommentsPath(7, 0)).size(), 2u);
}

TEST_F(PreviewCommentsTest, AReleaseOnTheScrollBarStripTurnsThePage)
{
    LoadWith(NumberedComments(20), 30);
    server.Route(SaveServerHost, CommentsPath(7, 20), FakeHttpServer::Ok(CommentsJson(NumberedComments(10, 21))));
    ScrollToEnd();
    // Five pixels left of the strip, so the same kind of release must do nothing there.
    const ui::Point outside = view->Position + ui::Point(1000, 300);
    engine.ForwardMouseUp(outside.X, outside.Y, 1);
    EXPECT_EQ(model->GetCommentsPageNum(), 1);
    const ui::Point strip = view->Position + ui::Point(1005, 300);
    engine.ForwardMouseUp(strip.X, strip.Y, 1);
    EXPECT_EQ(model->GetCommentsPageNum(), 2);
    ASSERT_TRUE(CommentsArrived());
    // The same strip turns forward at the end of page 1 and back from page 2.
    engine.ForwardMouseUp(strip.X, strip.Y, 1);
    EXPECT_EQ(model->GetCommentsPageNum(), 1);
    EXPECT_TRUE(view->prevPage);
}

TEST_F(PreviewCommentsTest, LoggedOutTheAreaIsOneLoginButtonThatLogsIn)
{
    LoadWith(NumberedComments(1));
    // The box and the hint line do not exist while nobody is logged in, so code that uses them has
    // to check for null.
    EXPECT_EQ(view->addCommentBox, nullptr);
    EXPECT_EQ(view->commentWarningLabel, nullptr);
    ASSERT_NE(view->submitCommentButton, nullptr);
    EXPECT_EQ(view->submitCommentButton->GetText(), "Login to comment");
    // The button fills the whole column, from 800 to 1010, and ends at the window's lower edge.
    EXPECT_EQ(view->submitCommentButton->Position, ui::Point(800, H - 19));
    EXPECT_EQ(view->submitCommentButton->Size, ui::Point(210, 19));

    ClickOn(view->submitCommentButton);
    LoginController *login = controller->GetLoginWindow();
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(Current(), login->GetView());
    server.Route(SaveServerHost, "/Login.json",
                 FakeHttpServer::Ok(R"({"Status": 1, "UserID": 5, "SessionID": "sid", "SessionKey": "skey"})"));
    login->GetView()->usernameField->SetText("alice");
    login->GetView()->passwordField->SetText("secret");
    engine.ForwardKeyPress(13, 13, false, false, false);
    // The login controller has finished but still exists here, so it can be asked. After the Frame
    // call below it is deleted, and this pointer must not be used any more.
    EXPECT_TRUE(login->HasExited);
    EXPECT_EQ(Current(), view);
    ASSERT_NE(view->addCommentBox, nullptr) << "the comment box comes at once";
    EXPECT_EQ(view->submitCommentButton->GetText(), "Submit");
    EXPECT_EQ(view->addCommentBox->placeholder, "Add Comment");
    Frame();
    EXPECT_EQ(controller->GetLoginWindow(), nullptr) << "the finished login is deleted on the next frame";
}

TEST_F(PreviewCommentsTest, CommentsAreSubmittedOrRefusedAndARefusedOneStaysInTheBox)
{
    LogIn();
    LoadWith(NumberedComments(2));
    // The box ends at 804 + 162 = 966, which leaves 4 pixels before the button at 970.
    const ui::Point box(804, H - 19), submit(970, H - 19);
    EXPECT_EQ(view->addCommentBox->Position, box);
    EXPECT_EQ(view->addCommentBox->Size, ui::Point(162, 17));
    EXPECT_EQ(view->submitCommentButton->Position, submit);
    EXPECT_EQ(view->commentWarningLabel->GetText(), "If you see this it is a bug");
    EXPECT_FALSE(view->commentWarningLabel->Visible);
    const std::string post = "/Browse/Comments.json?ID=7";

    view->addCommentBox->SetText("abc");
    ClickOn(view->submitCommentButton);
    EXPECT_EQ(ErrorShown(), (std::vector<std::string>{"Error", "Comment is too short"}));
    DismissDialogues();
    EXPECT_EQ(view->addCommentBox->GetText(), "abc");
    // Three characters are refused on the spot, without a request. The four of "abcd" below are
    // enough.
    EXPECT_TRUE(server.RequestsFor(post).empty());

    server.Route(SaveServerHost, post, FakeHttpServer::Ok(R"({"Status": 0, "Error": "Slow down"})"));
    view->addCommentBox->SetText("abcd");
    ClickOn(view->submitCommentButton);
    EXPECT_EQ(ErrorShown(), (std::vector<std::string>{"Error submitting comment", "Slow down"}));
    DismissDialogues();
    EXPECT_EQ(view->addCommentBox->GetText(), "abcd");
    ASSERT_EQ(server.RequestsFor(post).size(), 1u);
    EXPECT_NE(server.RequestsFor(post)[0].find("abcd"), std::string::npos);
    // A refused comment must not be counted.
    EXPECT_EQ(model->GetCommentsTotal(), 2);

    server.Route(SaveServerHost, post, FakeHttpServer::Ok(R"({"Status": 1})"));
    // The box still holds the refused text, so pressing the button again sends it without
    // retyping.
    ClickOn(view->submitCommentButton);
    EXPECT_EQ(Current(), view);
    EXPECT_EQ(view->addCommentBox->GetText(), "");
    EXPECT_EQ(view->addCommentBox->placeholder, "Add comment");
    EXPECT_TRUE(view->submitCommentButton->Enabled);
    // The count goes from 2 to 3 in the model and in the save's information at the same time,
    // although the served reply still lists two comments.
    EXPECT_EQ(model->GetCommentsTotal(), 3);
    EXPECT_EQ(model->GetSaveInfo()->comments, 3);
    ASSERT_TRUE(CommentsArrived());
    EXPECT_EQ(server.RequestsFor(CommentsPath(7, 0)).size(), 2u) << "back to the first page";
}

TEST_F(PreviewCommentsTest, TheHintsForTheAuthorAndForOthers)
{
    struct Case
    {
        bool author;
        std::string text;
        std::vector<std::string> hints; // empty: none
    };
    // Either text of a pair may be shown, so the test accepts any from the list.
    const std::vector<std::string> stolen = {"Stolen? Report the save instead", "Please report stolen saves"};
    const std::vector<std::string> swearing = {"Please do not swear", "Bad language may be deleted"};
    // Only the author is told not to ask for votes, and only others are asked about stolen saves;
    // swearing concerns both. "STOLEN" shows that case does not matter, and "scrap" that a
    // harmless word containing a coarse one gives no hint.
    const Case cases[] = {
        {true, "please vote", {"Do not ask for votes"}},
        {false, "please vote", {}},
        {false, "This is STOLEN", stolen},
        {false, "you copied it", stolen},
        {true, "stolen", {}},
        {false, "what the fuck", swearing},
        {true, "shit happens", swearing},
        {false, "scrap", {}},
    };
    for (const Case &c : cases)
    {
        SCOPED_TRACE(c.text);
        // The save belongs to "bob", so logging in as him makes the reader its author.
        LogIn(c.author ? "bob" : "alice");
        LoadWith(NumberedComments(1));
        TypeComment(c.text);
        EXPECT_EQ(HintActive(), !c.hints.empty());
        if (!c.hints.empty())
        {
            EXPECT_NE(std::find(c.hints.begin(), c.hints.end(), Hint()), c.hints.end()) << Hint();
            // The box grows for the hint, and the hint line shows once the box has risen.
            EXPECT_EQ(view->commentBoxSizeX, 202);
            // The hint line waits for the box to rise, so it cannot be checked straight after
            // typing.
            Ticks(40);
            EXPECT_TRUE(view->commentWarningLabel->Visible);
            EXPECT_TRUE(view->commentWarningLabel->TextColour == ui::Colour(255, 0, 0, 255));
        }
        else
            EXPECT_FALSE(view->commentWarningLabel->Visible);
        delete controller;
        controller = nullptr;
    }
}

TEST_F(PreviewCommentsTest, AnActiveHintStaysUntilAClearTextAndGoesWithALogout)
{
    LogIn("bob");
    LoadWith(NumberedComments(1));
    TypeComment("vote");
    const std::string first = Hint();
    Type(" fuck"); // a hint already shows: the swearing one does not replace it
    EXPECT_EQ(Hint(), first);
    view->addCommentBox->SetText("");
    TypeComment("ok");
    EXPECT_FALSE(HintActive());
    EXPECT_FALSE(view->commentWarningLabel->Visible);

    // Added to the "ok" still in the box, which makes "ok vote" and brings the hint back for the
    // logout below.
    TypeComment(" vote");
    Ticks(40);
    ASSERT_TRUE(view->commentWarningLabel->Visible);
    Client::Instance().SetAuthUser(User());
    EXPECT_EQ(view->addCommentBox, nullptr);
    EXPECT_EQ(view->commentWarningLabel, nullptr);
    EXPECT_EQ(view->submitCommentButton->GetText(), "Login to comment");
    // The growth is still handled frame by frame after the logout, so these ticks must get by
    // without a box and a hint line.
    Ticks(2);
}

TEST_F(PreviewCommentsTest, TheBoxGrowsUpwardsAFifthOfTheWayAndThePanelShrinksWithIt)
{
    LogIn();
    LoadWith(NumberedComments(1));
    TypeComment("short text");
    // A precondition of the checks below: with its margin of 14 the text must fit the narrow box,
    // whatever the font's widths are.
    ASSERT_LT(Canvas::TextWidth("short text") + 14, 162);
    // These members are the targets that the box moves towards; its actual position and size catch
    // up on later ticks.
    EXPECT_EQ(view->commentBoxHeight, 20);
    EXPECT_EQ(view->commentBoxPositionY, H - 19);
    EXPECT_EQ(view->commentBoxSizeX, 162);
    Ticks(3);
    EXPECT_EQ(view->addCommentBox->Position.Y, H - 19);
    EXPECT_EQ(view->commentsPanel->Size.Y, H - 20);

    Type(" that goes on for long enough to need a second line of the box and more");
    // The text's height without the 2 pixels added for the box. For h = 27 the box is 29 high, the
    // reserved height is 51 and the top is at H - 50.
    const int h = int(view->commentBoxSizeY) - 2;
    EXPECT_GT(h, 15);
    EXPECT_EQ(view->commentBoxHeight, h + 24);
    EXPECT_EQ(view->commentBoxPositionY, H - h - 23);
    EXPECT_EQ(view->commentBoxSizeX, 202);
    EXPECT_EQ(view->addCommentBox->Size.Y, 17) << "the height grows frame by frame";
    Ticks(1);
    EXPECT_EQ(view->addCommentBox->Size.X, 162 + 40 / 5);
    // The division rounds towards zero. For h = 27 the way is -31 pixels, a fifth is -6, and the
    // box rises from H - 19 to H - 25.
    EXPECT_EQ(view->addCommentBox->Position.Y, (H - 19) + (H - h - 23 - (H - 19)) / 5);
    // The list ends one pixel above the box on every frame, also during the movement, so the two
    // do not overlap.
    EXPECT_EQ(view->commentsPanel->Size.Y, view->addCommentBox->Position.Y - 1);
    Ticks(60);
    EXPECT_EQ(view->addCommentBox->Position, ui::Point(804, int(view->commentBoxPositionY)));
    EXPECT_EQ(view->addCommentBox->Size, ui::Point(202, int(view->commentBoxSizeY)));
    EXPECT_EQ(view->commentsPanel->Size.Y, int(view->commentBoxPositionY) - 1);

    // Emptied, it shrinks back to one line.
    view->addCommentBox->SetText("");
    // Typing after the box was emptied makes it work out its size again; "x" fits on one line, so
    // all the targets return to the narrow form.
    TypeComment("x");
    Ticks(60);
    EXPECT_EQ(view->commentBoxHeight, 20);
    EXPECT_EQ(view->addCommentBox->Position, ui::Point(804, H - 19));
    EXPECT_EQ(view->addCommentBox->Size, ui::Point(162, 17));
    EXPECT_EQ(view->commentsPanel->Size.Y, H - 20);
}

TEST_F(PreviewCommentsTest, AvatarsOpenTheProfileOfANamedUserOnly)
{
    std::vector<std::string> opened;
    PreviewView::OpenProfile = [&opened](const std::string &name) { opened.push_back(name); };
    Serve(InfoReply(), {{"3", "dave", "hi"}});
    Open();
    // The avatar's corner is at (4, 454) and the click lands 5 pixels inside it. Until the save's
    // information arrives it has no name, so there is no profile to open.
    Click(ui::Point(4 + 5, 454 + 5)); // the author's avatar before the information came
    EXPECT_TRUE(opened.empty());
    ASSERT_TRUE(Loaded());
    Click(ui::Point(4 + 5, 454 + 5));
    // The first comment's avatar is at (2, 7) within the list, so this click also lands 5 pixels
    // inside.
    Click(view->commentsPanel->Position + ui::Point(2 + 5, 7 + 5));
    EXPECT_EQ(opened, (std::vector<std::string>{"bob", "dave"}));
}
} // namespace
