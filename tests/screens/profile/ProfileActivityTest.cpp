// The profile window against the fake save server, reached through the proxy setting: another
// user's read-only profile and one's own editable one, the "Not Provided" rules, the number
// formats, "Save" sending once and closing on success, "Edit Avatar" opening the avatar page
// (the desktop tool replaced by a logging script first on PATH), the biography's growth, the
// window closing on Escape, and a picture of the window.
// Test labels: threads
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "TempFolder.h"
#include "client/Client.h"
#include "client/FakeHttpServer.h"
#include "client/OnlineAddresses.h"
#include "client/RequestBroker.h"
#include "client/SaveServerFixture.h"
#include "client/http/HttpClient.h"
#include "graphics/ImageBuffer.h"
#include "graphics/PackedImage.h"
#include "graphics/PictureFiles.h"
#include "screens/profile/ProfileActivity.h"
#include "screens/profile/WatchedProfile.h"
#include "ui/AvatarButton.h"
#include "ui/Button.h"
#include "ui/DeliveryWaits.h"
#include "ui/Label.h"
#include "ui/ScrollPanel.h"
#include "ui/Textbox.h"
#include "ui/ToolkitFixture.h"

namespace
{
using namespace std::chrono_literals;

// Builds the reply the server gives for one user. The values are pasted into the JSON as they are,
// so they must not contain quotes or backslashes. The counts are fixed: the tests rely on 12
// saves, an average of 3 and a highest score of 40.
std::string Profile(const std::string &name, int age, const std::string &location, const std::string &website,
                    const std::string &biography)
{
    return R"({"User": {"ID": 9, "Age": )" + std::to_string(age) + R"(, "Username": ")" + name +
           R"(", "Biography": ")" + biography + R"(", "Location": ")" + location + R"(", "Website": ")" + website +
           R"(", "Saves": {"Count": 12, "AverageScore": 3, "HighestScore": 40},)"
           R"( "Forum": {"Topics": 1, "Replies": 2, "Reputation": 3}}})";
}

// Runs the profile window over a plain base window, with the client signed in as "alice" and its
// requests led to the fake server. The window deletes itself when it closes, so the profile
// pointer may dangle; watch tells whether the window still exists and has to be asked before the
// pointer is followed.
class ProfileActivityTest : public ToolkitTest
{
protected:
    void SetUp() override
    {
        ToolkitTest::SetUp();
        // From here on the client's requests reach the fake server, whatever host they name. The
        // server picks the answer by host and path.
        Client::Instance().SetProxy(server.Address());
        Client::Instance().SetAuthUser(User(5, "alice", "sid", "skey"));
        // No avatars unless a test serves one: refused at once, so that none hangs in flight.
        for (const char *name : {"alice", "Alice", "bob", "carol"})
            server.Route(StaticServerHost, "/avatars/" + std::string(name) + ".sbi",
                         FakeHttpServer::Whole("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n"));
        // Something has to lie under the profile, so that the tests can see it become the current
        // window again after a close.
        base = new ui::Window({0, 0}, {WINDOWW, WINDOWH});
        engine.ShowWindow(base);
    }
    void TearDown() override
    {
        // A window that closed itself is already deleted and must not be deleted again. One still
        // open is taken off the engine first, so that the engine keeps no pointer to freed memory.
        if (profile && !watch.Deleted())
        {
            if (engine.CurrentWindow == profile)
                engine.CloseWindow();
            delete profile;
        }
        // The avatar fetches may still be in flight: nothing is left when the process ends.
        broker.DeliverCompleted();
        broker.Shutdown();
        // The base window goes after the profile that lay over it.
        delete base;
        // The client is a single object that outlives the test, so the signed-in user is cleared
        // for the next one.
        Client::Instance().SetAuthUser(User());
        HttpInit(nullptr);
        ToolkitTest::TearDown();
    }

    // The name goes into the query unescaped and is matched with its case: "alice" and "Alice" are
    // two routes.
    void Serve(const std::string &name, const std::string &body)
    {
        server.Route(SaveServerHost, "/User.json?Name=" + name, FakeHttpServer::Ok(body));
    }
    // Opens the profile and waits for it to load.
    void Open(const std::string &name)
    {
        // The window shows itself when it is made, so no ShowWindow is needed. A former profile
        // has to be gone by now, because its pointer is overwritten.
        profile = watch.Watch(new ProfileActivity(name));
        // A failure returns from Open only, and the test goes on with a profile that is still
        // loading.
        ASSERT_TRUE(DeliverUntil([&] { return !profile->loading; }));
    }
    // The component of the panel at that position.
    ui::Component *At(ui::Point position) const
    {
        // Positions count from the panel and must match exactly. The first match wins, and a spot
        // without a component gives null, which tests also use to show that something is absent.
        for (ui::Component *child : profile->scrollPanel->Children)
            if (child->Position == position)
                return child;
        return nullptr;
    }
    std::string TextAt(ui::Point position) const
    {
        auto *label = dynamic_cast<ui::Label *>(At(position));
        return label ? label->GetText() : "<none>";
    }
    ui::Point ScreenOf(const ui::Component *component) const { return component->ScreenPosition(); }
    void ClickOn(const ui::Component *component)
    {
        // The middle of the component, which must not be null: At may return null, so a test
        // passes its result on only where the component is expected.
        const ui::Point at = ScreenOf(component) + ui::Point(component->Size.X / 2, component->Size.Y / 2);
        engine.ForwardMouseMove(at.X, at.Y);
        engine.ForwardMouseDown(at.X, at.Y, 1);
        engine.ForwardMouseUp(at.X, at.Y, 1);
    }
    // Relies on "Close" being the first component the window adds; the cast does not check it.
    ui::Button *CloseButton() const { return static_cast<ui::Button *>(profile->Components[0]); }

    RequestBroker &broker = RequestBroker::Instance();
    FakeHttpServer server;
    ui::Window *base = nullptr;
    ProfileActivity *profile = nullptr;
    WatchedProfile watch;
};
} // namespace

TEST_F(ProfileActivityTest, AnotherUsersEmptyFieldsShowNotProvidedInGrey)
{
    Serve("bob", Profile("bob", 0, "", "", ""));
    Open("bob");
    // Nothing in the test shows the window, so this proves that its constructor did.
    EXPECT_EQ(engine.CurrentWindow, profile);
    EXPECT_EQ(profile->Position, ui::Point((WINDOWW - 236) / 2, (WINDOWH - 300) / 2));
    EXPECT_EQ(profile->Size, ui::Point(236, 300));
    EXPECT_FALSE(profile->editable);
    // There is no save button on another user's profile, so "Close" takes the full width of 236.
    EXPECT_EQ(profile->Components.size(), 2u); // "Close" and the panel
    EXPECT_EQ(CloseButton()->GetText(), "Close");
    EXPECT_EQ(CloseButton()->Size, ui::Point(236, 15));
    EXPECT_EQ(profile->saveButton, nullptr);

    // "\b" followed by a letter is a colour code inside the text, here for grey.
    const std::string notProvided = "\bgNot Provided";
    EXPECT_EQ(TextAt({4, 5}), "bob");
    // Values stand to the right of their captions on the same row: the age caption is at (4, 28)
    // and its value at (26, 28).
    EXPECT_EQ(TextAt({26, 28}), notProvided);  // age 0
    EXPECT_EQ(TextAt({49, 45}), notProvided);  // location
    EXPECT_EQ(TextAt({46, 64}), notProvided);  // website
    EXPECT_EQ(TextAt({4, 160}), notProvided);  // biography
    EXPECT_EQ(TextAt({42, 96}), "12");
    EXPECT_EQ(TextAt({82, 111}), "3");
    EXPECT_EQ(TextAt({81, 126}), "40");
    // On a read-only profile both fields are plain labels, so there is nothing to type into.
    for (ui::Component *widget : {profile->location, profile->bio})
        EXPECT_EQ(dynamic_cast<ui::Textbox *>(widget), nullptr);
    EXPECT_NE(dynamic_cast<ui::AvatarButton *>(At({236 - 48, 5})), nullptr);
    EXPECT_EQ(At({236 - 131, 5}), nullptr); // no "Edit Avatar"

    // Captions are grey, values in the default colour.
    for (ui::Point caption : {ui::Point(4, 28), ui::Point(4, 45), ui::Point(4, 64), ui::Point(4, 81),
                              ui::Point(12, 96), ui::Point(12, 111), ui::Point(12, 126), ui::Point(4, 143)})
        EXPECT_EQ(static_cast<ui::Label *>(At(caption))->TextColour, ui::Colour(180, 180, 180, 255));
    EXPECT_EQ(static_cast<ui::Label *>(At({42, 96}))->TextColour, ui::Colour(255, 255, 255, 255));
    EXPECT_EQ(TextAt({4, 143}), "Biography:");
    // The area inside the panel ends 10 below the biography, which starts at 160: a biography 20
    // high gives 190.
    EXPECT_EQ(profile->scrollPanel->InnerSize, ui::Point(236, 160 + profile->bio->Size.Y + 10));
}

TEST_F(ProfileActivityTest, OnesOwnProfileHasEditableLocationAndBiography)
{
    Serve("alice", Profile("alice", 31, "", "", ""));
    Open("alice");
    ASSERT_TRUE(profile->editable);
    // "Close" covers the columns 0 to 118 and "Save" 118 to 235, so the two share one column and
    // fill the width of 236.
    EXPECT_EQ(CloseButton()->Size, ui::Point(119, 15));
    ASSERT_NE(profile->saveButton, nullptr);
    EXPECT_EQ(profile->saveButton->Position, ui::Point(118, 285));
    EXPECT_EQ(profile->saveButton->Size, ui::Point(118, 15));

    auto *location = dynamic_cast<ui::Textbox *>(profile->location);
    auto *bio = dynamic_cast<ui::Textbox *>(profile->bio);
    ASSERT_NE(location, nullptr);
    ASSERT_NE(bio, nullptr);
    EXPECT_EQ(location->Position, ui::Point(53, 45));
    // The box is 175 wide and ends at 228, which leaves 8 free at the right.
    EXPECT_EQ(location->Size, ui::Point(236 - 61, 17));
    // An editable field stays empty rather than showing "Not Provided", which would otherwise be
    // text the user has to delete or might save.
    EXPECT_EQ(location->GetText(), "");
    EXPECT_EQ(bio->Position, ui::Point(4, 160));
    EXPECT_EQ(bio->GetText(), "");
    EXPECT_EQ(bio->GetInputType(), ui::Textbox::PrintableMultiline);
    EXPECT_EQ(bio->GetLimit(), 20000);
    EXPECT_EQ(TextAt({26, 28}), "31");
    // The website is a label even on one's own profile, so it keeps the "Not Provided" text.
    EXPECT_EQ(TextAt({46, 64}), "\bgNot Provided");
    auto *editAvatar = dynamic_cast<ui::Button *>(At({236 - 131, 5}));
    ASSERT_NE(editAvatar, nullptr);
    EXPECT_EQ(editAvatar->GetText(), "Edit Avatar");

    // A name that differs only in case is another user's.
    ClickOn(CloseButton());
    // The window is deleted within the click, so the old pointer is dead until Open sets a new
    // one.
    EXPECT_TRUE(watch.Deleted());
    Serve("Alice", Profile("Alice", 31, "", "", ""));
    Open("Alice");
    EXPECT_FALSE(profile->editable);
}

TEST_F(ProfileActivityTest, TheAverageScoreInTheDefaultStreamFormat)
{
    Serve("carol", Profile("carol", 20, "Porto", "https://example.org", "Hello"));
    Open("carol");
    EXPECT_EQ(TextAt({49, 45}), "Porto");
    EXPECT_EQ(TextAt({46, 64}), "https://example.org");
    EXPECT_EQ(TextAt({4, 160}), "Hello");
    // The default format drops trailing zeros: 2.0 becomes "2", where std::to_string would give
    // "2.000000".
    for (auto [score, text] : {std::pair{3.5f, "3.5"}, std::pair{2.0f, "2"}, std::pair{0.125f, "0.125"}})
    {
        // Changes the score in a copy of the loaded data and sets it on the open window. As At
        // returns the first component at a position, an old label left behind there would be found
        // and fail the check.
        UserInfo info = profile->info;
        info.AverageScore = score;
        profile->setUserInfo(info);
        EXPECT_EQ(TextAt({82, 111}), text);
    }
}

TEST_F(ProfileActivityTest, SavePressedTwiceSendsOneRequestAndSuccessCloses)
{
    Serve("alice", Profile("alice", 31, "Lisbon", "", "Old"));
    // The pause of 200 ms keeps the first request in flight while the second and third attempts
    // are made. The content length is that of the body {"Status": 1}, 13 characters.
    server.Route(SaveServerHost, "/Profile.json",
                 {FakeHttpServer::Pause(200), FakeHttpServer::Send("HTTP/1.1 200 OK\r\nContent-Length: 13\r\n\r\n"
                                                                   "{\"Status\": 1}"),
                  FakeHttpServer::Close()});
    Open("alice");
    static_cast<ui::Textbox *>(profile->location)->SetText("Porto");
    static_cast<ui::Textbox *>(profile->bio)->SetText("New words");
    ClickOn(profile->saveButton);
    // These change within the click, before an answer has come.
    EXPECT_TRUE(profile->saving);
    EXPECT_FALSE(profile->saveButton->Enabled);
    EXPECT_EQ(profile->saveButton->GetText(), "Saving...");
    // Calls the method directly, past the disabled button, so the refusal has to come from the
    // saving state itself. The click after it tests the button.
    profile->Save(profile->saveButton);
    ClickOn(profile->saveButton);
    // The window deletes itself on success, so its deletion is the sign that the save went
    // through.
    ASSERT_TRUE(DeliverUntil([&] { return watch.Deleted(); }));
    EXPECT_EQ(engine.CurrentWindow, base);
    // The pointer is dead now and is cleared so that nothing follows it.
    profile = nullptr;

    const auto posts = server.RequestsFor("/Profile.json");
    ASSERT_EQ(posts.size(), 1u);
    const savetest::Fields fields = savetest::FormFields(posts[0]);
    // Only the two editable fields are sent; the website and the name are not among them.
    EXPECT_EQ(fields, (savetest::Fields{{"Biography", "New words"}, {"Location", "Porto"}}));
}

TEST_F(ProfileActivityTest, SaveIsRefusedWhileLoading)
{
    // The pause keeps the profile loading while "Save" is pressed, and the 404 then makes the load
    // fail.
    server.Route(SaveServerHost, "/User.json?Name=alice",
                 {FakeHttpServer::Pause(300), FakeHttpServer::Send("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n"),
                  FakeHttpServer::Close()});
    // Made directly and not through Open, which would wait until the loading is over.
    profile = watch.Watch(new ProfileActivity("alice"));
    ASSERT_NE(profile->saveButton, nullptr);
    ClickOn(profile->saveButton);
    // The press must leave no trace: sending now would save fields that have not been filled from
    // the server yet.
    EXPECT_FALSE(profile->saving);
    EXPECT_TRUE(profile->saveButton->Enabled);
    EXPECT_EQ(profile->saveButton->GetText(), "Save");
    // The refused request fails the load; the error waits for the next tick.
    ASSERT_TRUE(DeliverUntil([&] { return profile->errorPending.load(); }));
    EXPECT_EQ(profile->errorText, "Could not load user info: " + Client::Instance().GetLastError());
    // Clearing the flag keeps a later tick from showing the error.
    profile->errorPending = false;
    EXPECT_TRUE(server.RequestsFor("/Profile.json").empty());
}

TEST_F(ProfileActivityTest, EditAvatarOpensTheAvatarPage)
{
    TempFolder folder;
    const std::string opened = folder / "opened.log";
    const std::string tool = folder / "xdg-open";
    // The script appends each argument on its own line, so the log holds the address and would
    // show a second call.
    TempFolder::Write(tool, "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + opened + "'\n");
    // Only an executable file is picked up from PATH.
    ASSERT_EQ(chmod(tool.c_str(), 0755), 0);
    const char *path = std::getenv("PATH");
    // A null from getenv cannot be made into a string. The copy is needed because setenv may
    // invalidate the pointer.
    const std::string savedPath = path ? path : "";
    setenv("PATH", (folder.path.string() + ":" + savedPath).c_str(), 1);

    Serve("alice", Profile("alice", 31, "", "", ""));
    Open("alice");
    ClickOn(At({236 - 131, 5}));
    // PATH is shared by the whole process, so it is restored as soon as the click has been
    // handled.
    setenv("PATH", savedPath.c_str(), 1);
    EXPECT_EQ(TempFolder::Read(opened), SaveServerWebAddress + "/Profile/Avatar.html\n");
}

TEST_F(ProfileActivityTest, TheBiographyGrowsTheAreaAndAViewAtTheBottomFollows)
{
    Serve("alice", Profile("alice", 31, "", "", ""));
    Open("alice");
    ui::ScrollPanel *panel = profile->scrollPanel;
    auto *bio = static_cast<ui::Textbox *>(profile->bio);
    // Typed keys go to the component in focus, so without this the biography would not change.
    profile->FocusComponent(bio);
    // Return has the key code 13 but is passed on with the character 10, the line break; for the
    // other characters the code and the character are the same.
    auto type = [&](char c) {
        engine.ForwardKeyPress(c == '\n' ? 13 : c, std::uint16_t(c), false, false, false);
        engine.ForwardKeyRelease(c == '\n' ? 13 : c, std::uint16_t(c), false, false, false);
    };
    // Twenty lines: the area grows past the panel, the view stays at the top.
    for (int line = 0; line < 20; line++)
    {
        type('x');
        type('\n');
    }
    // Read before a tick, so the area must already grow while the keys are handled.
    const int grown = panel->InnerSize.Y;
    EXPECT_EQ(grown, 160 + bio->Size.Y + 10);
    EXPECT_GT(grown, panel->Size.Y);
    engine.Tick();
    EXPECT_EQ(panel->ViewOffset.Y, 0);

    // Scrolled to the bottom, the view follows the text as it grows.
    panel->SetScrollPosition(grown - panel->Size.Y);
    engine.Tick();
    ASSERT_EQ(panel->ViewOffset.Y, panel->Size.Y - grown);
    type('y');
    type('\n');
    EXPECT_GT(panel->InnerSize.Y, grown);
    engine.Tick();
    // The same bottom formula, now with the larger area: the view has moved by just as much as the
    // text grew.
    EXPECT_EQ(panel->ViewOffset.Y, panel->Size.Y - panel->InnerSize.Y);

    // Not at the bottom: the view stays.
    panel->SetScrollPosition(10);
    engine.Tick();
    type('z');
    type('\n');
    engine.Tick();
    EXPECT_EQ(panel->ViewOffset.Y, -10);
}

TEST_F(ProfileActivityTest, EscapeAndAPressOutsideClose)
{
    Serve("bob", Profile("bob", 0, "", "", ""));
    Open("bob");
    engine.ForwardKeyPress(27, 27, false, false, false);
    // The deletion is checked straight after the key, with no tick in between.
    EXPECT_TRUE(watch.Deleted());
    EXPECT_EQ(engine.CurrentWindow, base);

    Open("bob");
    // The window is centred, so (5, 5) lies outside it. The route from above still answers for the
    // second Open.
    engine.ForwardMouseMove(5, 5);
    engine.ForwardMouseDown(5, 5, 1);
    engine.ForwardMouseUp(5, 5, 1);
    EXPECT_TRUE(watch.Deleted());
    EXPECT_EQ(engine.CurrentWindow, base);
}

TEST_F(ProfileActivityTest, APictureOfTheWindow)
{
    Serve("alice", Profile("alice", 31, "Lisbon", "https://example.org/alice",
                           "Builds volcanoes and water clocks. Likes slow reactions and tidy saves."));
    ImageBuffer avatar(40, 40);
    // A gradient in red and blue. Red runs from 40 to 235 and blue from 60 to 216, so no pixel is
    // black and the wait below can tell the avatar from an empty spot.
    for (int y = 0; y < 40; y++)
        for (int x = 0; x < 40; x++)
            avatar.Buffer[y * 40 + x] = PixRGB(40 + 5 * x, 90, 60 + 4 * y);
    const std::vector<unsigned char> packed = PackImageBuffer(avatar);
    server.Route(StaticServerHost, "/avatars/alice.sbi", FakeHttpServer::Ok(std::string(packed.begin(), packed.end())));
    Open("alice");
    // The pointer is taken once and read after each draw, which relies on the canvas keeping its
    // buffer in place.
    const Pixel *frame = canvas->GetFrame();
    const ui::Point avatarAt = At({236 - 48, 5})->ScreenPosition();
    // The avatar arrives on its own request after the profile, so each try ticks, draws and then
    // looks at the avatar's middle, 20 in from its corner. The mask leaves out the top byte, which
    // holds no colour.
    ASSERT_TRUE(DeliverUntil([&] {
        engine.Tick();
        engine.Draw();
        return (frame[(avatarAt.Y + 20) * WINDOWW + avatarAt.X + 20] & 0xFFFFFF) != 0;
    }));
    // The window's corner pixel belongs to its white border.
    EXPECT_EQ(frame[profile->Position.Y * WINDOWW + profile->Position.X] & 0xFFFFFF, 0xFFFFFFu);
    // A margin of 10 on each side: 236 + 20 by 300 + 20.
    WritePng(FramePart(frame, profile->Position.X - 10, profile->Position.Y - 10, 256, 320), "profile.png");
}
