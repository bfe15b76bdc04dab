// Logging in against a fake save server reached through the proxy setting.
// Test labels: threads
#include <gtest/gtest.h>

#include "FakeHttpServer.h"
#include "TempFolder.h"
#include "client/Client.h"
#include "client/OnlineAddresses.h"
#include "client/http/HttpClient.h"

namespace
{
// Drives Client::Login through a real HTTP exchange with a fake server, checking both the request
// that is sent and what becomes of the answer. SetUp makes the server the client's proxy and
// registers a listener; a test then sets the reply for /Login.json and calls Login. Results come
// back three ways: in the user record passed in, through the listener's notifications, and as the
// client's last error.
class NotificationLog : public ClientListener
{
public:
    void NotifyNewNotification(Client *, std::pair<std::string, std::string> notification) override
    {
        heard.push_back(notification);
    }
    std::vector<std::pair<std::string, std::string>> heard;
};

class ClientLoginTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // As the proxy, the fake server receives requests addressed to SaveServerHost, so nothing
        // goes out to that host.
        client.SetProxy(server.Address());
        client.AddListener(&listener);
    }
    // Runs while the server and client still exist, since members are destroyed after TearDown.
    void TearDown() override { HttpInit(nullptr); }

    void Answer(const FakeHttpServer::Reply &reply) { server.Route(SaveServerHost, "/Login.json", reply); }

    // The form field's value as the request carried it.
    static std::string Field(const std::string &request, const std::string &name)
    {
        // In a multipart form a blank line ends the part's headers, so the value starts right
        // behind this marker and ends at the next line break.
        const std::string marker = "name=\"" + name + "\"\r\n\r\n";
        const std::size_t at = request.find(marker);
        // Keeps a field that was not sent apart from one sent empty, which gives "".
        if (at == std::string::npos)
            return "<absent>";
        const std::size_t begin = at + marker.size();
        // The second argument is a length, hence the subtraction: for "alice" the line break lies
        // 5 past begin.
        return request.substr(begin, request.find("\r\n", begin) - begin);
    }

    FakeHttpServer server;
    TempFolder folder;
    Client client{folder / "silt.pref"};
    NotificationLog listener;
    // Starts out filled with another user's values, so anything Login fails to overwrite or reset
    // is visible.
    User user{3, "old", "oldsid", "oldkey", User::ElevationAdmin};
};
} // namespace

TEST_F(ClientLoginTest, SendsNameAndHashWithoutAuthentication)
{
    struct Case
    {
        std::string password, hash;
    };
    // An empty password is hashed and sent like any other, not refused before the request.
    for (const Case &c : {Case{"secret", "51f38737ef29f6a5200859d8e6090f8e"},
                          Case{"", "a39046d3a23b09a913c77c5898d5c778"}})
    {
        Answer(FakeHttpServer::Ok("{}"));
        client.SetAuthUser(User(5, "alice", "sid", "skey")); // the Client's own session is not sent
        // Counts every request so far, while the list below holds only logins. Their match, 0 then
        // 1 in the first round and 1 then 2 in the second, means that each Login sends exactly one
        // request and nothing else went out.
        const std::size_t before = server.Requests().size();
        EXPECT_EQ(client.Login("alice", c.password, user), 0);
        const std::vector<std::string> requests = server.RequestsFor("/Login.json");
        ASSERT_EQ(requests.size(), before + 1);
        const std::string &request = requests.back();
        // rfind with position 0 can match only at the very start. The request line carries the
        // full address because the request goes through a proxy.
        EXPECT_EQ(request.rfind("POST http://" + std::string(SaveServerHost) + "/Login.json HTTP/1.1\r\n", 0), 0u);
        EXPECT_EQ(Field(request, "Username"), "alice");
        EXPECT_EQ(Field(request, "Hash"), c.hash) << "password \"" << c.password << "\"";
        EXPECT_EQ(request.find("X-Auth"), std::string::npos);
        // An empty text is found in any string, so for the empty password a byte that does not
        // occur in the request is searched instead.
        EXPECT_EQ(request.find(c.password.empty() ? "\x01" : c.password), std::string::npos);
    }
}

TEST_F(ClientLoginTest, FillsTheRecordAndAnnouncesNotifications)
{
    struct Case
    {
        std::string elevation;
        int expected;
    };
    // The elevation texts are compared exactly: "admin" in lower case gives no elevation.
    for (const Case &c : {Case{"Mod", User::ElevationModerator}, Case{"Admin", User::ElevationAdmin},
                          Case{"admin", User::ElevationNone}, Case{"", User::ElevationNone}})
    {
        // Emptied in each round, so the check below sees only this login's notification.
        listener.heard.clear();
        Answer(FakeHttpServer::Ok(R"({"Status": 1, "UserID": 5, "SessionID": "sid", "SessionKey": "skey", )"
                                  R"("Elevation": ")" + c.elevation + R"(", )"
                                  R"("Notifications": [{"Text": "Hi", "Link": "http://x/1"}]})"));
        ASSERT_EQ(client.Login("Alice", "secret", user), 0) << client.GetLastError();
        EXPECT_EQ(user.UserID, 5);
        EXPECT_EQ(user.Username, "Alice") << "the name as typed";
        EXPECT_EQ(user.SessionID, "sid");
        EXPECT_EQ(user.SessionKey, "skey");
        EXPECT_EQ(user.UserElevation, c.expected) << c.elevation;
        EXPECT_EQ(listener.heard, (std::vector<std::pair<std::string, std::string>>{{"Hi", "http://x/1"}}));
        EXPECT_EQ(client.GetAuthUser().UserID, 0) << "the Client's user changes only through SetAuthUser";
    }
    // The client adds up what the listener's log forgets: four logins with one notification each
    // make 4.
    EXPECT_EQ(client.GetServerNotifications().size(), 4u);
}

TEST_F(ClientLoginTest, FailuresResetTheRecord)
{
    struct Case
    {
        FakeHttpServer::Reply reply;
        std::string error;
    };
    // The failures cover each stage: a refusal with the server's own text, an answer that is no
    // JSON, a member of the wrong type, an HTTP error, and a 200 answer with no body, which is
    // reported as 603.
    const Case cases[] = {
        {FakeHttpServer::Ok(R"({"Status": 0, "Error": "Wrong password"})"), "Wrong password"},
        {FakeHttpServer::Ok("no json here"), "Could not read response: "},
        {FakeHttpServer::Ok(R"({"UserID": "five"})"), "Could not read response: "},
        {FakeHttpServer::Whole("HTTP/1.1 404 Not Found\r\nContent-Length: 2\r\n\r\n{}"), "HTTP Error 404: Not Found"},
        {FakeHttpServer::Whole("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"),
         "HTTP Error 603: Malformed Response"},
    };
    for (const Case &c : cases)
    {
        // Filled again in every round; otherwise the record emptied by the previous failure would
        // pass by itself.
        user = User(3, "old", "oldsid", "oldkey", User::ElevationAdmin);
        Answer(c.reply);
        EXPECT_EQ(client.Login("alice", "secret", user), 1);
        // Only the start is compared, because for unreadable answers the parser's own message
        // follows the colon.
        EXPECT_EQ(client.GetLastError().substr(0, c.error.size()), c.error);
        EXPECT_EQ(user.UserID, 0);
        EXPECT_EQ(user.Username, "");
        EXPECT_EQ(user.SessionID, "");
        EXPECT_EQ(user.SessionKey, "");
    }
}

TEST_F(ClientLoginTest, AnEmptyAnswerSucceedsAsNobody)
{
    // Without a Status member the answer counts as success, unlike "Status": 0. The number then
    // reads as 0, while the name comes from the call.
    Answer(FakeHttpServer::Ok("{}"));
    EXPECT_EQ(client.Login("alice", "secret", user), 0);
    EXPECT_EQ(user.UserID, 0);
    EXPECT_EQ(user.Username, "alice");
    EXPECT_TRUE(listener.heard.empty());
}
