// The game controller's notifications, the updater question, the desktop-installation
// offer and the options, render options and colour picker screens, on a real controller.
// Desktop tools are stand-in scripts first on PATH that log their arguments; HOME and
// XDG_DATA_HOME point into the test's folder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <thread>

#include <sys/stat.h>

#include "WaitUntil.h"
#include "client/FakeHttpServer.h"
#include "client/OnlineAddresses.h"
#include "client/UpdateInfo.h"
#include "client/http/HttpClient.h"
#include "screens/colourpicker/ColourPickerActivity.h"
#include "screens/game/GameControllerFixture.h"
#include "screens/game/Notification.h"
#include "screens/game/UpdateMessages.h"
#include "screens/options/OptionsView.h"
#include "screens/render/RenderView.h"
#include "tasks/TaskWindow.h"
#include "ui/Label.h"
#include "ui/LabelTexts.h"
#include "ui/Panel.h"
#include "ui/Textbox.h"
#include "ui/dialogues/ConfirmPrompt.h"
#include "ui/dialogues/ErrorMessage.h"
#include "ui/dialogues/InformationMessage.h"
#include "ui/KeyCodes.h"

namespace
{

// SetUp writes one script for each name, so a further tool the game calls has to be added here, or
// the real one on PATH would run.
const char *const DesktopTools[] = {"xdg-open", "xdg-mime", "xdg-desktop-menu", "xdg-icon-resource"};

// The environment belongs to the whole process, so SetUp remembers three variables before changing
// them and TearDown puts them back for later tests. The scripts take the place of the desktop
// tools: a test reads their calls with TakeToolLog and makes them fail by creating the "failing"
// file.
class ScreensTest : public GameControllerTest
{
protected:
    void SetUp() override
    {
        GameControllerTest::SetUp();
        std::filesystem::create_directories(bin);
        std::filesystem::create_directories(home);
        for (const char *tool : DesktopTools)
        {
            const std::string script = bin + "/" + tool;
            // Each call appends the tool's name and arguments as one line, then exits with 1 if
            // the "failing" file exists and 0 otherwise. The call is logged before that test, so
            // failed calls show up too.
            TempFolder::Write(script, "#!/bin/sh\n"
                                      "echo \"$(basename \"$0\") $*\" >> '" + log + "'\n"
                                      "[ -f '" + failing + "' ] && exit 1\n"
                                      "exit 0\n");
            // Without the execute bit, the lookup on PATH would pass over the script and go on to
            // a real tool.
            ASSERT_EQ(chmod(script.c_str(), 0755), 0);
        }
        for (const char *name : {"PATH", "HOME", "XDG_DATA_HOME"})
        {
            const char *value = std::getenv(name);
            // The value is copied into a string, since the pointer from getenv may not survive the
            // setenv calls below. nullopt marks a variable that was not set, which TearDown unsets
            // instead of leaving it empty.
            saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
        // saved[0] is PATH because PATH comes first in the loop above; keep that order. The old
        // path stays behind the new folder because the scripts themselves call basename.
        setenv("PATH", (bin + ":" + saved[0].second.value_or("/usr/bin:/bin")).c_str(), 1);
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_DATA_HOME", (home + "/.local/share").c_str(), 1);
    }
    void TearDown() override
    {
        // Restored before the base class tears down, the reverse of the order in SetUp.
        for (const auto &[name, value] : saved)
        {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
        GameControllerTest::TearDown();
    }

    // The lines the stand-in tools logged since the last call.
    std::vector<std::string> TakeToolLog()
    {
        // With no log file the stream fails to open, the loop does not run and the result is
        // empty, which is how tests see that no tool was called.
        std::vector<std::string> lines;
        std::ifstream in(log);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        // Removing the log makes the next call return new lines only. A log that does not exist is
        // no error here.
        std::filesystem::remove(log);
        return lines;
    }

    // The title and every text of the current window.
    std::vector<std::string> CurrentTexts()
    {
        return WindowLabelTexts(Engine().CurrentWindow);
    }
    // Goes through the engine to the window that is current at the time, so the same key may
    // answer a prompt in one line and close a screen in the next.
    void Key(int key) { Engine().ForwardKeyPress(key, 0, false, false, false); }

    const std::string bin = folder / "bin";
    const std::string home = folder / "home";
    const std::string log = folder / "tools.log";
    // Its presence alone counts, not its contents. SetUp does not create it, so the tools succeed
    // until a test does.
    const std::string failing = folder / "tools-fail";
    // Name and former value of each changed variable, in the order SetUp lists them.
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

// The Client's start-up answer from the update host behind the loopback server.
void Announce(Client &client, FakeHttpServer &server, const std::string &updates)
{
    // The channel object is wrapped as the value of "Updates": {"Beta": {...}} is served as
    // {"Updates": {"Beta": {...}}}.
    server.Route(UpdateServerHost, "/Startup.json", FakeHttpServer::Ok(R"({"Updates": )" + updates + "}"));
    // The address names the update host itself. Callers pass the server's address to HttpInit
    // beforehand, which is what brings the request to the loopback server.
    const std::string address = std::string("http://") + UpdateServerHost + "/Startup.json";
    HttpContext *request = HttpRequestStart(nullptr, address.c_str(), nullptr, 0, 0);
    // Returns from this helper early, so that a null request does not reach the polling below.
    ASSERT_NE(request, nullptr);
    // The reply arrives in its own time, so the Client is asked again until it reports the request
    // as handled.
    WaitUntil([&] { return client.CheckStartupResponse(request, false); });
}
} // namespace

TEST(UpdateMessagesTest, EachChannelHasItsMessageAndItsVersionForm)
{
    EXPECT_EQ(UpdateMessages::NotificationMessage(0), "A new version is available - click here to update");
    EXPECT_EQ(UpdateMessages::NotificationMessage(1), "A new beta is available - click here to update");
    EXPECT_EQ(UpdateMessages::NotificationMessage(2), "A new mod update is available - click here to update");
    // A channel number outside the three known ones gives an empty text.
    EXPECT_EQ(UpdateMessages::NotificationMessage(3), "");

    // The part common to all questions. Each case below adds how its channel writes the new
    // version, and the changelog if there is one.
    const std::string start = "Are you sure you want to run the updater? Please save any changes before updating."
                              "\n\nCurrent version:\n Mod version 1\nNew version:\n ";
    // An empty changelog leaves out the whole "Changelog:" section, heading included.
    EXPECT_EQ(UpdateMessages::Question(UpdateInfo("/b", "", 92, 2, 340, 0, UpdateInfo::Beta)),
              start + "92 2 Beta, Build 340");
    EXPECT_EQ(UpdateMessages::Question(UpdateInfo("/s", "fixes", 93, 0, 350, 0, UpdateInfo::Stable)),
              start + "93 0 Stable, Build 350\n\nChangelog:\nfixes");
    // A snapshot is named by its one number, 1234, while the zeros for major, minor and build do
    // not appear.
    EXPECT_EQ(UpdateMessages::Question(UpdateInfo("/n", "new", 0, 0, 0, 1234, UpdateInfo::Snapshot)),
              start + "Mod version 1234\n\nChangelog:\nnew");
}

TEST_F(ScreensTest, EachUpdateChannelAddsItsNotification)
{
    FakeHttpServer server;
    // Sends HTTP requests to the loopback server. The matching call with nullptr at the end comes
    // before the server goes out of scope.
    HttpInit(server.Address().c_str());
    struct Case
    {
        std::string updates;
        std::string message;
    };
    const Case cases[] = {
        {R"({"Stable": {"Major": 92, "Minor": 2, "Build": 333, "File": "/s333", "Changelog": ""}})",
         "A new version is available - click here to update"},
        {R"({"Beta": {"Major": 92, "Minor": 2, "Build": 340, "File": "/b340", "Changelog": ""}})",
         "A new beta is available - click here to update"},
        {R"({"Snapshot": {"Snapshot": 2000000000, "File": "/n", "Changelog": ""}})",
         "A new mod update is available - click here to update"},
    };
    for (const Case &c : cases)
    {
        SCOPED_TRACE(c.message);
        Client client(folder / "unused.pref"); // fresh: no earlier announcement
        Announce(client, server, c.updates);
        // Called by hand, because this local Client is not the one the controller listens to. The
        // total of three below, one for each case, bears this out: a notification from the Client
        // as well would double it.
        controller->NotifyUpdateAvailable(&client);
        // Guards the call to back() on the next line, which is undefined for an empty list.
        ASSERT_FALSE(Model().GetNotifications().empty());
        EXPECT_EQ(Model().GetNotifications().back()->Message, c.message);
    }
    EXPECT_EQ(Model().GetNotifications().size(), 3u);
    HttpInit(nullptr);
}

TEST_F(ScreensTest, ConfirmingTheUpdaterClosesTheGameAndDownloads)
{
    FakeHttpServer server;
    HttpInit(server.Address().c_str());
    // This time the shared Client gets the answer, so the controller is notified without a direct
    // call.
    Announce(Client::Instance(), server,
             R"({"Stable": {"Major": 92, "Minor": 2, "Build": 333, "File": "/s333", "Changelog": "notes"}})");
    // The announced file "/s333" is requested under "/SBX". The reply is a normal OK, so the
    // download itself succeeds and the failure comes from the contents.
    server.Route(UpdateServerHost, "/SBX/s333", FakeHttpServer::Ok("BuTX0123456789ab"));
    // The Client told its listener, the controller.
    ASSERT_EQ(Model().GetNotifications().size(), 1u);
    // The same pointer serves both presses below, which works because cancelling leaves the entry
    // in the model.
    Notification *update = Model().GetNotifications()[0];

    // Cancelling asks again on the next press; the entry stays.
    update->Action();
    std::vector<std::string> texts = CurrentTexts();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0], "Run Updater");
    EXPECT_EQ(texts[1], "Are you sure you want to run the updater? Please save any changes before updating.\n\n"
                        "Current version:\n Mod version 1\nNew version:\n 92 2 Stable, Build 333\n\nChangelog:\nnotes");
    Key(KeyEscape);
    EXPECT_EQ(Engine().CurrentWindow, &View());
    update->Action();
    // Return confirms the question that Escape cancelled the first time; the game's view gives way
    // to the updater's task window.
    Key(KeyReturn);
    EXPECT_NE(Engine().CurrentWindow, &View());
    EXPECT_NE(dynamic_cast<TaskWindow *>(Engine().CurrentWindow), nullptr);
    EXPECT_EQ(Model().GetNotifications().size(), 1u);

    // The corrupt download ends in the updater's own prompt, whose answer stops the program.
    Engine().Running = true;
    // Nothing else ticks the engine here, so the loop does it until the failed task has been
    // replaced by its prompt.
    StepUntil([&] { Engine().Tick(); }, [&] { return dynamic_cast<ConfirmPrompt *>(Engine().CurrentWindow) != nullptr; });
    ASSERT_NE(dynamic_cast<ConfirmPrompt *>(Engine().CurrentWindow), nullptr);
    EXPECT_EQ(CurrentTexts().front(), "Autoupdate failed");
    Key(KeyReturn);
    EXPECT_FALSE(Engine().Running);
    // One request for two presses: the cancelled question started no download.
    EXPECT_EQ(server.RequestsFor("/SBX/s333").size(), 1u);
    HttpInit(nullptr);
}

TEST_F(ScreensTest, LinkNotificationsOpenOnlyWebAddressesAndStayUntilClosed)
{
    // One web address, one file address and one text beginning with a dash, which a command-line
    // tool would take for an option.
    controller->NotifyNewNotification(&Client::Instance(), {"first", "https://example.test/a"});
    controller->NotifyNewNotification(&Client::Instance(), {"second", "file:///etc/passwd"});
    controller->NotifyNewNotification(&Client::Instance(), {"third", "-x"});
    std::vector<Notification *> notes = Model().GetNotifications();
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_EQ(notes[0]->Message, "first");
    EXPECT_EQ(notes[1]->Message, "second");
    EXPECT_EQ(notes[2]->Message, "third");

    for (Notification *note : notes)
        note->Action();
    // Comparing the whole log shows that the second and third links started no tool at all, rather
    // than a tool that failed.
    EXPECT_EQ(TakeToolLog(), std::vector<std::string>{"xdg-open https://example.test/a"});
    // Acting on a notification does not remove it, whether its link was opened or not.
    EXPECT_EQ(Model().GetNotifications().size(), 3u);

    controller->RemoveNotification(notes[0]);
    // The local list is a copy and still holds the pointer that was just removed, so it is fetched
    // again before use.
    notes = Model().GetNotifications();
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0]->Message, "second");
}

TEST_F(ScreensTest, AFirstRunAsksToInstallOnceOnTheFirstFrame)
{
    // Without the preferences file, reloading makes the Client report a first run.
    std::filesystem::remove("silt.pref");
    Client::Instance().ReloadPreferences();
    ASSERT_TRUE(Client::Instance().IsFirstRun());
    // A tick alone does not bring up the question; the draw that follows does.
    Engine().Tick();
    EXPECT_EQ(Engine().CurrentWindow, &View()) << "not asked before the first frame is drawn";
    Engine().Draw();
    std::vector<std::string> texts = CurrentTexts();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0], "Install The Siltbox");
    EXPECT_EQ(texts[1], "Do you wish to install The Siltbox on this computer?\n"
                        "This allows you to open save files and saves directly from the website.");
    Key(KeyEscape);
    EXPECT_EQ(Engine().CurrentWindow, &View());
    EXPECT_TRUE(TakeToolLog().empty()) << "cancelling installs nothing";
    // A second full frame, with the first-run state not reset by the test, would bring the
    // question back if it were tied to that state alone.
    Engine().Tick();
    Engine().Draw();
    EXPECT_EQ(Engine().CurrentWindow, &View()) << "asked only once";
}

TEST_F(ScreensTest, InstallingReportsWhetherTheToolsSucceeded)
{
    struct Case
    {
        bool fail;
        std::string title;
        std::string message;
    };
    // The failing case has to come second: the file that makes the tools fail stays in place once
    // written.
    for (const Case &c : {Case{false, "Success", "Installation completed"},
                          Case{true, "Could not install", "The installation did not complete due to an error"}})
    {
        SCOPED_TRACE(c.title);
        if (c.fail)
            TempFolder::Write(failing, "");
        // Asks the same question as a first run does, but on demand, so the preferences need no
        // change here.
        Press('i', true);
        ASSERT_EQ(CurrentTexts().front(), "Install The Siltbox");
        Key(KeyReturn);
        // The result is already showing when the key press returns, so no ticks are needed in
        // between.
        const std::vector<std::string> texts = CurrentTexts();
        // Looks for the text anywhere in the window, so the check does not depend on the order of
        // the labels.
        EXPECT_THAT(texts, ::testing::Contains(c.title));
        EXPECT_THAT(texts, ::testing::Contains(c.message));
        // Shows that the result came from running the tools, and empties the log for the next
        // case.
        EXPECT_FALSE(TakeToolLog().empty());
        // Closes the result message, so the next case starts from the game's view again.
        Key(KeyReturn);
        EXPECT_EQ(Engine().CurrentWindow, &View());
    }
}

TEST_F(ScreensTest, OptionsAndRenderOptionsAreDeletedAsTheirLifetimesSay)
{
    controller->OpenRenderOptions();
    ASSERT_NE(dynamic_cast<RenderView *>(Engine().CurrentWindow), nullptr);
    Key(KeyEscape);
    EXPECT_EQ(Engine().CurrentWindow, &View());
    Engine().Tick(); // the exited screen goes here; a second opening then makes a new one
    controller->OpenRenderOptions();
    ASSERT_NE(dynamic_cast<RenderView *>(Engine().CurrentWindow), nullptr);
    Key(KeyEscape);

    controller->OpenOptions();
    ASSERT_NE(dynamic_cast<OptionsView *>(Engine().CurrentWindow), nullptr);
    // Unlike with the render options, no tick follows this exit, so the next opening meets the
    // exited screen before any clean-up in a tick.
    Key(KeyEscape);
    EXPECT_EQ(Engine().CurrentWindow, &View());
    controller->OpenOptions(); // replaces the exited one
    ASSERT_NE(dynamic_cast<OptionsView *>(Engine().CurrentWindow), nullptr);
    // The controller's destruction takes the open options screen and its window with it.
    controller.reset();
    // No window is left at all: the game's own view went with the controller too.
    EXPECT_EQ(Engine().CurrentWindow, nullptr);
}

TEST_F(ScreensTest, TheColourPickerSetsTheSelectorAndThePreset)
{
    // The picker starts from the selector's colour, which is why its red box shows "10" below.
    Model().SetColourSelectorColour(ui::Colour(10, 20, 30, 255));
    // The preset checked at the end is the active one, so this index and the one used there have
    // to agree.
    Model().SetActiveColourPreset(2);
    controller->OpenColourPicker();
    auto *picker = dynamic_cast<ColourPickerActivity *>(Engine().CurrentWindow);
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->rValue->GetText(), "10");
    // Fills in the boxes as typing would. The first three values are followed through to the
    // selector and the first to the preset.
    picker->UpdateTextboxes(200, 100, 50, 128);
    // Return accepts the colour and closes the picker; the model is read after that.
    Key(KeyReturn);
    EXPECT_EQ(Engine().CurrentWindow, &View());
    const ui::Colour chosen = Model().GetColourSelectorColour();
    EXPECT_EQ(chosen.Red, 200);
    EXPECT_EQ(chosen.Green, 100);
    EXPECT_EQ(chosen.Blue, 50);
    EXPECT_EQ(Model().GetColourPresets()[2].Red, 200);
}
