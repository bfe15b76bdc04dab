// The updater against a loopback update host reached through the proxy setting: the
// address it asks for, every failure ending in the "Autoupdate failed" prompt with its
// text, a sound payload still refused as unverified, and the progress it posts.
// Test labels: threads
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bzlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "TempFolder.h"
#include "WaitUntil.h"
#include "client/Client.h"
#include "client/FakeHttpServer.h"
#include "client/OnlineAddresses.h"
#include "client/http/HttpClient.h"
#include "graphics/PictureFiles.h"
#include "screens/update/UpdateActivity.h"
#include "screens/update/UpdateDownloadTask.h"
#include "tasks/TaskWindow.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/LabelTexts.h"
#include "ui/Panel.h"
#include "ui/ToolkitFixture.h"
#include "ui/dialogues/ConfirmPrompt.h"

using ::testing::HasSubstr;

namespace
{
// Runs the real update activity while the test turns the engine's frames by hand, with HTTP sent
// through a proxy setting that points to the test's own server. SetUp enters a temporary folder,
// sets the proxy and lets the client learn of an update; a test then routes a reply for the
// download, creates an UpdateActivity and runs frames until the prompt appears. Compress and
// Payload build the downloaded file, so a fault can be put in the header, the stated length or the
// stream. Answering the prompt clears the engine's Running flag, so a test that loops sets it
// again before each run.
const std::string UpdateFile = "/siltbox-update.bin";
// The announced file name lacks the "/SBX" part, so a request for this path shows that the updater
// put it in front. Built from UpdateFile, which has to stay defined above it, because constants in
// one file are initialised in order.
const std::string UpdatePath = "/SBX" + UpdateFile;
const std::string Prefix = "Please go online to manually download a newer version.\nError: ";
const std::string Corrupted = "Downloaded update is corrupted\n";

std::string Compress(const std::string &data)
{
    // Data that does not shrink comes out slightly larger than it went in; one percent plus 600
    // bytes leaves room for that.
    std::vector<char> out(data.size() + data.size() / 100 + 600);
    // Goes in as the capacity of the buffer and comes back as the number of bytes written, which
    // is what the returned string is cut to.
    unsigned int length = unsigned(out.size());
    EXPECT_EQ(BZ2_bzBuffToBuffCompress(out.data(), &length, const_cast<char *>(data.data()), unsigned(data.size()), 9,
                                       0, 0),
              BZ_OK);
    return std::string(out.data(), length);
}

// "BuTT", the stated length, the stream.
std::string Payload(std::uint32_t stated, const std::string &stream)
{
    // The length follows with its lowest byte first: 1000, or 0x3E8, becomes E8 03 00 00. The
    // stream therefore starts at byte 8.
    std::string payload = "BuTT";
    for (int i = 0; i < 4; i++)
        payload += char((stated >> (8 * i)) & 0xFF);
    return payload + stream;
}

// A plain window that lies beneath the updater's own. Finding it current again proves that the
// prompt and the task window are both gone.
class Scene : public ui::Window
{
public:
    Scene() : ui::Window({0, 0}, {WINDOWW, WINDOWH}) {}
    void OnDraw() override { GetCanvas()->FillRect(0, 0, WINDOWW, WINDOWH, 30, 60, 90, 255); }
};

// Every label of the window, also inside its panels.
class UpdaterTest : public ToolkitTest
{
protected:
    void SetUp() override
    {
        ToolkitTest::SetUp();
        // Taken before the change of directory, so that TearDown can go back.
        previousDirectory = std::filesystem::current_path();
        std::filesystem::current_path(folder.path);
        // Reloaded only after the move, so the client reads its preferences from the empty folder
        // and not from where the tests were started.
        Client::Instance().ReloadPreferences();
        // Has to come before AnnounceUpdate, whose request already goes through this proxy.
        HttpInit(server.Address().c_str());
        AnnounceUpdate();
        engine.ShowWindow(&scene);
        engine.Running = true;
    }
    void TearDown() override
    {
        HttpInit(nullptr);
        ResetEngine();
        engine.Running = false;
        // The file is removed before the reload, so no setting from this test stays in the client,
        // which is shared between tests. A missing file is not an error here.
        std::filesystem::remove(folder / "silt.pref");
        Client::Instance().ReloadPreferences();
        // The folder must not be the working directory any more when its TempFolder member is
        // destroyed after TearDown.
        std::filesystem::current_path(previousDirectory);
        ToolkitTest::TearDown();
    }

    // The client learns of a newer snapshot from the update host's start-up answer.
    void AnnounceUpdate()
    {
        server.Route(UpdateServerHost, "/Startup.json",
                     FakeHttpServer::Ok(R"({"Updates": {"Snapshot": {"Snapshot": 2000000000, "File": ")" + UpdateFile +
                                        R"(", "Changelog": "x"}}})"));
        const std::string address = std::string("http://") + UpdateServerHost + "/Startup.json";
        HttpContext *request = HttpRequestStart(nullptr, address.c_str(), nullptr, 0, 0);
        // A failed ASSERT leaves only this helper, not SetUp. SetUp runs on, but gtest then skips
        // the test body.
        ASSERT_NE(request, nullptr);
        // The response is polled, since the request finishes in its own time. The client stores
        // the update's details while handling it.
        WaitUntil([&] { return Client::Instance().CheckStartupResponse(request, false); });
        ASSERT_EQ(Client::Instance().GetUpdateInfo().File, UpdateFile);
    }

    // Frames as the main loop runs them, until the condition holds (within the bound
    // against a hang).
    bool FramesUntil(const std::function<bool()> &condition)
    {
        // Tested before any frame is run, so a condition that already holds costs no step.
        if (condition())
            return true;
        return StepUntil(
            [&] {
                engine.Tick();
                engine.Draw();
            },
            condition);
    }
    // Runs the updater until its prompt shows; the prompt's message, or "" when none came.
    std::string RunUntilPrompt()
    {
        // The pointer is not kept: the activity puts its window on the engine by itself, and the
        // test follows it through CurrentWindow.
        new UpdateActivity();
        if (!FramesUntil([&] { return dynamic_cast<ConfirmPrompt *>(engine.CurrentWindow) != nullptr; }))
            return "";
        const std::vector<std::string> texts = LabelTexts(engine.CurrentWindow->Components);
        EXPECT_EQ(texts.front(), "Autoupdate failed");
        // rfind with position 0 matches only at the start of the text, so this picks the label
        // that begins with the common prefix.
        for (const std::string &text : texts)
            if (text.rfind(Prefix, 0) == 0)
                return text;
        // Differs from the empty string above, so a failed comparison tells a prompt without the
        // message from no prompt at all.
        return "no message";
    }
    // Presses one of the prompt's buttons.
    void Answer(bool confirm)
    {
        ui::Button *button = confirm ? engine.CurrentWindow->OkayButton : engine.CurrentWindow->CancelButton;
        // The middle of the button in screen coordinates, so the press goes through the same mouse
        // events as a user's.
        const ui::Point at = button->ScreenPosition() + ui::Point(button->Size.X / 2, button->Size.Y / 2);
        engine.ForwardMouseMove(at.X, at.Y);
        engine.ForwardMouseDown(at.X, at.Y, 1);
        engine.ForwardMouseUp(at.X, at.Y, 1);
    }

    TempFolder folder;
    std::filesystem::path previousDirectory;
    FakeHttpServer server;
    Scene scene;
};

TEST_F(UpdaterTest, EveryFailureEndsInThePromptAndEitherAnswerStopsTheProgram)
{
    struct Case
    {
        std::string name;
        FakeHttpServer::Reply reply;
        std::string error;
    };
    // Unpacks to 5011 bytes, far more than the 100 stated in the cases below that use it.
    const std::string executable = Compress(std::string(5000, 'x') + "new program");
    // The first two cases pin the order of the checks: 15 bytes fail on size although the magic is
    // right, while 16 bytes get as far as the magic. The negative numbers are bzip2's own codes:
    // -8 for a full output buffer, -5 for a stream without its signature. The cap is 256 MiB, or
    // 268435456 bytes, so one byte more is refused before anything is unpacked.
    const Case cases[] = {
        {"15 bytes", FakeHttpServer::Ok("BuTT0123456789a"), Corrupted + "Unsufficient data, got 15 bytes"},
        {"wrong magic", FakeHttpServer::Ok("BuTX0123456789ab"), Corrupted + "Invalid update format"},
        {"404", FakeHttpServer::Whole("HTTP/1.1 404 Not Found\r\nContent-Length: 3\r\n\r\nno!"),
         "Could not download update: Server responded with Status 404"},
        {"length below the data", FakeHttpServer::Ok(Payload(100, executable)),
         Corrupted + "Unable to decompress update: -8"},
        {"not bzip2", FakeHttpServer::Ok(Payload(100, "this is no bzip2 stream")),
         Corrupted + "Unable to decompress update: -5"},
        {"empty 200", FakeHttpServer::Ok(""), "Server did not return any data"},
        {"length above the cap", FakeHttpServer::Ok(Payload(0xFFFFFFFFu, executable)),
         Corrupted + "Unable to allocate 4294967295 bytes of memory for decompression"},
        {"just above the cap", FakeHttpServer::Ok(Payload(256u * 1024 * 1024 + 1, executable)),
         Corrupted + "Unable to allocate 268435457 bytes of memory for decompression"},
    };
    bool confirm = false;
    for (const Case &c : cases)
    {
        SCOPED_TRACE(c.name);
        server.Route(UpdateServerHost, UpdatePath, c.reply);
        // The answer to the previous case cleared this flag.
        engine.Running = true;
        EXPECT_EQ(RunUntilPrompt(), Prefix + c.error);
        ASSERT_NE(dynamic_cast<ConfirmPrompt *>(engine.CurrentWindow), nullptr);
        // Flips on every case, so the eight cases press each button four times, starting with the
        // confirming one.
        Answer(confirm = !confirm);
        EXPECT_FALSE(engine.Running);
        EXPECT_EQ(engine.CurrentWindow, &scene); // the task window went with the prompt
    }
    // Each download went through the proxy to the update host's path.
    const std::vector<std::string> requests = server.RequestsFor(UpdatePath);
    // One request per case, so a failed download is not tried again.
    ASSERT_EQ(requests.size(), std::size(cases));
    // The request line carries the full address, as a client sends it to a proxy, and not just the
    // path.
    EXPECT_THAT(requests[0], HasSubstr("GET http://" + std::string(UpdateServerHost) + UpdatePath + " HTTP/1.1"));
}

TEST_F(UpdaterTest, ASoundPayloadIsRefusedAsUnverifiedAndNothingIsReplaced)
{
    struct stat before{};
    // On Linux this link leads to the running test program, the file an update would replace. stat
    // follows the link, so its size and time can be compared afterwards.
    ASSERT_EQ(stat("/proc/self/exe", &before), 0);
    const std::string program = std::string(20000, 'p') + "the new program";
    // Magic, length and stream are right here, so the refusal can only come from the verification
    // step after unpacking.
    server.Route(UpdateServerHost, UpdatePath, FakeHttpServer::Ok(Payload(uint32_t(program.size()), Compress(program))));
    const std::string message = RunUntilPrompt();
    EXPECT_EQ(message, Prefix + "Update not verified");
    for (int frame = 0; frame < 20; frame++)
        engine.Draw();
    const ui::Point at = engine.CurrentWindow->Position - ui::Point(30, 30);
    const ui::Point size = engine.CurrentWindow->Size + ui::Point(60, 60);
    WritePng(FramePart(canvas->GetFrame(), at.X, at.Y, size.X, size.Y), "update-failed.png");
    Answer(true);
    EXPECT_FALSE(engine.Running);

    struct stat after{};
    ASSERT_EQ(stat("/proc/self/exe", &after), 0);
    EXPECT_EQ(after.st_size, before.st_size);
    EXPECT_EQ(after.st_mtime, before.st_mtime);
    // Neither the preference nor a preferences file may appear, so the next start has no sign of
    // an update to finish.
    EXPECT_FALSE(Client::Instance().GetPrefBool("version.update", false));
    EXPECT_FALSE(std::filesystem::exists(folder / "silt.pref"));
}

TEST_F(UpdaterTest, TheUnpackedPayloadIsWhatTheStreamYields)
{
    const std::string program = "#!/bin/sh\necho new\n";
    std::vector<char> unpacked;
    // The stated length is a capacity: a shorter stream is accepted as it is.
    EXPECT_EQ(UpdateDownloadTask::Unpack(Payload(1000, Compress(program)).data(), int(Payload(1000, Compress(program)).size()), unpacked), "");
    // The result has the 19 bytes of the program and not the 1000 that were stated. An empty error
    // string means success.
    EXPECT_EQ(std::string(unpacked.begin(), unpacked.end()), program);
    const std::string exact = Payload(uint32_t(program.size()), Compress(program));
    EXPECT_EQ(UpdateDownloadTask::Unpack(exact.data(), int(exact.size()), unpacked), "");
    EXPECT_EQ(unpacked.size(), program.size());
    // Without its last 5 bytes the stream ends too early, which bzip2 reports as -7.
    const std::string cut = exact.substr(0, exact.size() - 5);
    EXPECT_EQ(UpdateDownloadTask::Unpack(cut.data(), int(cut.size()), unpacked), "Unable to decompress update: -7");
    // The vector still held the program from the call before, so a failure has to empty it and not
    // leave old bytes behind.
    EXPECT_TRUE(unpacked.empty());
}

TEST_F(UpdaterTest, TheProgressWaitsWithoutALengthAndClimbsWithOne)
{
    // The header's 8 bytes and 4000 more make 4008, which the loop cuts into eight pieces of 500
    // and a last one of 8.
    const std::string body = Payload(10, std::string(4000, 'z'));
    std::vector<std::string> pieces;
    for (std::size_t at = 0; at < body.size(); at += 500)
        pieces.push_back(body.substr(at, 500));

    for (const bool announced : {false, true})
    {
        SCOPED_TRACE(announced ? "with a length" : "without a length");
        std::vector<std::string> reply = pieces;
        // The header block travels with the first piece, so that piece brings both the length and
        // the first bytes.
        reply.front() = "HTTP/1.1 200 OK\r\n" +
                        (announced ? "Content-Length: " + std::to_string(body.size()) + "\r\n" : std::string()) +
                        "\r\n" + reply.front();
        // With a length, each piece goes only when the test opens its gate, once the bar
        // has shown the piece before. Without one the reply ends with its header block
        // (no body), so the pieces after it are never read and go without gates.
        server.Route(UpdateServerHost, UpdatePath,
                     announced ? FakeHttpServer::GatedPieces(reply) : FakeHttpServer::Pieces(reply, 0));
        engine.Running = true;
        new UpdateActivity();
        auto *window = dynamic_cast<TaskWindow *>(engine.CurrentWindow);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->title, "Downloading update...");
        std::vector<int> seen;
        // Records a value only when it differs from the last one, so the list holds the steps of
        // the bar and not one entry per frame.
        const auto look = [&] {
            if (seen.empty() || seen.back() != window->progress)
                seen.push_back(window->progress);
        };
        // Runs only for the reply with a length. The nine pieces have eight gates between them,
        // one fewer than the pieces.
        for (int gate = 0; announced && gate + 1 < int(reply.size()); gate++)
        {
            // Before the first byte the bar shows 0 or the unknown -1.
            const int shown = seen.empty() ? 0 : std::max(0, *std::max_element(seen.begin(), seen.end()));
            // Waits until the server stands at this gate and the bar has passed its highest value
            // so far. A piece is about 12 percent of the body, so every one of them moves a
            // whole-number bar.
            ASSERT_TRUE(FramesUntil([&] {
                look();
                return server.GatesReached() > gate && window->progress > shown;
            })) << "piece " << gate;
            server.OpenGate();
        }
        ASSERT_TRUE(FramesUntil([&] {
            // Tested before look, so recording stops as soon as the prompt is up and the task
            // window is no longer read.
            if (dynamic_cast<ConfirmPrompt *>(engine.CurrentWindow))
                return true;
            look();
            return false;
        }));
        std::vector<int> download(seen.begin(), seen.end());
        if (announced)
        {
            // A step between 0 and 100 for each piece but the last, never falling, before
            // the unpacking wait.
            EXPECT_GE(std::count_if(download.begin(), download.end(), [](int p) { return p > 0 && p < 100; }),
                      int(pieces.size()) - 1);
            // The first entry is skipped because it may itself be the -1 from before the first
            // byte. The next -1 marks the start of unpacking and ends the rising part.
            const auto unpacking = std::find(download.begin() + 1, download.end(), -1);
            EXPECT_TRUE(std::is_sorted(download.begin() + 1, unpacking));
        }
        else
        {
            for (int p : download)
                EXPECT_TRUE(p == -1 || p == 0) << p;
            // Without a length the reply has no body.
            EXPECT_THAT(LabelTexts(engine.CurrentWindow->Components),
                        ::testing::Contains(Prefix + "Server did not return any data"));
        }
        // Closes the prompt and its task window, so the second round starts from the plain scene.
        Answer(false);
    }
}
} // namespace
