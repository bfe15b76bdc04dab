// The avatar button against the fake save server, reached through the proxy setting: one
// fetch at the component's size on the first tick with a name, the image drawn at the size
// delivered, the click rules, and blank for good after a failed or empty delivery. The
// broker's image cache outlives each test, so every test uses user names of its own.
// Test labels: threads
#include <gtest/gtest.h>

#include <string>

#include "client/FakeHttpServer.h"
#include "client/OnlineAddresses.h"
#include "client/RequestBroker.h"
#include "client/http/HttpClient.h"
#include "graphics/ImageBuffer.h"
#include "graphics/PackedImage.h"
#include "ui/AvatarButton.h"
#include "ui/DeliveryWaits.h"
#include "ui/ToolkitFixture.h"

namespace
{
class CountingAction : public ui::AvatarButtonAction
{
public:
    explicit CountingAction(int &clicks) : clicks(clicks) {}
    void OnClick(ui::AvatarButton *) override { clicks++; }

private:
    int &clicks;
};

// A window holding one avatar button of 40 by 40 at (10, 10).
class AvatarWindow : public ui::Window
{
public:
    explicit AvatarWindow(const std::string &name) : ui::Window({100, 100}, {200, 200})
    {
        button = new ui::AvatarButton({10, 10}, {40, 40}, name);
        AddComponent(button);
    }
    ui::AvatarButton *button;
};

class AvatarButtonTest : public ToolkitTest
{
protected:
    void SetUp() override
    {
        ToolkitTest::SetUp();
        HttpInit(server.Address().c_str());
    }
    void TearDown() override
    {
        broker.DeliverCompleted();
        HttpInit(nullptr);
        ToolkitTest::TearDown();
    }

    // An 80 by 40 picture, red on the left half and blue on the right.
    void ServeAvatar(const std::string &name)
    {
        ImageBuffer image(80, 40);
        for (int y = 0; y < 40; y++)
            for (int x = 0; x < 80; x++)
                image.Buffer[y * 80 + x] = x < 40 ? PixRGB(255, 0, 0) : PixRGB(0, 0, 255);
        const std::vector<unsigned char> packed = PackImageBuffer(image);
        server.Route(StaticServerHost, "/avatars/" + name + ".sbi",
                     FakeHttpServer::Ok(std::string(packed.begin(), packed.end())));
    }
    std::size_t Fetches(const std::string &name) const
    {
        return server.RequestsFor("/avatars/" + name + ".sbi").size();
    }
    template <typename Condition> bool TickUntil(Condition condition)
    {
        return TickAndDeliverUntil(engine, condition);
    }
    Pixel At(int x, int y) const { return canvas->GetFrame()[y * WINDOWW + x] & 0xFFFFFF; }
    void Press(int x, int y, int button)
    {
        engine.ForwardMouseMove(x, y);
        engine.ForwardMouseDown(x, y, button);
    }
    void Release(int x, int y, int button)
    {
        engine.ForwardMouseMove(x, y);
        engine.ForwardMouseUp(x, y, button);
    }

    RequestBroker &broker = RequestBroker::Instance();
    FakeHttpServer server;
};
} // namespace

TEST_F(AvatarButtonTest, FetchesOnceAtItsSizeAndDrawsTheImageAtTheDeliveredSize)
{
    ServeAvatar("avataronce");
    AvatarWindow window("avataronce");
    engine.ShowWindow(&window);
    engine.Draw();
    EXPECT_EQ(At(115, 115), 0u); // nothing before the image

    engine.Tick();
    engine.Tick();
    ASSERT_TRUE(server.WaitForRequests(1));
    // The image fitted into 40 by 40 keeps its shape: 40 by 20, not stretched.
    ASSERT_TRUE(TickUntil([&] {
        engine.Draw();
        return At(115, 115) != 0u;
    }));
    EXPECT_EQ(Fetches("avataronce"), 1u);
    EXPECT_EQ(At(110, 110), PixRGB(255, 0, 0) & 0xFFFFFF);
    EXPECT_EQ(At(149, 110), PixRGB(0, 0, 255) & 0xFFFFFF);
    EXPECT_EQ(At(110, 129), PixRGB(255, 0, 0) & 0xFFFFFF);
    EXPECT_EQ(At(110, 130), 0u);
    EXPECT_EQ(At(150, 110), 0u);

    // Neither more ticks nor a new name fetch again.
    window.button->Name = "avatarother";
    for (int i = 0; i < 3; i++)
        engine.Tick();
    EXPECT_EQ(server.Requests().size(), 1u);
    engine.CloseWindow();
}

TEST_F(AvatarButtonTest, ANameGivenLaterFetchesOnTheNextTick)
{
    ServeAvatar("later");
    AvatarWindow window("");
    engine.ShowWindow(&window);
    engine.Tick();
    // A queued fetch would have registered the button with the broker.
    EXPECT_FALSE(broker.IsListenerRegistered(window.button->ListenerID, window.button));
    EXPECT_TRUE(server.Requests().empty());

    window.button->Name = "later";
    engine.Tick();
    ASSERT_TRUE(server.WaitForRequests(1));
    EXPECT_EQ(Fetches("later"), 1u);
    // Delivered before the test ends, so that no request is left with the broker.
    EXPECT_TRUE(TickUntil([&] {
        engine.Draw();
        return At(115, 115) != 0u;
    }));
    engine.CloseWindow();
}

TEST_F(AvatarButtonTest, AFailedOrEmptyDeliveryLeavesItBlankForGood)
{
    server.Route(StaticServerHost, "/avatars/missing.sbi",
                 FakeHttpServer::Whole("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n"));
    AvatarWindow window("missing");
    engine.ShowWindow(&window);
    engine.Tick();
    ASSERT_TRUE(server.WaitForRequests(1));
    // Until the failed fetch is over and nothing more is on its way.
    ASSERT_TRUE(TickAndDeliverUntil(engine, [] { return RequestBroker::Request::Existing() == 0; }));
    window.button->OnRequestDone(nullptr, 0);
    engine.Draw();
    for (int y = 110; y < 150; y += 13)
        for (int x = 110; x < 150; x += 13)
            EXPECT_EQ(At(x, y), 0u) << x << "," << y;
    EXPECT_EQ(Fetches("missing"), 1u);
    engine.CloseWindow();
}

TEST_F(AvatarButtonTest, OnlyAPressAndALeftReleaseOnTheButtonRunTheAction)
{
    AvatarWindow window("");
    int clicks = 0;
    window.button->SetAction(new CountingAction(clicks));
    engine.ShowWindow(&window);

    Press(120, 120, 1);
    Release(120, 120, 1);
    EXPECT_EQ(clicks, 1);

    // Pressed elsewhere, released on the button.
    Press(250, 250, 1);
    Release(120, 120, 1);
    EXPECT_EQ(clicks, 1);

    // A right click with no context menu; a right release after a left press.
    Press(120, 120, 3);
    Release(120, 120, 3);
    EXPECT_EQ(clicks, 1);
    Press(120, 120, 1);
    Release(120, 120, 3);
    EXPECT_EQ(clicks, 1);
    // The press is still armed: the next left release runs it.
    Release(120, 120, 1);
    EXPECT_EQ(clicks, 2);
    engine.CloseWindow();
}

TEST_F(AvatarButtonTest, AButtonDestroyedBeforeTheDeliveryIsNotReached)
{
    ServeAvatar("gone");
    {
        AvatarWindow window("gone");
        engine.ShowWindow(&window);
        engine.Tick();
        ASSERT_TRUE(server.WaitForRequests(1));
        engine.CloseWindow();
    }
    // Whatever finishes now has no listener left.
    ASSERT_TRUE(DeliverEverything());
    EXPECT_EQ(Fetches("gone"), 1u);
}
