// The login screen against the fake save server, reached through the proxy setting: the
// e-mail refusal, success handing the user to the Client, failures with the server's text
// and the window's growth, "Sign Out", Escape, Tab and the drawn window.
// Test labels: threads
#include <gtest/gtest.h>

#include <string>

#include "client/Client.h"
#include "client/FakeHttpServer.h"
#include "client/OnlineAddresses.h"
#include "client/http/HttpClient.h"
#include "graphics/PictureFiles.h"
#include "screens/ControllerCallback.h"
#include "screens/login/LoginController.h"
#include "screens/login/LoginModel.h"
#include "screens/login/LoginView.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Textbox.h"
#include "ui/ToolkitFixture.h"
#include "screens/CountingCallback.h"

namespace
{
// Each test starts with the login window on screen and "olduser" signed in. That name is the
// marker for an untouched Client: a success replaces it with "alice", "Sign Out" with the empty
// user, and a refusal or a plain close must leave it standing.
class LoginTest : public ToolkitTest
{
protected:
    void SetUp() override
    {
        ToolkitTest::SetUp();
        Client::Instance().SetProxy(server.Address());
        // Set before the controller is built, because the window is expected to open with this
        // name in its username box.
        Client::Instance().SetAuthUser(User(3, "olduser", "oldsid", "oldkey"));
        controller = new LoginController(new CountingCallback(exits));
        view = controller->GetView();
        engine.ShowWindow(view);
    }
    void TearDown() override
    {
        delete controller;
        Client::Instance().SetAuthUser(User());
        HttpInit(nullptr);
        ToolkitTest::TearDown();
    }

    void Answer(const std::string &body) { server.Route(SaveServerHost, "/Login.json", FakeHttpServer::Ok(body)); }
    void SignIn(const std::string &name, const std::string &password)
    {
        view->usernameField->SetText(name);
        view->passwordField->SetText(password);
        engine.ForwardKeyPress(13, 0, false, false, false); // the okay button
    }
    // Runs enough frames for the window to reach its target height. The gap shrinks by a fifth, at
    // least one pixel, each frame, so a gap of 100 goes 80, 64, 52 and so on, and is closed after
    // 21 frames.
    void Settle()
    {
        for (int i = 0; i < 60; i++)
            engine.Tick();
    }
    bool Showing() const { return engine.CurrentWindow == view; }

    FakeHttpServer server;
    int exits = 0;
    LoginController *controller = nullptr;
    LoginView *view = nullptr;
};
} // namespace

TEST_F(LoginTest, StartsWithTheCurrentUserNameAndTheFixedLayout)
{
    EXPECT_EQ(view->usernameField->GetText(), "olduser");
    EXPECT_TRUE(view->IsFocused(view->usernameField));
    EXPECT_TRUE(view->passwordField->GetMasked());
    EXPECT_FALSE(view->infoLabel->Visible);
    EXPECT_EQ(view->Size, ui::Point(200, 87));
    EXPECT_EQ(view->OkayButton, view->loginButton);
    // The toolkit's CancelButton is left empty although the view has a cancelButton of its own.
    // Escape therefore closes the window without pressing "Sign Out".
    EXPECT_EQ(view->CancelButton, nullptr);
    // Both buttons start 17 pixels above the bottom edge (87 - 17 = 70), the same distance that is
    // checked again once the window has grown.
    EXPECT_EQ(view->loginButton->Position, ui::Point(100, 70));
    EXPECT_EQ(view->cancelButton->Position, ui::Point(0, 70));
}

TEST_F(LoginTest, AnEmailAddressMakesNoRequestAndShowsTheHint)
{
    SignIn("someone@example.org", "secret");
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_EQ(view->infoLabel->GetText(),
              "Use your Siltbox account to log in, not your email. If you don't have a Siltbox account, you can "
              "create one at https://" +
                  SaveServerHost + "/Register.html");
    EXPECT_TRUE(view->infoLabel->Visible);
    EXPECT_GT(view->infoLabel->Size.Y, 16);
    // The target follows the label's fitted height plus 2 pixels: a label 27 high gives 87 + 27 +
    // 2 = 116.
    EXPECT_EQ(view->targetSize.Y, 87 + view->infoLabel->Size.Y + 2);
    EXPECT_TRUE(Showing());

    // The window grows a fifth of the way each frame, at least a pixel, buttons at the bottom.
    const int target = view->targetSize.Y;
    engine.Tick();
    // Integer division: with a target of 116 the first frame adds 29 / 5 = 5, giving 92.
    EXPECT_EQ(view->Size.Y, 87 + (target - 87) / 5);
    Settle();
    EXPECT_EQ(view->Size, ui::Point(200, target));
    EXPECT_EQ(view->loginButton->Position.Y, target - 17);
    EXPECT_EQ(view->cancelButton->Position.Y, target - 17);
    EXPECT_EQ(Client::Instance().GetAuthUser().Username, "olduser");
}

TEST_F(LoginTest, SuccessClosesTheWindowAndHandsTheUserToTheClient)
{
    Answer(R"({"Status": 1, "UserID": 5, "SessionID": "sid", "SessionKey": "skey"})");
    SignIn("alice", "secret");
    // Nothing is ticked or waited for after SignIn, so the request and its handling must be
    // finished when the key press returns.
    EXPECT_EQ(server.RequestsFor("/Login.json").size(), 1u);
    EXPECT_EQ(controller->GetModel()->GetStatusText(), "Logged in");
    EXPECT_FALSE(Showing());
    EXPECT_TRUE(controller->HasExited);
    EXPECT_EQ(exits, 1);
    const User user = Client::Instance().GetAuthUser();
    EXPECT_EQ(user.UserID, 5);
    EXPECT_EQ(user.Username, "alice");
    EXPECT_EQ(user.SessionID, "sid");
}

TEST_F(LoginTest, FailuresShowTheServersTextAndTheHeightIsResetBeforeGrowing)
{
    Answer(R"({"Status": 0, "Error": "Wrong password"})");
    SignIn("alice", "bad");
    EXPECT_EQ(view->infoLabel->GetText(), "Wrong password");
    const int target = view->targetSize.Y;
    EXPECT_EQ(target, 87 + view->infoLabel->Size.Y + 2);
    Settle();

    SignIn("alice", "worse");
    EXPECT_EQ(server.RequestsFor("/Login.json").size(), 2u);
    // The target is computed from 87 again and not from the grown window. With a label 15 high it
    // stays 104 on the second failure; adding to the old height would give 121.
    EXPECT_EQ(view->targetSize.Y, target);
    EXPECT_TRUE(Showing());
    EXPECT_FALSE(controller->HasExited);
    // A refusal keeps both boxes as typed, so the user can correct them and try again.
    EXPECT_EQ(view->usernameField->GetText(), "alice");
    EXPECT_EQ(view->passwordField->GetText(), "worse");
    EXPECT_EQ(Client::Instance().GetAuthUser().Username, "olduser");

    engine.Draw();
    const Pixel *frame = canvas->GetFrame();
    // The mask drops the top byte, so only the colour of the window's top left corner is compared.
    EXPECT_EQ(frame[view->Position.Y * WINDOWW + view->Position.X] & 0xFFFFFF, 0xFFFFFFu);
    WritePng(FramePart(frame, view->Position.X - 20, view->Position.Y - 20, 240, view->Size.Y + 40), "login.png");
}

TEST_F(LoginTest, SignOutHandsTheEmptyUserToTheClient)
{
    const ui::Point at = view->Position + view->cancelButton->Position + ui::Point(10, 5);
    engine.ForwardMouseMove(at.X, at.Y);
    engine.ForwardMouseDown(at.X, at.Y, 1);
    engine.ForwardMouseUp(at.X, at.Y, 1);
    EXPECT_TRUE(controller->HasExited);
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(Showing());
    EXPECT_EQ(Client::Instance().GetAuthUser().UserID, 0);
    EXPECT_EQ(Client::Instance().GetAuthUser().Username, "");
}

TEST_F(LoginTest, EscapeAndAPressOutsideOnlyClose)
{
    engine.ForwardKeyPress(27, 0, false, false, false);
    EXPECT_FALSE(Showing());
    // Escape only took the window off the screen. The controller still owns the view, so the same
    // view can be shown again for the second way of closing.
    engine.ShowWindow(view);
    engine.ForwardMouseDown(2, 2, 1);
    engine.ForwardMouseUp(2, 2, 1);
    EXPECT_FALSE(Showing());
    EXPECT_FALSE(controller->HasExited);
    // Closing like this is not an exit: the callback must not run and HasExited stays false,
    // unlike after a login or "Sign Out".
    EXPECT_EQ(exits, 0);
    EXPECT_EQ(Client::Instance().GetAuthUser().Username, "olduser");
}

TEST_F(LoginTest, TabAlternatesTheBoxes)
{
    // The username box has the focus at the start, so the first Tab goes to the password box. The
    // third press shows that the cycle goes on after coming round.
    for (ui::Textbox *expected : {view->passwordField, view->usernameField, view->passwordField})
    {
        engine.ForwardKeyPress(9, '\t', false, false, false);
        EXPECT_TRUE(view->IsFocused(expected));
    }
    // Each key press also carried the tab character, which must move the focus without being typed
    // into either box.
    EXPECT_EQ(view->usernameField->GetText(), "olduser");
    EXPECT_EQ(view->passwordField->GetText(), "");
}
