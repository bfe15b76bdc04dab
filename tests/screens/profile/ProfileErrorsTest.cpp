// The profile window's failures against the fake save server: a failed load or save is
// shown on the next tick in the blocking "Error" dialogue, answered with a queued Escape
// under the test display, and the window then closes.
// Test labels: threads
#include "window/BlockingDialogueFixture.h"

#include <chrono>
#include <string>
#include <thread>

#include "client/Client.h"
#include "client/FakeHttpServer.h"
#include "client/OnlineAddresses.h"
#include "client/RequestBroker.h"
#include "client/http/HttpClient.h"
#include "screens/profile/ProfileActivity.h"
#include "screens/profile/WatchedProfile.h"
#include "ui/Button.h"
#include "ui/DeliveryWaits.h"
#include "ui/Textbox.h"

namespace
{
using namespace std::chrono_literals;

class ProfileErrors : public BlockingDialogues
{
protected:
    // A canvas of the suite's own: one left in the engine by an earlier suite of the same
    // run may be gone already.
    static void SetUpTestSuite() { suiteCanvas = new Canvas(); }
    static void TearDownTestSuite()
    {
        if (ui::Engine::Instance().Canvas == suiteCanvas)
            ui::Engine::Instance().Canvas = nullptr;
        delete suiteCanvas;
        suiteCanvas = nullptr;
    }

    void SetUp() override
    {
        engine.Canvas = suiteCanvas;
        BlockingDialogues::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Client::Instance().SetProxy(server.Address());
        Client::Instance().SetAuthUser(User(5, "alice", "sid", "skey"));
        server.Route(StaticServerHost, "/avatars/alice.sbi",
                     FakeHttpServer::Whole("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n"));
    }
    void TearDown() override
    {
        if (profile && !watch.Deleted())
        {
            if (engine.CurrentWindow == profile)
                engine.CloseWindow();
            delete profile;
        }
        // The avatar fetch may still be in flight: nothing is left when the process ends.
        RequestBroker::Instance().DeliverCompleted();
        RequestBroker::Instance().Shutdown();
        Client::Instance().SetAuthUser(User());
        HttpInit(nullptr);
        BlockingDialogues::TearDown();
    }
    // Answers the dialogue with Escape and runs the tick that shows it.
    void DismissOnNextTick()
    {
        PushKey(SDLK_ESCAPE, 27);
        engine.Tick();
    }

    static Canvas *suiteCanvas;
    FakeHttpServer server;
    ProfileActivity *profile = nullptr;
    WatchedProfile watch;
};
Canvas *ProfileErrors::suiteCanvas = nullptr;
} // namespace

TEST_F(ProfileErrors, AFailedLoadIsShownAndCloses)
{
    server.Route(SaveServerHost, "/User.json?Name=dave",
                 FakeHttpServer::Whole("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n"));
    profile = watch.Watch(new ProfileActivity("dave"));
    ASSERT_TRUE(DeliverUntil([&] { return profile->errorPending.load(); }));
    EXPECT_FALSE(Client::Instance().GetLastError().empty());
    EXPECT_EQ(profile->errorText, "Could not load user info: " + Client::Instance().GetLastError());
    EXPECT_EQ(engine.CurrentWindow, profile);

    DismissOnNextTick();
    EXPECT_TRUE(watch.Deleted());
    EXPECT_EQ(engine.CurrentWindow, &base);
}

TEST_F(ProfileErrors, AFailedSaveIsShownAndCloses)
{
    server.Route(SaveServerHost, "/User.json?Name=alice",
                 FakeHttpServer::Ok(R"({"User": {"ID": 5, "Age": 3, "Username": "alice", "Biography": "",)"
                                    R"( "Location": "", "Website": "", "Saves": {}, "Forum": {}}})"));
    server.Route(SaveServerHost, "/Profile.json", FakeHttpServer::Ok(R"({"Status": 0, "Error": "Too long"})"));
    profile = watch.Watch(new ProfileActivity("alice"));
    ASSERT_TRUE(DeliverUntil([&] { return !profile->loading; }));
    ASSERT_NE(profile->saveButton, nullptr);
    profile->Save(profile->saveButton);
    ASSERT_TRUE(DeliverUntil([&] { return profile->errorPending.load(); }));
    EXPECT_EQ(profile->errorText, "Could not save user info: Too long");

    DismissOnNextTick();
    EXPECT_TRUE(watch.Deleted());
    EXPECT_EQ(engine.CurrentWindow, &base);
}
