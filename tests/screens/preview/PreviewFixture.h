// The preview screen against the fake save server, reached through the proxy setting: the
// replies for one save's information, data and comment pages, saves made in memory, the
// controller with a counting callback, and the dialogues it leaves on the engine.
#pragma once

#include <gtest/gtest.h>

#include <json/json.h>

#include <functional>
#include <string>
#include <vector>

#include "WaitUntil.h"
#include "client/Client.h"
#include "client/FakeHttpServer.h"
#include "client/GameSave.h"
#include "client/OnlineAddresses.h"
#include "client/RequestBroker.h"
#include "client/SaveInfo.h"
#include "client/SaveServerFixture.h"
#include "client/http/HttpClient.h"
#include "screens/ControllerCallback.h"
#include "screens/preview/PreviewController.h"
#include "screens/preview/PreviewModel.h"
#include "screens/preview/PreviewView.h"
#include "simulation/Particle.h"
#include "simulation/elements/ElementTypes.h"
#include "ui/Label.h"
#include "ui/LabelTexts.h"
#include "ui/Panel.h"
#include "ui/ToolkitFixture.h"
#include "ui/dialogues/ErrorMessage.h"
#include "ui/dialogues/InformationMessage.h"
#include "ui/dialogues/TextPrompt.h"
#include "screens/CountingCallback.h"

namespace previewtest
{
// One save's information reply; the members the tests vary.
struct InfoReply
{
    int id = 7;
    int votesUp = 5;
    int votesDown = 0;
    std::string userName = "bob";
    std::string name = "Volcano";
    std::string description = "Lava meets water.";
    int created = 1500000000;
    int updated = 1500000000;
    bool favourite = false;
    int comments = 2;
    int views = 123;

    std::string Json() const
    {
        Json::Value root;
        root["ID"] = id;
        root["ScoreUp"] = votesUp;
        root["ScoreDown"] = votesDown;
        root["ScoreMine"] = 0;
        root["Username"] = userName;
        root["Name"] = name;
        root["Description"] = description;
        root["DateCreated"] = created;
        root["Date"] = updated;
        root["Published"] = true;
        root["Favourite"] = favourite;
        root["Comments"] = comments;
        root["Views"] = views;
        root["Version"] = 92;
        root["Tags"].append("lava");
        return Json::writeString(Json::StreamWriterBuilder(), root);
    }
};

struct CommentReply
{
    std::string userID;
    std::string userName;
    std::string text;
};

inline std::string CommentsJson(const std::vector<CommentReply> &comments)
{
    Json::Value root(Json::arrayValue);
    for (const CommentReply &comment : comments)
    {
        Json::Value entry;
        entry["UserID"] = comment.userID;
        entry["Username"] = comment.userName;
        entry["FormattedUsername"] = comment.userName;
        entry["Text"] = comment.text;
        root.append(entry);
    }
    return Json::writeString(Json::StreamWriterBuilder(), root);
}

// count comments by "user1", "user2", ... numbered from first.
inline std::vector<CommentReply> NumberedComments(int count, int first = 1)
{
    std::vector<CommentReply> comments;
    for (int i = first; i < first + count; i++)
        comments.push_back({std::to_string(i), "user" + std::to_string(i), "Comment number " + std::to_string(i)});
    return comments;
}

// A save of w × h cells with bands of a few elements, written in the current format.
inline std::string SaveBytes(int w = 400, int h = 225, int version = -1)
{
    GameSave save(w, h);
    const int types[] = {PT_LAVA, PT_WATR, PT_SAND, PT_PLNT, PT_GOLD};
    for (int y = h * 2; y < h * 4 && save.particlesCount < 200000; y += 2)
        for (int x = 0; x < w * 4; x += 2)
        {
            Particle p{};
            p.type = types[(x / (w * 4 / 5 + 1) + y / 97) % 5];
            p.x = float(x);
            p.y = float(y);
            p.temp = 300;
            save.particles[save.particlesCount++] = p;
        }
    std::vector<char> data = save.Serialise();
    if (version >= 0)
        data[4] = char(version); // the format's version byte
    return std::string(data.begin(), data.end());
}

inline std::string InfoPath(int id)
{
    return "/Browse/View.json?ID=" + std::to_string(id);
}
inline std::string DataPath(int id)
{
    return "/" + std::to_string(id) + ".kvs";
}
inline std::string CommentsPath(int id, int start)
{
    return "/Browse/Comments.json?ID=" + std::to_string(id) + "&Start=" + std::to_string(start) + "&Count=20";
}

inline FakeHttpServer::Reply Status(int status, const std::string &text, const std::string &body = "")
{
    return FakeHttpServer::Whole("HTTP/1.1 " + std::to_string(status) + " " + text +
                                 "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
}

using savetest::Header;

class PreviewTest : public ToolkitTest
{
protected:
    void SetUp() override
    {
        ToolkitTest::SetUp();
        UseServer(server);
        Client::Instance().SetAuthUser(User());
        Client::Instance().SetPref("ShowAvatars", true);
    }
    void TearDown() override
    {
        DismissDialogues();
        delete controller;
        controller = nullptr;
        // Avatar fetches still on their way are dropped, so that none outlives the test.
        RequestBroker::Instance().Shutdown();
        Client::Instance().SetAuthUser(User());
        Client::Instance().SetPref("ShowAvatars", true);
        HttpInit(nullptr);
        ToolkitTest::TearDown();
    }

    // Client::SetProxy would restart the HTTP layer, which stops the download worker for
    // good; the layer's own set-up only changes the proxy.
    static void UseServer(const FakeHttpServer &fake) { HttpInit(fake.Address().c_str()); }

    void LogIn(const std::string &name = "alice") { Client::Instance().SetAuthUser(User(5, name, "sid", "skey")); }

    // The three replies of a save that loads.
    void Serve(const InfoReply &info, const std::vector<CommentReply> &comments = NumberedComments(2),
               const std::string &data = SaveBytes())
    {
        server.Route(SaveServerHost, InfoPath(info.id), FakeHttpServer::Ok(info.Json()));
        server.Route(StaticServerHost, DataPath(info.id), FakeHttpServer::Ok(data));
        server.Route(SaveServerHost, CommentsPath(info.id, 0), FakeHttpServer::Ok(CommentsJson(comments)));
    }

    void Open(int id = 7, int date = 0, bool instantOpen = false)
    {
        controller = new PreviewController(id, date, instantOpen, new CountingCallback(exits));
        view = controller->GetView();
        model = controller->GetModel();
        engine.ShowWindow(view);
    }

    // One frame: the engine's tick while the preview is the current window (that is how
    // the preview updates, and the tick ends the window's dispatch of the frame), else the
    // controller's update alone. A loading error waiting in the view would be shown by the
    // tick as a blocking dialogue, which needs the display: then only the update runs.
    void Frame()
    {
        if (Current() == view && !view->doError && !updateOnly)
            engine.Tick();
        else
            controller->Update();
    }
    // Runs frames until the condition holds (the downloads take their time), within the
    // bound against a hang.
    bool Until(const std::function<bool()> &condition)
    {
        return condition() || StepUntil([&] { Frame(); }, condition);
    }
    bool Loaded()
    {
        return Until([&] {
            return model->GetSaveInfo() && model->GetSaveInfo()->GetGameSave() && model->GetCommentsLoaded();
        });
    }
    bool CommentsArrived()
    {
        return Until([&] { return model->GetCommentsLoaded(); });
    }
    // Frames until no download is under way any more, so that one that should not come
    // would have been taken over, then a few more for what the frames show of it.
    void Settle(int frames = 50)
    {
        ASSERT_TRUE(Until([&] { return !model->DownloadsUnderWay(); }));
        for (int i = 0; i < frames; i++)
            Frame();
    }

    ui::Window *Current() const { return engine.CurrentWindow; }
    // The texts of the labels of the current window, in order.
    std::vector<std::string> CurrentTexts() const
    {
        return WindowLabelTexts(Current());
    }
    // The title and message of the error dialogue that is current, or empty texts.
    std::vector<std::string> ErrorShown() const
    {
        if (!dynamic_cast<ErrorMessage *>(Current()))
            return {};
        return CurrentTexts();
    }
    // Takes down every dialogue above the preview (and the preview's own windows).
    void DismissDialogues()
    {
        for (int i = 0; i < 10 && Current() && Current() != view; i++)
        {
            if (dynamic_cast<TextPrompt *>(Current()) || dynamic_cast<ErrorMessage *>(Current()) ||
                dynamic_cast<InformationMessage *>(Current()))
                engine.ForwardKeyPress(27, 0, false, false, false);
            else
                break;
        }
    }

    // Presses and releases the left button at the window point.
    void Click(ui::Point at)
    {
        const ui::Point screen = view->Position + at;
        engine.ForwardMouseMove(screen.X, screen.Y);
        engine.ForwardMouseDown(screen.X, screen.Y, 1);
        engine.ForwardMouseUp(screen.X, screen.Y, 1);
    }
    void ClickOn(ui::Component *component) { Click(component->Position + ui::Point(3, 3)); }
    void Type(const std::string &text)
    {
        for (char c : text)
            engine.ForwardKeyPress(c, std::uint16_t(c), false, false, false);
    }

    FakeHttpServer server;
    bool updateOnly = false; // frames run the controller's update only
    int exits = 0;
    PreviewController *controller = nullptr;
    PreviewView *view = nullptr;
    PreviewModel *model = nullptr;
};
} // namespace previewtest
