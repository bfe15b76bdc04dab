// Client's start-up check against a fake save server and update host, told apart by their
// Host lines behind the proxy setting; the tick, and the user written at shutdown.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>

#include "FakeHttpServer.h"
#include "NestedJson.h"
#include "TempFolder.h"
#include "WaitUntil.h"
#include "client/Client.h"
#include "client/OnlineAddresses.h"
#include "client/http/HttpClient.h"

namespace
{
// Writes each event as a line of text with the listener's name in front, such as "first.User(0)".
// Two of these share one log, so a test can count what each heard and see the order. The user and
// the message are read from the client during the call, which shows that they are already up to
// date when listeners are told.
class EventLog : public ClientListener
{
public:
    EventLog(std::vector<std::string> &log, std::string name) : log(log), name(std::move(name)) {}
    void NotifyUpdateAvailable(Client *) override { log.push_back(name + ".Update"); }
    void NotifyAuthUserChanged(Client *sender) override
    {
        log.push_back(name + ".User(" + std::to_string(sender->GetAuthUser().UserID) + ")");
    }
    void NotifyMessageOfTheDay(Client *sender) override { log.push_back(name + ".Motd(" + sender->GetMessageOfTheDay() + ")"); }
    void NotifyNewNotification(Client *, std::pair<std::string, std::string> note) override
    {
        log.push_back(name + ".Note(" + note.first + "," + note.second + ")");
    }

private:
    // Only a reference: the log has to be declared before the listeners that write to it.
    std::vector<std::string> &log;
    std::string name;
};

const std::string PrimaryPath = "/Startup.json";
const std::string SecondaryPath = "/SBX/Startup.json";
// Holds a user with a session, and the update mark that the start has to clear.
const std::string LoggedInPreferences =
    R"({"User": {"ID": 5, "Username": "alice", "SessionID": "sid", "SessionKey": "skey", "Elevation": "None"},)"
    R"( "version": {"update": true}})";

class ClientStartupTest : public ::testing::Test
{
protected:
    void TearDown() override { HttpInit(nullptr); }

    // A new round: a new Client, server and preferences folder, and an empty log.
    void Reset()
    {
        // The client goes first, as it talks to the server and was given a path in the folder. The
        // log is emptied only when no old client is left to write to it.
        client.reset();
        server.reset();
        folder.reset();
        folder = std::make_unique<TempFolder>();
        server = std::make_unique<FakeHttpServer>();
        log.clear();
    }

    void Start(const std::string &preferences, const std::string &primary, const std::string &secondary)
    {
        StartWith(preferences, FakeHttpServer::Ok(primary), FakeHttpServer::Ok(secondary));
    }

    // Takes whole replies, so that a test can delay or damage one; Start wraps two plain JSON
    // bodies for it.
    void StartWith(const std::string &preferences, FakeHttpServer::Reply primary, FakeHttpServer::Reply secondary)
    {
        Reset();
        // Empty preferences mean no file at all, so the client starts without a user.
        if (!preferences.empty())
            std::ofstream(*folder / "silt.pref") << preferences;
        // The preferences have to be on disk before this, since the client gets its user from
        // them.
        client = std::make_unique<Client>(*folder / "silt.pref");
        // Listeners and routes come before Initialise, which sends the requests: no event may be
        // missed and no request may find its route absent.
        client->AddListener(&first);
        client->AddListener(&second);
        server->Route(SaveServerHost, PrimaryPath, std::move(primary));
        server->Route(UpdateServerHost, SecondaryPath, std::move(secondary));
        // The fake server's address goes in as the proxy, so requests for both hosts arrive at the
        // same server.
        client->Initialise(server->Address());
    }

    // Ticks (as the main loop does, only faster) until the condition holds, within the
    // bound against a hang.
    bool TickUntil(const std::function<bool()> &done)
    {
        return StepUntil([&] { client->Tick(); }, done);
    }

    // Both answers handled: every request came, and the events counted have been heard.
    void TickUntilHeard(std::size_t events)
    {
        ASSERT_TRUE(TickUntil([&] { return server->Requests().size() >= 2 && log.size() >= events; }))
            << ::testing::PrintToString(log);
        TickUntilAnswered();
    }

    // Ticks until both start-up answers have been handled: nothing more can come of them.
    void TickUntilAnswered()
    {
        ASSERT_TRUE(TickUntil([&] { return !client->StartupRequestsPending(); }));
    }

    std::string Request(const std::string &path)
    {
        const std::vector<std::string> requests = server->RequestsFor(path);
        EXPECT_EQ(requests.size(), 1u) << path;
        // Empty if no request came, so that the caller's checks fail instead of reading past the
        // end.
        return requests.empty() ? "" : requests[0];
    }

    std::unique_ptr<TempFolder> folder;
    std::unique_ptr<FakeHttpServer> server;
    std::unique_ptr<Client> client;
    // Declared before the two listeners, which keep a reference to it.
    std::vector<std::string> log;
    EventLog first{log, "first"}, second{log, "second"};
};
} // namespace

TEST_F(ClientStartupTest, LoggedInRequestsCarryTheSession)
{
    // The four lines awaited below are the notification and the message of the day, each heard
    // twice.
    Start(LoggedInPreferences, R"({"Session": true, "Notifications": [{"Text": "p", "Link": "l"}]})", "{}");
    // The default passed is true, so false can only be the stored value. No tick has run yet, so
    // no answer can have caused it.
    EXPECT_FALSE(client->GetPrefBool("version.update", true)) << "cleared before any request";
    TickUntilHeard(4);
    const std::string primary = Request(PrimaryPath);
    // Searching backwards from position 0 tests whether the request begins with this text. The
    // line holds the full URL because the request goes through the proxy.
    EXPECT_EQ(primary.rfind("GET http://" + std::string(SaveServerHost) + PrimaryPath + " HTTP/1.1\r\n", 0), 0u);
    EXPECT_NE(primary.find("\r\nHost: " + std::string(SaveServerHost) + "\r\n"), std::string::npos);
    // The line breaks on both sides make sure that a whole header line matches, not a part of a
    // longer one.
    EXPECT_NE(primary.find("\r\nX-Auth-User-Id: 5\r\n"), std::string::npos) << primary;
    EXPECT_NE(primary.find("\r\nX-Auth-Session-Key: sid\r\n"), std::string::npos) << primary;
    // The session key from the preferences stays on this side; only the session ID is sent.
    EXPECT_EQ(primary.find("skey"), std::string::npos);
    const std::string secondary = Request(SecondaryPath);
    EXPECT_EQ(secondary.rfind("GET http://" + std::string(UpdateServerHost) + SecondaryPath + " HTTP/1.1\r\n", 0),
              0u);
    // The update host learns the user's name but neither the ID nor the session.
    EXPECT_NE(secondary.find("\r\nX-Auth-User: alice\r\n"), std::string::npos) << secondary;
    EXPECT_EQ(secondary.find("X-Auth-User-Id"), std::string::npos);
    EXPECT_EQ(secondary.find("X-Auth-Session-Key"), std::string::npos);
    EXPECT_EQ(secondary.find("sid"), std::string::npos);
    EXPECT_EQ(client->GetAuthUser().UserID, 5) << "a held session keeps the user";
}

TEST_F(ClientStartupTest, LoggedOutRequestsCarryNoAuthentication)
{
    Start("", R"({"Session": false})", "{}");
    TickUntilHeard(4);
    // The common beginning of the header names rules out all of them at once.
    EXPECT_EQ(Request(PrimaryPath).find("X-Auth"), std::string::npos);
    EXPECT_EQ(Request(SecondaryPath).find("X-Auth"), std::string::npos);
}

TEST_F(ClientStartupTest, AnEndedSessionLogsOutAndShutdownWritesNobody)
{
    // A missing member and a null count as an ended session just as false does: only true keeps
    // the user.
    for (const std::string primary : {"{}", R"({"Session": false})", R"({"Session": null})"})
    {
        SCOPED_TRACE(primary);
        Start(LoggedInPreferences, primary, R"({"MessageOfTheDay": "hello"})");
        TickUntilHeard(4);
        EXPECT_EQ(client->GetAuthUser().UserID, 0);
        // Told exactly once each, although two answers are handled.
        EXPECT_EQ(std::count(log.begin(), log.end(), "first.User(0)"), 1);
        EXPECT_EQ(std::count(log.begin(), log.end(), "second.User(0)"), 1);
        // Logging out over one answer does not discard the message from the other.
        EXPECT_EQ(client->GetMessageOfTheDay(), "hello");
        client->Shutdown();
        std::ifstream file(*folder / "silt.pref");
        Json::Value written;
        file >> written;
        // Reading an absent member also gives null, so its presence is checked first: the user is
        // written as an explicit null.
        ASSERT_TRUE(written.isMember("User"));
        EXPECT_TRUE(written["User"].isNull());
        HttpInit(nullptr);
    }
}

TEST_F(ClientStartupTest, AHeldSessionKeepsTheUser)
{
    Start(LoggedInPreferences, R"({"Session": true})", R"({"MessageOfTheDay": "hello"})");
    // Two lines are enough here, the message of the day for each listener, as no logout is due.
    TickUntilHeard(2);
    EXPECT_EQ(client->GetAuthUser().UserID, 5);
    EXPECT_EQ(std::count(log.begin(), log.end(), "first.User(0)"), 0);
}

TEST_F(ClientStartupTest, SessionFalseAlsoLogsOut)
{
    Start(LoggedInPreferences, R"({"Session": false})", "{}");
    TickUntilHeard(4);
    EXPECT_EQ(client->GetAuthUser().UserID, 0);
}

// The save server holds its start-up answer, "Session": false, until the test has logged
// in (or not): the verdict is about the session the request carried, and only that one
// is logged out.
TEST_F(ClientStartupTest, ALateEndedSessionLogsOutOnlyTheSessionItWasAskedAbout)
{
    const struct
    {
        const char *what;
        std::string preferences; // who was logged in when the request went out
        const char *login;       // a login while the answer is held; null: none
        const char *loginSession;
        // Zero stands for logged out.
        int expectedUser;
        const char *expectedSession;
    } cases[] = {
        {"nobody asked about, then a login", "", "bob", "bobsid", 7, "bobsid"},
        {"alice asked about, then bob logged in", LoggedInPreferences, "bob", "bobsid", 7, "bobsid"},
        {"alice asked about, then a new session of hers", LoggedInPreferences, "alice", "sid2", 5, "sid2"},
        {"alice asked about and still current", LoggedInPreferences, nullptr, nullptr, 0, ""},
    };
    // In the third case the user ID stays 5 and only the session differs, so comparing users would
    // not do: the client has to compare the session the request carried with the current one.
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.what);
        FakeHttpServer::Reply held =
            FakeHttpServer::Ok(R"({"Session": false, "Notifications": [{"Text": "late", "Link": "l"}]})");
        // The gate comes before the first byte, so nothing of the answer arrives until it is
        // opened.
        held.insert(held.begin(), FakeHttpServer::Gate());
        StartWith(c.preferences, held, FakeHttpServer::Ok("{}"));
        // The request must have gone out with the old session before anyone logs in; otherwise the
        // verdict would be about the new one.
        ASSERT_TRUE(TickUntil([&] { return !server->RequestsFor(PrimaryPath).empty(); }));
        if (c.login)
        {
            // The login is answered while the start-up answer is still held, with the ID and
            // session the case expects to survive.
            server->Route(SaveServerHost, "/Login.json",
                          FakeHttpServer::Ok(R"({"Status": 1, "UserID": )" + std::to_string(c.expectedUser) +
                                             R"(, "SessionID": ")" + c.loginSession +
                                             R"(", "SessionKey": "key", "Elevation": "None"})"));
            User user;
            ASSERT_EQ(client->Login(c.login, "secret", user), 0) << client->GetLastError();
            client->SetAuthUser(user); // as the login screen does with a login that worked
        }
        // Drops what the login and the other answer have logged so far, so that the counts below
        // belong to the held answer.
        log.clear();
        server->OpenGate();
        // The note travels in the same answer as the verdict, so hearing it shows that the answer
        // was handled, also in the cases where no logout follows.
        ASSERT_TRUE(TickUntil([&] { return std::count(log.begin(), log.end(), "first.Note(late,l)") == 1; }))
            << ::testing::PrintToString(log);

        EXPECT_EQ(client->GetAuthUser().UserID, c.expectedUser);
        EXPECT_EQ(client->GetAuthUser().SessionID, c.expectedSession);
        // The late answer may announce a logout only where it really caused one.
        EXPECT_EQ(std::count(log.begin(), log.end(), "first.User(0)"), c.expectedUser ? 0 : 1);
        // The preferences have to agree with the memory: the surviving login is written, or null
        // if nobody is left.
        client->Shutdown();
        std::ifstream file(*folder / "silt.pref");
        Json::Value written;
        file >> written;
        if (c.expectedUser)
            EXPECT_EQ(written["User"]["ID"].asInt(), c.expectedUser) << written.toStyledString();
        else
            EXPECT_TRUE(written["User"].isNull()) << written.toStyledString();
        HttpInit(nullptr);
    }
}

namespace
{
struct UpdateCase
{
    const char *name;
    std::string updates;
    bool announced;
    // A default UpdateInfo where nothing is announced.
    UpdateInfo expected;
};

// Builds a stable or beta entry of the answer. Only the file and the build vary; the version stays
// 92.2.
std::string Version(const std::string &file, int build)
{
    return R"({"Major": 92, "Minor": 2, "Build": )" + std::to_string(build) + R"(, "File": ")" + file +
           R"(", "Changelog": "notes"})";
}

// Snapshots are told apart by one number of their own and carry no major, minor or build.
std::string SnapshotVersion(const std::string &file, int id)
{
    return R"({"Snapshot": )" + std::to_string(id) + R"(, "File": ")" + file + R"(", "Changelog": "snap"})";
}

// Build 332 and snapshot 1 are not newer than the running program, while 333 and 2 are. A snapshot
// goes before a stable version, and a stable one before a beta even if the beta's build is higher,
// as with 333 against 334. A file has to be a plain path on the host: one with "..", a blank or a
// whole URL makes the entry count for nothing.
const UpdateCase UpdateCases[] = {
    {"SnapshotWins",
     R"({"Stable": )" + Version("/Download/Silt333", 333) + R"(, "Snapshot": )" + SnapshotVersion("/Snap/s2", 2) +
         "}",
     true, UpdateInfo("/Snap/s2", "snap", 0, 0, 0, 2, UpdateInfo::Snapshot)},
    {"NothingNewer",
     R"({"Stable": )" + Version("/Download/Silt332", 332) + R"(, "Beta": )" + Version("/b", 332) +
         R"(, "Snapshot": )" + SnapshotVersion("/s1", 1) + "}",
     false, UpdateInfo()},
    {"Stable", R"({"Stable": )" + Version("/Download/Silt-333_x.bin", 333) + "}", true,
     UpdateInfo("/Download/Silt-333_x.bin", "notes", 92, 2, 333, 0, UpdateInfo::Stable)},
    {"BetaOnly", R"({"Beta": )" + Version("/Beta/b334", 334) + "}", true,
     UpdateInfo("/Beta/b334", "notes", 92, 2, 334, 0, UpdateInfo::Beta)},
    {"StableBeforeBeta", R"({"Stable": )" + Version("/s333", 333) + R"(, "Beta": )" + Version("/b334", 334) + "}",
     true, UpdateInfo("/s333", "notes", 92, 2, 333, 0, UpdateInfo::Stable)},
    {"ClimbingFile", R"({"Snapshot": )" + SnapshotVersion("/../x", 2) + "}", false, UpdateInfo()},
    {"BlankInFile", R"({"Stable": )" + Version("/a b", 333) + "}", false, UpdateInfo()},
    {"RelativeFile", R"({"Stable": )" + Version("http://elsewhere/x", 333) + "}", false, UpdateInfo()},
};

// The base is an ordinary fixture, so the parameter is added through this second base.
class ClientUpdatesTest : public ClientStartupTest, public ::testing::WithParamInterface<UpdateCase>
{
};
} // namespace

TEST_P(ClientUpdatesTest, AnnouncesTheNewestUsableVersionOnce)
{
    const UpdateCase &c = GetParam();
    // The save server's copies are ignored: only the update host's answer counts.
    Start("",
          R"({"Session": false, "MessageOfTheDay": "primary", "Updates": {"Stable": )" + Version("/p", 999) + "}}",
          R"({"MessageOfTheDay": "secondary", "Updates": )" + c.updates + "}");
    TickUntilHeard(4);
    // Both answers carry a message, and the update host's must win in whichever order they arrive.
    EXPECT_EQ(client->GetMessageOfTheDay(), "secondary");
    EXPECT_EQ(std::count(log.begin(), log.end(), "first.Update"), c.announced ? 1 : 0);
    // Compared field by field in the quiet cases as well, where a refused entry must leave nothing
    // behind.
    const UpdateInfo info = client->GetUpdateInfo();
    EXPECT_EQ(info.File, c.expected.File);
    EXPECT_EQ(info.Changelog, c.expected.Changelog);
    EXPECT_EQ(info.Major, c.expected.Major);
    EXPECT_EQ(info.Minor, c.expected.Minor);
    EXPECT_EQ(info.Build, c.expected.Build);
    EXPECT_EQ(info.Time, c.expected.Time);
    EXPECT_EQ(info.Type, c.expected.Type);
}

INSTANTIATE_TEST_SUITE_P(Updates, ClientUpdatesTest, ::testing::ValuesIn(UpdateCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ClientStartupTest, NotificationsOfBothAnswersInArrivalOrder)
{
    struct Case
    {
        // Which server answers first; the other one is held at the gate.
        bool primaryFirst;
        std::vector<std::string> expected;
    };
    const std::string primary = R"({"Session": true, "Notifications": [{"Text": "p1", "Link": "a"}, )"
                                R"({"Text": "p2", "Link": "b"}]})";
    const std::string secondary = R"({"Notifications": [{"Text": "s1", "Link": "c"}, {"Text": "s2", "Link": "d"}]})";
    for (const bool primaryFirst : {true, false})
    {
        SCOPED_TRACE(primaryFirst ? "save server first" : "update host first");
        // The later answer waits at a gate until the first one's notes are in.
        FakeHttpServer::Reply late = FakeHttpServer::Ok(primaryFirst ? secondary : primary);
        late.insert(late.begin(), FakeHttpServer::Gate());
        StartWith("", primaryFirst ? FakeHttpServer::Ok(primary) : late,
                  primaryFirst ? late : FakeHttpServer::Ok(secondary));
        // Both notes of the first answer have to be in before the gate opens, or the order would
        // be left to chance.
        ASSERT_TRUE(TickUntil([&] { return client->GetServerNotifications().size() == 2; }));
        server->OpenGate();
        ASSERT_TRUE(TickUntil([&] { return client->GetServerNotifications().size() == 4; }));
        const std::vector<std::pair<std::string, std::string>> p{{"p1", "a"}, {"p2", "b"}}, s{{"s1", "c"}, {"s2", "d"}};
        // The notes of the first answer, to which those of the held one are added below.
        std::vector<std::pair<std::string, std::string>> expected = primaryFirst ? p : s;
        for (const auto &note : primaryFirst ? s : p)
            expected.push_back(note);
        EXPECT_EQ(client->GetServerNotifications(), expected);
        // Keeps the notes the first listener heard; the second hears the same ones, and other
        // events may lie between them.
        std::vector<std::string> notes;
        for (const std::string &entry : log)
            if (entry.rfind("first.Note", 0) == 0)
                notes.push_back(entry);
        ASSERT_EQ(notes.size(), 4u);
        // With four notes, the first and the last come from different answers, so these two checks
        // show the order the listener heard.
        EXPECT_EQ(notes[0], "first.Note(" + expected[0].first + "," + expected[0].second + ")");
        EXPECT_EQ(notes[3], "first.Note(" + expected[3].first + "," + expected[3].second + ")");
    }
}

TEST_F(ClientStartupTest, UnusableAnswersAreDroppedQuietly)
{
    struct Case
    {
        const char *name;
        FakeHttpServer::Reply reply;
        // Whether the message of the day is announced: a readable answer without one still
        // announces an empty text, but an unreadable one announces nothing.
        bool motdHeard;
    };
    const Case cases[] = {
        {"EmptyObject", FakeHttpServer::Ok("{}"), true},
        {"NotJson", FakeHttpServer::Ok("<html>"), false},
        {"NotFound", FakeHttpServer::Whole("HTTP/1.1 404 Not Found\r\nContent-Length: 2\r\n\r\n{}"), false},
        {"NoBody", FakeHttpServer::Whole("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"), false},
        // A member of the wrong type abandons the rest; what came before it stays done.
        {"WrongTypeLater", FakeHttpServer::Ok(R"({"Notifications": [{"Text": "n", "Link": "l"}], "MessageOfTheDay": [1]})"),
         false},
        {"NestedPastTheLimit", FakeHttpServer::Ok(nestedjson::Nested(nestedjson::ReaderDepthLimit + 1, false)),
         false},
    };
    for (const Case &c : cases)
    {
        SCOPED_TRACE(c.name);
        // The save server's answer is good in each case, so whatever is missing is down to the
        // update host's.
        StartWith("", FakeHttpServer::Ok(R"({"Session": true})"), c.reply);
        ASSERT_TRUE(TickUntil([&] { return server->Requests().size() >= 2; }));
        // Most of the checks below are for things that must not have happened, so both answers
        // have to be handled first.
        TickUntilAnswered();
        EXPECT_EQ(std::count(log.begin(), log.end(), "first.Motd()"), c.motdHeard ? 1 : 0);
        EXPECT_EQ(std::count(log.begin(), log.end(), "first.Update"), 0);
        // Only that case has a note ahead of the member that fails, and it is kept.
        EXPECT_EQ(client->GetServerNotifications().size(), std::string(c.name) == "WrongTypeLater" ? 1u : 0u);
    }
}
