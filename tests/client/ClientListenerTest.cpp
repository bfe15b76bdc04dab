// Client's listeners: registration order, removal, and the logged-in user's change.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "TempFolder.h"
#include "client/Client.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{
// Checks whom Client notifies, and in what order, by letting several listeners write to one log.
// RecordingListener appends its own name and the call's data to a vector owned by the fixture, so
// calls to different listeners form one sequence that a single comparison covers. Its optional
// reaction lets a listener change the registrations in the middle of a notification.
class RecordingListener : public ClientListener
{
public:
    RecordingListener(std::vector<std::string> &log, std::string name) : log(log), name(std::move(name)) {}

    void NotifyUpdateAvailable(Client *) override { log.push_back(name + ".Update"); }
    void NotifyAuthUserChanged(Client *sender) override
    {
        // The name is read back from the sender, so the entry also shows that the new user is in
        // place before the listeners are called.
        log.push_back(name + ".User(" + sender->GetAuthUser().Username + ")");
        if (reaction)
            reaction();
    }
    void NotifyMessageOfTheDay(Client *) override { log.push_back(name + ".Motd"); }
    void NotifyNewNotification(Client *, std::pair<std::string, std::string> notification) override
    {
        log.push_back(name + ".Note(" + notification.first + "," + notification.second + ")");
    }

    // Left empty in most tests; the caller checks it first, since calling an empty std::function
    // throws.
    std::function<void()> reaction; // runs after the user change is logged

private:
    // A reference, so the vector must outlive the listener. The fixture declares log above its
    // listeners for that reason.
    std::vector<std::string> &log;
    std::string name;
};

class ClientListenerTest : public ::testing::Test
{
protected:
    TempFolder folder;
    Client client{folder / "silt.pref"};
    std::vector<std::string> log;
    RecordingListener first{log, "first"}, second{log, "second"}, stranger{log, "stranger"};
};
} // namespace

TEST_F(ClientListenerTest, ListenersHearEachNotificationInRegistrationOrder)
{
    client.AddListener(&second);
    client.AddListener(&first);
    client.NotifyUpdateAvailable();
    client.NotifyMessageOfTheDay();
    client.NotifyNewNotification({"Text", "http://link"});
    // No separate notify call is made for the user change: SetAuthUser itself tells the listeners.
    client.SetAuthUser(User(7, "sam"));
    EXPECT_THAT(log, ElementsAre("second.Update", "first.Update", "second.Motd", "first.Motd",
                                 "second.Note(Text,http://link)", "first.Note(Text,http://link)",
                                 "second.User(sam)", "first.User(sam)"));
}

TEST_F(ClientListenerTest, RemovalTakesTheFirstEqualEntryAndAStrangersRemovalChangesNothing)
{
    client.AddListener(&first);
    client.AddListener(&second);
    // Duplicates are kept as separate entries, so one notification reaches this listener twice.
    client.AddListener(&first); // a second entry
    client.RemoveListener(&stranger);
    client.NotifyUpdateAvailable();
    EXPECT_THAT(log, ElementsAre("first.Update", "second.Update", "first.Update"));
    log.clear();
    // Of first, second, first the earliest entry goes, which leaves second, first. Had the last
    // one gone, the order would be first, second.
    client.RemoveListener(&first);
    client.NotifyUpdateAvailable();
    EXPECT_THAT(log, ElementsAre("second.Update", "first.Update"));
    log.clear();
    client.RemoveListener(&first);
    client.RemoveListener(&second);
    client.NotifyUpdateAvailable();
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(ClientListenerTest, AListenerRemovedWhileOthersAreToldHearsNothingMore)
{
    client.AddListener(&first);
    client.AddListener(&second);
    // Runs while second is still waiting for its turn. A loop over a plain copy of the list would
    // call it all the same, so the notification has to respect removals made on the way.
    first.reaction = [this] { client.RemoveListener(&second); };
    client.SetAuthUser(User(1, "ann"));
    EXPECT_THAT(log, ElementsAre("first.User(ann)"));
}

TEST_F(ClientListenerTest, SetAuthUserCopiesEveryFieldAndPrintsNoSecret)
{
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    // All five values differ, so a mixed-up or forgotten field shows.
    client.SetAuthUser(User(42, "sam", "session-id", "session-key", User::ElevationModerator));
    const User user = client.GetAuthUser();
    EXPECT_EQ(user.UserID, 42);
    EXPECT_EQ(user.Username, "sam");
    EXPECT_EQ(user.SessionID, "session-id");
    EXPECT_EQ(user.SessionKey, "session-key");
    EXPECT_EQ(user.UserElevation, User::ElevationModerator);
    // Setting a default user is how the session is cleared: the number returns to 0 and the key to
    // empty.
    client.SetAuthUser(User());
    EXPECT_EQ(client.GetAuthUser().UserID, 0);
    EXPECT_EQ(client.GetAuthUser().SessionKey, "");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}
