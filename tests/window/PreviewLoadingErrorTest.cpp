// The preview's loading error in the real nested main loop: the blocking "Error loading
// save" is dismissed with a key queued as an SDL event, and the preview then leaves.
// Google Test comes before Xlib, whose None macro would clash with it.
#include "BlockingDialogueFixture.h"

#include <chrono>
#include <thread>

#include "WaitUntil.h"
#include "client/FakeHttpServer.h"
#include "client/OnlineAddresses.h"
#include "client/http/HttpClient.h"
#include "screens/ControllerCallback.h"
#include "screens/preview/PreviewController.h"
#include "screens/preview/PreviewView.h"
#include "screens/CountingCallback.h"

namespace
{
class PreviewLoadingError : public BlockingDialogues
{
protected:
    void TearDown() override
    {
        BlockingDialogues::TearDown();
        delete controller;
        HttpInit(nullptr);
    }

    FakeHttpServer server;
    PreviewController *controller = nullptr;
    int exits = 0;
};

TEST_F(PreviewLoadingError, TheBlockingErrorIsShownOnTheNextTickAndThePreviewLeaves)
{
    HttpInit(server.Address().c_str());
    server.Route(StaticServerHost, "/7.kvs",
                 FakeHttpServer::Whole("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n"));
    server.Route(SaveServerHost, "/Browse/View.json?ID=7", FakeHttpServer::Ok(R"({"ID": 7})"));
    server.Route(SaveServerHost, "/Browse/Comments.json?ID=7&Start=0&Count=20", FakeHttpServer::Ok("[]"));
    controller = new PreviewController(7, false, new CountingCallback(exits));
    PreviewView *view = controller->GetView();
    engine.ShowWindow(view);
    StepUntil([&] { controller->Update(); }, [&] { return view->doError; });
    ASSERT_TRUE(view->doError);
    EXPECT_EQ(view->doErrorMessage, "HTTP Error 404: Not Found");
    EXPECT_FALSE(controller->HasExited);

    PushKey(SDLK_ESCAPE, 27);
    engine.Tick(); // returns once the dialogue is dismissed
    EXPECT_TRUE(controller->HasExited);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(engine.CurrentWindow, &base);
    EXPECT_TRUE(engine.Running);
}
} // namespace
