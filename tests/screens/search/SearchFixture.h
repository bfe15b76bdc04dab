// The search screen's tests: the fake save server reached through the proxy setting, the
// model's worker threads made through a starter that counts them and can hold them at a
// gate (so a test knows when every search has finished, or keeps one running), replies
// for the save list and the tag cloud, and the screen opened over the headless engine.
#pragma once

#include <gtest/gtest.h>

#include <pthread.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Platform.h"
#include "WaitUntil.h"
#include "client/Client.h"
#include "client/FakeHttpServer.h"
#include "client/OnlineAddresses.h"
#include "client/RequestBroker.h"
#include "client/http/HttpClient.h"
#include "screens/ControllerCallback.h"
#include "screens/preview/PreviewController.h"
#include "screens/preview/PreviewView.h"
#include "screens/search/SearchController.h"
#include "screens/search/SearchModel.h"
#include "screens/search/SearchView.h"
#include "ui/Label.h"
#include "ui/LabelTexts.h"
#include "ui/Panel.h"
#include "ui/ToolkitFixture.h"
#include "screens/CountingCallback.h"

namespace searchtest
{
// The model's threads: counted when made and when their function has returned, held
// before their function while the gate is shut, refused while failing is set.
class ThreadGate
{
public:
    static ThreadGate &Instance()
    {
        static ThreadGate gate;
        return gate;
    }

    void Reset()
    {
        Open();
        failing = false;
    }
    void Shut()
    {
        std::lock_guard<std::mutex> lock(mutex);
        shut = true;
    }
    void Open()
    {
        std::lock_guard<std::mutex> lock(mutex);
        shut = false;
        opened.notify_all();
    }
    // Waits until every thread made so far has run its function; false only past the
    // bound against a hang.
    bool WaitIdle()
    {
        return WaitUntil([&] { return finished.load() == started.load(); });
    }

    std::atomic<int> started{0};
    std::atomic<int> finished{0};
    std::atomic<bool> failing{false};

    static int Start(pthread_t *thread, void *(*entry)(void *), void *argument)
    {
        ThreadGate &gate = Instance();
        if (gate.failing)
            return EAGAIN;
        gate.started++;
        auto *call = new Call{entry, argument};
        const int result = pthread_create(thread, nullptr, &ThreadGate::Run, call);
        if (result != 0)
        {
            gate.started--;
            delete call;
        }
        return result;
    }

private:
    struct Call
    {
        void *(*entry)(void *);
        void *argument;
    };

    static void *Run(void *pointer)
    {
        std::unique_ptr<Call> call(static_cast<Call *>(pointer));
        ThreadGate &gate = Instance();
        {
            std::unique_lock<std::mutex> lock(gate.mutex);
            gate.opened.wait(lock, [&] { return !gate.shut; });
        }
        void *result = call->entry(call->argument);
        gate.finished++;
        return result;
    }

    std::mutex mutex;
    std::condition_variable opened;
    bool shut = false;
};

// The targets of the first search's two requests.
inline const std::string FrontPage = "/Browse.json?Start=0&Count=20&Search_Query=";
inline const std::string TagsTarget = "/Browse/Tags.json?Start=0&Count=24";

// The save-list target of page 1 for a query (letters and digits only).
inline std::string QueryTarget(const std::string &query, int page = 1)
{
    return "/Browse.json?Start=" + std::to_string((page - 1) * 20) + "&Count=20&Search_Query=" + query;
}

// The save-list target of a front page: the first holds the 15 saves under the tag
// cloud, so the second starts at the 16th.
inline std::string FrontPageTarget(int page)
{
    const int start = page == 1 ? 0 : 15 + (page - 2) * 20;
    return "/Browse.json?Start=" + std::to_string(start) + "&Count=20&Search_Query=";
}

struct Save
{
    int id;
    std::string name = "Save";
    std::string user = "bob";
    bool published = true;
    int version = 0;
};

// A "/Browse.json" reply with the total and the records.
inline std::string SavesReply(int total, const std::vector<Save> &saves)
{
    std::string reply = "{\"Count\": " + std::to_string(total) + ", \"Saves\": [";
    for (std::size_t i = 0; i < saves.size(); i++)
    {
        const Save &save = saves[i];
        reply += (i ? "," : "") + std::string("{\"ID\": ") + std::to_string(save.id) + ", \"Name\": \"" + save.name +
                 "\", \"Username\": \"" + save.user + "\", \"Published\": " + (save.published ? "true" : "false") +
                 ", \"Version\": " + std::to_string(save.version) + ", \"ScoreUp\": 3, \"ScoreDown\": 1}";
    }
    return reply + "]}";
}

// count saves with the ids first, first + 1, ...
inline std::vector<Save> Saves(int count, int first = 100)
{
    std::vector<Save> saves;
    for (int i = 0; i < count; i++)
        saves.push_back({first + i, "Save " + std::to_string(first + i)});
    return saves;
}

// A "/Browse/Tags.json" reply; the tags are named "tag0", "tag1", ... with the counts.
inline std::string TagsReply(const std::vector<int> &counts)
{
    std::string reply = "{\"TagTotal\": " + std::to_string(counts.size()) + ", \"Tags\": [";
    for (std::size_t i = 0; i < counts.size(); i++)
        reply += (i ? "," : "") + std::string("{\"Tag\": \"tag") + std::to_string(i) +
                 "\", \"Count\": " + std::to_string(counts[i]) + "}";
    return reply + "]}";
}

// "GET /path?query" of a recorded request.
inline std::string RequestLine(const std::string &request)
{
    const std::size_t space = request.find(' ');
    std::string target = request.substr(space + 1, request.find(' ', space + 1) - space - 1);
    if (target.rfind("http://", 0) == 0)
        target = target.substr(target.find('/', 7));
    return request.substr(0, space) + " " + target;
}

// The fake server and the thread gate, without a screen: the model's own tests.
class SearchServerTest : public ToolkitTest
{
protected:
    void SetUp() override
    {
        ToolkitTest::SetUp();
        ThreadGate::Instance().Reset();
        SearchModel::SetThreadStarter(&ThreadGate::Start);
        // Client::SetProxy would restart the HTTP layer, which stops the download worker
        // (the preview's) for good; the layer's own set-up only changes the proxy.
        HttpInit(server.Address().c_str());
        Client::Instance().SetAuthUser(User());
        Client::Instance().SetMessageOfTheDay("");
    }
    void TearDown() override
    {
        ThreadGate::Instance().Reset();
        SearchModel::SetThreadStarter(nullptr);
        Platform::SetTimeMsOverride(-1);
        Client::Instance().SetAuthUser(User());
        HttpInit(nullptr);
        ToolkitTest::TearDown();
    }

    // The fake server matches whole request targets, queries included.
    void Route(const std::string &target, FakeHttpServer::Reply reply)
    {
        server.Route(SaveServerHost, target, std::move(reply));
    }
    // Answers the save-list request with the target ("/Browse.json?...") with the records;
    // their thumbnails are answered with 404.
    void ServeSaves(const std::string &target, int total, const std::vector<Save> &saves)
    {
        Route(target, FakeHttpServer::Ok(SavesReply(total, saves)));
        for (const Save &save : saves)
            server.Route(StaticServerHost, "/" + std::to_string(save.id) + "_small.sbi", Status(404));
    }
    void ServeTags(const std::vector<int> &counts) { Route(TagsTarget, FakeHttpServer::Ok(TagsReply(counts))); }
    static FakeHttpServer::Reply Status(int status)
    {
        return FakeHttpServer::Whole("HTTP/1.1 " + std::to_string(status) + " Whatever\r\nContent-Length: 0\r\n\r\n");
    }
    // The request lines that begin with the method and path, in arrival order.
    std::vector<std::string> Lines(const std::string &prefix) const
    {
        std::vector<std::string> lines;
        for (const std::string &request : server.Requests())
            if (RequestLine(request).rfind(prefix, 0) == 0)
                lines.push_back(RequestLine(request));
        return lines;
    }
    std::vector<std::string> SaveSearches() const { return Lines("GET /Browse.json"); }
    std::vector<std::string> TagSearches() const { return Lines("GET /Browse/Tags.json"); }

    static void LogIn(int elevation = User::ElevationNone)
    {
        Client::Instance().SetAuthUser(User(5, "alice", "sid", "skey", elevation));
    }
    static void LogOut() { Client::Instance().SetAuthUser(User()); }

    static bool WaitIdle() { return ThreadGate::Instance().WaitIdle(); }

    FakeHttpServer server;
};

// The whole screen shown over the engine.
class SearchScreenTest : public SearchServerTest
{
protected:
    void SetUp() override
    {
        SearchServerTest::SetUp();
        ServeSaves(FrontPage, 0, {});
        ServeTags({});
    }
    void TearDown() override
    {
        ThreadGate::Instance().Open();
        CloseDialogues();
        delete controller;
        controller = nullptr;
        // The tiles' thumbnail requests still under way are dropped, not left behind.
        RequestBroker::Instance().Shutdown();
        SearchServerTest::TearDown();
    }

    // Opens the screen; its first search runs against the routes set by then.
    void Open()
    {
        controller = new SearchController(new CountingCallback(exits));
        view = controller->GetView();
        model = controller->GetModel();
        engine.ShowWindow(view);
    }
    void OpenSettled()
    {
        Open();
        Settle();
    }
    // Lets every search thread finish, then one frame takes the results over.
    void Settle()
    {
        ASSERT_TRUE(WaitIdle());
        engine.Tick();
    }
    // Frames until the current window is the view again (task windows close themselves
    // once done); false only past the bound against a hang.
    bool TickUntilViewShows()
    {
        return StepUntil([&] { engine.Tick(); }, [&] { return engine.CurrentWindow == view; });
    }
    // Closes every window above the view and deletes the dialogues and task windows among
    // them; a preview's window stays its controller's.
    void CloseDialogues()
    {
        while (engine.CurrentWindow && engine.CurrentWindow != view)
        {
            ui::Window *window = engine.CurrentWindow;
            engine.CloseWindow();
            const bool preview = controller && controller->GetPreview() &&
                                 window == static_cast<ui::Window *>(controller->GetPreview()->GetView());
            if (!preview && !engine.DeletionPending(window))
                delete window;
        }
    }
    void Type(const std::string &text)
    {
        for (char character : text)
        {
            engine.ForwardKeyPress(character, std::uint16_t(character), false, false, false);
            engine.ForwardKeyRelease(character, std::uint16_t(character), false, false, false);
        }
    }
    void Key(int key)
    {
        engine.ForwardKeyPress(key, 0, false, false, false);
        engine.ForwardKeyRelease(key, 0, false, false, false);
    }
    void Click(ui::Component *component)
    {
        const ui::Point at = component->ScreenPosition() + ui::Point(component->Size.X / 2, component->Size.Y / 2);
        engine.ForwardMouseMove(at.X, at.Y);
        engine.ForwardMouseDown(at.X, at.Y, 1);
        engine.ForwardMouseUp(at.X, at.Y, 1);
    }
    std::vector<std::string> CurrentTexts() const { return LabelTexts(engine.CurrentWindow->Components); }

    int exits = 0;
    SearchController *controller = nullptr;
    SearchView *view = nullptr;
    SearchModel *model = nullptr;
};
} // namespace searchtest
