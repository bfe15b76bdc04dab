// The tag editor against the fake save server: the model's changes and refusals, the
// window's layout, the length rule, the server's refusals, who sees delete buttons, the
// list of twenty tags, removing through a delete button, Escape, and a picture.
// Test labels: threads
#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "client/SaveInfo.h"
#include "client/SaveServerFixture.h"
#include "graphics/PictureFiles.h"
#include "screens/ControllerCallback.h"
#include "screens/SaveWindowsFixture.h"
#include "screens/tags/TagsController.h"
#include "screens/tags/TagsModel.h"
#include "screens/tags/TagsModelException.h"
#include "screens/tags/TagsView.h"
#include "ui/Button.h"
#include "ui/Textbox.h"
#include "screens/CountingCallback.h"

namespace
{
// Drives the tag window with simulated clicks and keys while scripted replies stand in for the
// save server. A test logs a user in, calls Open to give the shared save its tags and show a new
// controller's view, then scripts a reply with Answer before the input that sends the request. The
// outcome is read in three places that have to agree: the request lines, the rows of the view, and
// the tags in the save itself. The controller keeps a pointer to that save, so an edit made
// through the window shows in the fixture's copy.
class TagsTest : public SaveWindowsTest
{
protected:
    void TearDown() override
    {
        // The controller goes before the base fixture is torn down. In a test that never called
        // Open the pointer is still null, and deleting null does nothing.
        delete controller;
        SaveWindowsTest::TearDown();
    }

    TagsView *Open(std::list<std::string> tags)
    {
        // The tags are set before the controller is built, so the view can list them from the
        // start.
        save.SetTags(std::move(tags));
        controller = new TagsController(new CountingCallback(exits), &save);
        engine.ShowWindow(controller->GetView());
        return controller->GetView();
    }
    // The reply to the next request.
    void Answer(const std::string &body) { server.Script(FakeHttpServer::Ok(body)); }
    // Reduces the server's requests to their request lines, so a test can compare what was asked
    // and in what order. An empty result proves that nothing was sent.
    std::vector<std::string> Edits() const
    {
        std::vector<std::string> lines;
        for (const std::string &request : server.Requests())
            lines.push_back(savetest::RequestLine(request));
        return lines;
    }
    // Typing goes to the new-tag box once it has been clicked.
    void TypeTag(const std::string &text)
    {
        ClickOn(controller->GetView()->GetTagInput());
        TypeText(text);
    }
    // The listed tags with their rows, and the number of delete buttons.
    std::vector<std::pair<std::string, int>> Listed(int &deleteButtons) const
    {
        std::vector<std::pair<std::string, int>> listed;
        deleteButtons = 0;
        // The view hands out one mixed list of components. Casting sorts them: buttons are
        // counted, labels are kept with their Y inside the window, and anything else is passed
        // over.
        for (ui::Component *component : controller->GetView()->GetTagComponents())
        {
            if (dynamic_cast<ui::Button *>(component))
                deleteButtons++;
            else if (auto *label = dynamic_cast<ui::Label *>(component))
                listed.emplace_back(label->GetText(), label->Position.Y);
        }
        return listed;
    }
    // Relies on the delete button standing directly after its tag's label in the component list.
    // Returns null when no label has that text or when the next component is not a button, which
    // is the case for a user who may not delete.
    ui::Button *DeleteButtonOf(const std::string &tag) const
    {
        const auto &components = controller->GetView()->GetTagComponents();
        // Written as i + 1 < size, so that an empty list does not wrap below zero and components[i
        // + 1] stays in range.
        for (std::size_t i = 0; i + 1 < components.size(); i++)
            if (auto *label = dynamic_cast<ui::Label *>(components[i]); label && label->GetText() == tag)
                return dynamic_cast<ui::Button *>(components[i + 1]);
        return nullptr;
    }

    // The id 7 comes back as ID=7 in the expected requests, and the author "bob" decides who gets
    // delete buttons.
    SaveInfo save{7, 0, 0, 0, 0, 0, "bob", "Bridge", "", true, {}};
    // Open overwrites this pointer without deleting the old controller, so a test that opens twice
    // deletes the first one itself.
    TagsController *controller = nullptr;
    int exits = 0;
};
} // namespace

TEST_F(TagsTest, TheModelTakesTheServersListOrThrowsItsError)
{
    // Alice is not the author, yet the model sends her delete request below. Hiding the buttons is
    // the view's part, and the model leaves the refusal to the server.
    LogIn("alice");
    TagsModel model;
    model.AddTag("none"); // no save: nothing is asked
    EXPECT_TRUE(Edits().empty());

    save.SetTags({"water"});
    model.SetSave(&save);
    // The reply names "bridge", which was never added here, and is out of order. The save must
    // therefore take over the server's whole list and sort it, not just append "fire".
    Answer(R"({"Status": 1, "Tags": ["water", "fire", "bridge"]})");
    model.AddTag("fire");
    EXPECT_EQ(save.GetTags(), (std::list<std::string>{"bridge", "fire", "water"})) << "kept sorted";
    Answer(R"({"Status": 0, "Error": "Tag already present"})");
    try
    {
        model.RemoveTag("fire");
        // Reached only if RemoveTag returns normally. FAIL leaves the test at once, so the checks
        // below do not run on a wrong state.
        FAIL() << "no exception";
    }
    catch (const TagsModelException &exception)
    {
        EXPECT_EQ(exception.message, "Tag already present");
    }
    EXPECT_EQ(save.GetTags(), (std::list<std::string>{"bridge", "fire", "water"})) << "unchanged by a refusal";
    EXPECT_EQ(Edits(), (std::vector<std::string>{"GET /Browse/EditTag.json?Op=add&ID=7&Tag=fire&Key=skey",
                                                 "GET /Browse/EditTag.json?Op=delete&ID=7&Tag=fire&Key=skey"}));
}

TEST_F(TagsTest, LayoutForTheAuthor)
{
    LogIn("bob");
    TagsView *view = Open({"water", "fire"});
    EXPECT_EQ(view->Size, ui::Point(195, 250));
    // Centred: half of what the window leaves free on each axis.
    EXPECT_EQ(view->Position, ui::Point((WINDOWW - 195) / 2, (WINDOWH - 250) / 2));
    EXPECT_EQ(view->CancelButton, view->GetCloseButton());
    EXPECT_EQ(view->OkayButton, nullptr);
    EXPECT_EQ(view->GetCloseButton()->GetText(), "Close");
    // The button fills the bottom edge: 234 + 16 = 250, the window's height.
    EXPECT_EQ(view->GetCloseButton()->Position, ui::Point(0, 234));
    EXPECT_EQ(view->GetCloseButton()->Size, ui::Point(195, 16));
    ui::Textbox *input = view->GetTagInput();
    EXPECT_EQ(input->Position, ui::Point(8, 210));
    EXPECT_EQ(input->Size, ui::Point(135, 16));
    EXPECT_EQ(input->placeholder, "[new tag]");
    EXPECT_EQ(input->Appearance.Icon, 6);
    ui::Button *add = view->GetAddButton();
    EXPECT_EQ(add->GetText(), "Add");
    // The box ends at 8 + 135 = 143, a gap of 4 follows, and 147 + 40 = 187 leaves the same margin
    // of 8 on the right as on the left.
    EXPECT_EQ(add->Position, ui::Point(147, 210));
    EXPECT_EQ(add->Size, ui::Point(40, 16));
    EXPECT_EQ(add->Appearance.Icon, 18);
    EXPECT_TRUE(add->Enabled);

    int deleteButtons = 0;
    // The tags were given as water, fire but are listed in alphabetical order. Rows start at 35
    // and are 16 apart.
    EXPECT_EQ(Listed(deleteButtons), (std::vector<std::pair<std::string, int>>{{"fire", 35}, {"water", 51}}));
    EXPECT_EQ(deleteButtons, 2);
    ui::Button *remove = DeleteButtonOf("fire");
    ASSERT_NE(remove, nullptr);
    // The button sits 2 below the top of its row: 35 + 2 = 37.
    EXPECT_EQ(remove->Position, ui::Point(15, 37));
    EXPECT_EQ(remove->Size, ui::Point(11, 12));
    EXPECT_EQ(remove->Appearance.Icon, 17);
    EXPECT_EQ(remove->Appearance.BorderSideTop + remove->Appearance.BorderSideLeft +
                  remove->Appearance.BorderSideRight + remove->Appearance.BorderSideBottom,
              0);

    for (int i = 0; i < 20; i++)
        engine.Draw();
    const Pixel *frame = canvas->GetFrame();
    // The frame is stored row by row, WINDOWW pixels to a row. The mask drops the top byte, so
    // only the colour is compared with the white of the border.
    EXPECT_EQ(frame[view->Position.Y * WINDOWW + view->Position.X] & 0xFFFFFF, 0xFFFFFFu);
    // A margin of 20 on each side: 195 + 40 = 235 and 250 + 40 = 290.
    WritePng(FramePart(frame, view->Position.X - 20, view->Position.Y - 20, 235, 290), "tags.png");
}

TEST_F(TagsTest, WhoSeesDeleteButtons)
{
    struct Case
    {
        bool loggedIn;
        std::string name;
        int elevation;
        int deleteButtons;
        bool addEnabled;
    };
    // The save is bob's in every case, so alice gets buttons only through her elevation. Three
    // tags are opened, so the expected count is either 3 or 0, with no partial list.
    const Case cases[] = {
        {true, "bob", User::ElevationNone, 3, true},        // the author
        {true, "alice", User::ElevationNone, 0, true},      // another user
        {true, "alice", User::ElevationModerator, 3, true}, // moderators and administrators
        {true, "alice", User::ElevationAdmin, 3, true},
        {false, "", User::ElevationNone, 0, false},         // nobody
    };
    for (const Case &c : cases)
    {
        if (c.loggedIn)
            LogIn(c.name, c.elevation);
        else
            Client::Instance().SetAuthUser(User());
        TagsView *view = Open({"a1a1", "b2b2", "c3c3"});
        int deleteButtons = 0;
        EXPECT_EQ(Listed(deleteButtons).size(), 3u);
        EXPECT_EQ(deleteButtons, c.deleteButtons) << c.name << " " << c.elevation;
        EXPECT_EQ(view->GetAddButton()->Enabled, c.addEnabled) << c.name;
        delete controller;
        // Cleared so that TearDown does not delete the same controller again if the test ends
        // before the next Open.
        controller = nullptr;
    }
    // An author's name does not count for nobody: a save without one shows none either.
    Client::Instance().SetAuthUser(User());
    save.SetUserName("");
    Open({"d4d4"});
    int deleteButtons = 0;
    Listed(deleteButtons);
    EXPECT_EQ(deleteButtons, 0);
}

TEST_F(TagsTest, AShortTagIsRefusedHereAndKeepsItsText)
{
    LogIn("alice");
    TagsView *view = Open({});
    TypeTag("abc");
    // The first Enter submits the box and raises the error; the second one, further down,
    // dismisses the error.
    Key(13);
    EXPECT_EQ(DialogueTitle(), "Tag not long enough");
    EXPECT_EQ(DialogueMessage(), "Must be at least 4 letters");
    Key(13);
    EXPECT_EQ(Current(), view);
    EXPECT_EQ(view->GetTagInput()->GetText(), "abc");
    // The length is checked before any request, so a tag of three letters never reaches the
    // server.
    EXPECT_TRUE(Edits().empty());
}

TEST_F(TagsTest, AFourLetterTagIsSentAndTheListRebuilt)
{
    LogIn("alice");
    TagsView *view = Open({"water"});
    Answer(R"({"Status": 1, "Tags": ["water", "fire"]})");
    TypeTag("fire");
    Key(271); // keypad Enter
    EXPECT_EQ(Edits(), std::vector<std::string>{"GET /Browse/EditTag.json?Op=add&ID=7&Tag=fire&Key=skey"});
    EXPECT_EQ(Current(), view);
    // The box is emptied after a successful add, ready for the next tag.
    EXPECT_EQ(view->GetTagInput()->GetText(), "");
    int deleteButtons = 0;
    EXPECT_EQ(Listed(deleteButtons), (std::vector<std::pair<std::string, int>>{{"fire", 35}, {"water", 51}}));
    EXPECT_EQ(save.GetTags(), (std::list<std::string>{"fire", "water"}));

    // The button does the same.
    Answer(R"({"Status": 1, "Tags": ["water", "fire", "lava"]})");
    view->GetTagInput()->SetText("lava");
    ClickOn(view->GetAddButton());
    EXPECT_EQ(Edits().size(), 2u);
    EXPECT_EQ(Listed(deleteButtons).size(), 3u);
}

TEST_F(TagsTest, AServerRefusalIsShownAndEmptiesTheBox)
{
    LogIn("alice");
    TagsView *view = Open({"water"});
    Answer(R"({"Status": 0, "Error": "You cannot add more tags"})");
    TypeTag("fire");
    ClickOn(view->GetAddButton());
    EXPECT_EQ(DialogueTitle(), "Could not add tag");
    EXPECT_EQ(DialogueMessage(), "You cannot add more tags");
    Key(13);
    EXPECT_EQ(Current(), view);
    // A refusal by the server empties the box, unlike the length error, which leaves the text to
    // be completed.
    EXPECT_EQ(view->GetTagInput()->GetText(), "");
    int deleteButtons = 0;
    EXPECT_EQ(Listed(deleteButtons).size(), 1u);
    EXPECT_EQ(save.GetTags(), std::list<std::string>{"water"});
}

TEST_F(TagsTest, ADeleteButtonRemovesItsTag)
{
    LogIn("bob");
    Open({"fire", "lava", "water"});
    Answer(R"({"Status": 1, "Tags": ["water", "fire"]})");
    ClickOn(DeleteButtonOf("lava")); // the button goes with the list it rebuilds
    EXPECT_EQ(Edits(), std::vector<std::string>{"GET /Browse/EditTag.json?Op=delete&ID=7&Tag=lava&Key=skey"});
    int deleteButtons = 0;
    EXPECT_EQ(Listed(deleteButtons), (std::vector<std::pair<std::string, int>>{{"fire", 35}, {"water", 51}}));
    EXPECT_EQ(deleteButtons, 2);

    Answer(R"({"Status": 0, "Error": "Not your save"})");
    // The button is looked up again, because the successful removal rebuilt the list and the
    // earlier buttons are gone.
    ClickOn(DeleteButtonOf("fire"));
    EXPECT_EQ(DialogueTitle(), "Could not remove tag");
    EXPECT_EQ(DialogueMessage(), "Not your save");
    Key(13);
    EXPECT_EQ(Listed(deleteButtons).size(), 2u);
}

TEST_F(TagsTest, TwentyTagsRunPastTheBottomEdge)
{
    LogIn("bob");
    std::list<std::string> tags;
    for (int i = 0; i < 20; i++)
        tags.push_back("tag" + std::string(1, char('a' + i)));
    Open(tags);
    int deleteButtons = 0;
    const auto listed = Listed(deleteButtons);
    // Stops here on a wrong count, since front and back must not be called on an empty vector.
    ASSERT_EQ(listed.size(), 20u);
    EXPECT_EQ(listed.front(), (std::pair<std::string, int>("taga", 35)));
    // The twentieth row is at 35 + 19 * 16 = 339, below the window's height of 250. The list
    // neither scrolls nor wraps.
    EXPECT_EQ(listed.back(), (std::pair<std::string, int>("tagt", 339)));
    EXPECT_EQ(deleteButtons, 20);
}

TEST_F(TagsTest, CloseAndEscapeExitThroughTheController)
{
    LogIn("alice");
    TagsView *view = Open({});
    Click(view->Position.X - 10, view->Position.Y - 10); // outside: nothing
    EXPECT_EQ(Current(), view);
    Key(27);
    EXPECT_EQ(Current(), &scene);
    // The controller outlives its window: it is still read here after Escape has closed the view,
    // and the test deletes it below.
    EXPECT_TRUE(controller->HasExited);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(controller->GetSave(), &save);

    delete controller;
    // The counter is reset so that the Close button is shown to cause exactly one exit of its own.
    exits = 0;
    view = Open({});
    ClickOn(view->GetCloseButton());
    EXPECT_TRUE(controller->HasExited);
    EXPECT_EQ(exits, 1);
}
