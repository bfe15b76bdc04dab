// The upload window against the fake save server: the dialogue's layout and title, the
// publish question, the upload with its form fields and authorship, failures, the
// description limit, the upload-now form on its task thread, the help texts, and a
// picture of the dialogue.
// Test labels: threads
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/SaveServerFixture.h"
#include "graphics/ImageBuffer.h"
#include "graphics/PictureFiles.h"
#include "screens/SaveWindowsFixture.h"
#include "screens/upload/SaveUploadTask.h"
#include "screens/upload/ServerSaveActivity.h"
#include "ui/Button.h"
#include "ui/Checkbox.h"
#include "ui/CopyTextButton.h"
#include "ui/Textbox.h"
#include "ui/dialogues/SaveIDMessage.h"

namespace
{
// Opens the upload window on a prepared record, works it with keys and clicks, and compares what
// is shown, what form is posted and what the callback receives. Closing the window deletes it
// together with its callback, so the results go into this log, which belongs to the fixture and
// outlives both. Once the log says deleted, the fixture's activity pointer must not be followed
// any more. OpenDialogue covers the form that waits for the user, while the upload-now tests build
// the activity themselves and tick the engine until its task has ended.
struct UploadLog
{
    std::vector<int> ids; // the id of each save handed to the callback
    std::vector<std::string> names;
    // Set by the callback's destructor. The window owns the callback, so this also tells that the
    // window is gone.
    bool deleted = false;
};

// Writes to a log it only refers to, since the callback itself dies with the window before the
// test can look.
class RecordingUploadedCallback : public ServerSaveActivity::SaveUploadedCallback
{
public:
    explicit RecordingUploadedCallback(UploadLog &log) : log(log) {}
    ~RecordingUploadedCallback() override { log.deleted = true; }
    void SaveUploaded(SaveInfo save) override
    {
        // Only the id and the name are copied out, so nothing of the save is needed after the call
        // returns.
        log.ids.push_back(save.GetID());
        log.names.push_back(save.GetName());
    }

private:
    UploadLog &log;
};

class ServerSaveTest : public SaveWindowsTest
{
protected:
    // A save record by the author with the small save, which is paused.
    static SaveInfo Record(int id, const std::string &author, const std::string &name, bool published,
                           bool withSave = true)
    {
        SaveInfo info(id, 0, 0, 0, 0, 0, author, name, "A heap of dust", published, {});
        // Without a game save the record has only its texts, which is how the test of a save
        // without data gets its input.
        if (withSave)
        {
            std::unique_ptr<GameSave> save = SmallSave();
            // Paused on purpose: the box then starts ticked, and a test can see that unticking it
            // changes the uploaded save.
            save->paused = true;
            // The record takes over the released pointer, so it must not be freed here as well.
            info.SetGameSave(save.release());
        }
        return info;
    }
    ServerSaveActivity *OpenDialogue(const SaveInfo &info)
    {
        // The activity puts itself on the engine and is deleted when it closes. The fixture's
        // pointer is a plain reference that is valid until then.
        activity = new ServerSaveActivity(info, new RecordingUploadedCallback(uploads));
        // The preview is awaited, so that no render is left running when the test ends.
        if (activity->GetSave().GetGameSave())
        {
            EXPECT_TRUE(DeliverUntil([&] { return activity->GetThumbnail() != nullptr; }));
        }
        return activity;
    }
    // Routed by path, the same path that Uploads reads, so other requests to the server do not
    // disturb the counts.
    void Answer(FakeHttpServer::Reply reply) { server.Route(SaveServerHost, "/Save.api", std::move(reply)); }
    // The log is asked first, and the pointer is only compared, never followed, so this may be
    // called after the window is gone. Being alive is not enough: another dialogue may lie on top.
    bool StillOpen() const { return !uploads.deleted && Current() == activity; }
    std::vector<std::string> Uploads() const { return server.RequestsFor("/Save.api"); }

    UploadLog uploads;
    ServerSaveActivity *activity = nullptr;
};
} // namespace

TEST_F(ServerSaveTest, TheDialoguesLayoutAndPreview)
{
    LogIn("alice");
    OpenDialogue(Record(77, "alice", "Pond", true));
    EXPECT_EQ(Current(), activity);
    EXPECT_EQ(activity->Size, ui::Point(440, 200));
    EXPECT_EQ(activity->Position, ui::Point((WINDOWW - 440) / 2, (WINDOWH - 200) / 2));
    ui::Label *title = activity->GetTitleLabel();
    EXPECT_EQ(title->Position, ui::Point(4, 5));
    EXPECT_EQ(title->Size, ui::Point(212, 16));
    EXPECT_EQ(title->TextColour, ui::Colour(140, 140, 255, 255));
    EXPECT_EQ(title->GetText(), "Modify simulation properties:");

    ui::Textbox *name = activity->GetNameField();
    EXPECT_EQ(name->GetText(), "Pond");
    EXPECT_EQ(name->placeholder, "[save name]");
    EXPECT_EQ(name->Position, ui::Point(8, 25));
    EXPECT_EQ(name->Size, ui::Point(204, 16));
    // The name has the focus from the start. Later tests rely on this when they type without
    // clicking first.
    EXPECT_TRUE(activity->IsFocused(name));
    ui::Textbox *description = activity->GetDescriptionField();
    EXPECT_EQ(description->GetText(), "A heap of dust");
    EXPECT_EQ(description->placeholder, "[save description]");
    EXPECT_EQ(description->Position, ui::Point(8, 65));
    EXPECT_EQ(description->Size, ui::Point(204, 115));
    EXPECT_TRUE(description->Multiline);
    EXPECT_EQ(description->GetLimit(), 254);
    EXPECT_EQ(description->Appearance.VerticalAlign, ui::Appearance::AlignTop);

    ui::Checkbox *publish = activity->GetPublishedCheckbox();
    EXPECT_EQ(publish->GetText(), "Publish");
    EXPECT_EQ(publish->Position, ui::Point(8, 45));
    EXPECT_EQ(publish->Size, ui::Point(140, 16));
    EXPECT_TRUE(publish->CheckState) << "the user's own published save";
    ui::Checkbox *paused = activity->GetPausedCheckbox();
    EXPECT_EQ(paused->GetText(), "Paused");
    EXPECT_EQ(paused->Position, ui::Point(160, 45));
    EXPECT_EQ(paused->Size, ui::Point(55, 16));
    EXPECT_TRUE(paused->CheckState);

    EXPECT_EQ(activity->CancelButton->GetText(), "Cancel");
    EXPECT_EQ(activity->CancelButton->Position, ui::Point(0, 184));
    EXPECT_EQ(activity->CancelButton->Size, ui::Point(145, 16));
    EXPECT_EQ(activity->OkayButton->GetText(), "Save");
    // Starts on the last column of Cancel, which spans 0 to 144, so the two share one border line.
    // 144 + 76 = 220 reaches the middle of the window.
    EXPECT_EQ(activity->OkayButton->Position, ui::Point(144, 184));
    EXPECT_EQ(activity->OkayButton->Size, ui::Point(76, 16));
    EXPECT_EQ(activity->OkayButton->Appearance.TextNormal, ui::Colour(140, 140, 255, 255));
    std::vector<std::pair<std::string, ui::Point>> helpButtons;
    // The help buttons are told from the others by their width: Cancel is 145 wide and Save 76.
    for (ui::Component *component : activity->Components)
        if (auto *button = dynamic_cast<ui::Button *>(component))
            if (button->Size.X == 150)
                helpButtons.emplace_back(button->GetText(), button->Position);
    using Placed = std::vector<std::pair<std::string, ui::Point>>;
    EXPECT_EQ(helpButtons, (Placed{{"Publishing Info", ui::Point(255, 158)}, {"Save Uploading Rules", {255, 178}}}));

    // The preview: decorations off, 204 wide in the right half, framed in grey.
    ASSERT_TRUE(DeliverUntil([&] { return activity->GetThumbnail() != nullptr; }));
    EXPECT_EQ(activity->GetThumbnail()->Width, 204);
    EXPECT_EQ(activity->GetThumbnail()->Height, 102);
    for (int i = 0; i < 20; i++)
        engine.Draw();
    const Pixel *frame = canvas->GetFrame();
    const ui::Point at = activity->Position;
    // Turns window coordinates into an index into the rows of the frame and drops the top byte
    // before comparing colours.
    auto pixel = [&](int x, int y) { return frame[y * WINDOWW + x] & 0xFFFFFF; };
    EXPECT_EQ(pixel(at.X, at.Y), 0xFFFFFFu);
    // Column 219 is the last one of the left half, which is 220 wide.
    EXPECT_EQ(pixel(at.X + 219, at.Y + 100), 0xFFFFFFu) << "the dividing line";
    // The preview starts at the same margin of 8 within the right half: 220 + 8 = 228.
    EXPECT_EQ(pixel(at.X + 220 + 8, at.Y + 25), 0xB4B4B4u) << "the preview's frame";
    // A margin of 30 on each side: 440 + 60 = 500 and 200 + 60 = 260.
    WritePng(FramePart(frame, at.X - 30, at.Y - 30, 500, 260), "upload.png");
    // Escape closes the dialogue and deletes it without sending anything.
    Key(27);
    EXPECT_TRUE(uploads.deleted);
    EXPECT_TRUE(Uploads().empty());
}

TEST_F(ServerSaveTest, TheTitleFollowsTheName)
{
    struct Case
    {
        std::string user, author, name, typed, title;
    };
    // The title says "Modify" only when the user is the author, the name is not empty and it still
    // equals the record's name. Each of the later cases breaks one of these.
    const Case cases[] = {
        {"alice", "alice", "Pond", "", "Modify simulation properties:"},
        {"alice", "alice", "Pond", "s", "Upload new simulation:"},
        {"alice", "bob", "Pond", "", "Upload new simulation:"},
        {"alice", "alice", "", "", "Upload new simulation:"},
    };
    for (const Case &c : cases)
    {
        LogIn(c.user);
        OpenDialogue(Record(77, c.author, c.name, false));
        TypeText(c.typed);
        EXPECT_EQ(activity->GetTitleLabel()->GetText(), c.title) << c.author << " " << c.name << c.typed;
        // Backspace turns "Ponds" back into "Pond", so the title has to follow every change and
        // not just the first. In the cases with nothing typed, the title is not looked at again.
        Key(8); // one letter less: the name as it was, or shorter
        if (!c.typed.empty())
        {
            EXPECT_EQ(activity->GetTitleLabel()->GetText(), "Modify simulation properties:");
        }
        // Closes this dialogue before the next case opens its own.
        Key(27);
    }
}

TEST_F(ServerSaveTest, AnEmptyNameIsRefused)
{
    LogIn("alice");
    OpenDialogue(Record(0, "alice", "", false));
    // Enter acts as the Save button. The same key then dismisses the error, which leaves the
    // dialogue open for another try.
    Key(13);
    EXPECT_EQ(DialogueTitle(), "Error");
    EXPECT_EQ(DialogueMessage(), "You must specify a save name.");
    Key(13);
    EXPECT_TRUE(StillOpen());
    EXPECT_TRUE(Uploads().empty());
    Key(27);
}

TEST_F(ServerSaveTest, AnUploadSendsTheFormAndTheStampedSave)
{
    LogIn("alice");
    Answer(FakeHttpServer::Ok("OK 1234"));
    OpenDialogue(Record(77, "alice", "Pond", false));
    // Typing adds to the end of the existing name, which gives "Pond two".
    TypeText(" two");
    // The record is unpublished and paused, so one click on each box turns publishing on and
    // pausing off.
    ClickOn(activity->GetPublishedCheckbox());
    ClickOn(activity->GetPausedCheckbox()); // off: the save opens running
    activity->GetDescriptionField()->SetText("Now with water");
    Key(13);

    ASSERT_EQ(Uploads().size(), 1u);
    const savetest::Fields fields = savetest::FormFields(Uploads()[0]);
    ASSERT_EQ(fields.size(), 4u);
    EXPECT_EQ(fields[0], (std::pair<std::string, std::string>("Name", "Pond two")));
    EXPECT_EQ(fields[1], (std::pair<std::string, std::string>("Description", "Now with water")));
    EXPECT_EQ(fields[2].first, "Data:save.bin");
    EXPECT_EQ(fields[3], (std::pair<std::string, std::string>("Publish", "Public")));
    // The posted bytes are read back into a save of their own, so the checks see what the server
    // would get and not what the window holds.
    GameSave sent(std::vector<char>(fields[2].second.begin(), fields[2].second.end()));
    sent.Expand();
    EXPECT_FALSE(sent.paused);
    const Json::Value &authors = sent.authors;
    EXPECT_EQ(authors["type"].asString(), "save");
    // The record's id was 77, but the changed name makes this a new save, so the stamp says 0.
    // With the name kept, the id stays, as the upload-now test shows.
    EXPECT_EQ(authors["id"].asInt(), 0) << "a new save";
    EXPECT_EQ(authors["username"].asString(), "alice");
    EXPECT_EQ(authors["title"].asString(), "Pond two");
    EXPECT_EQ(authors["description"].asString(), "Now with water");
    EXPECT_EQ(authors["published"].asInt(), 1);
    // Only a lower bound in seconds, since the exact time changes with every run. It rules out a
    // missing or zero date.
    EXPECT_GT(authors["date"].asUInt64(), 1600000000u);

    // "Saved Successfully!" with the new id over the scene; the callback heard of it.
    ASSERT_NE(dynamic_cast<SaveIDMessage *>(Current()), nullptr);
    // The message's labels are reached by their place in the component list: the text is at 1 and
    // the button with the id at 3.
    EXPECT_EQ(static_cast<ui::Label *>(Current()->GetComponent(1))->GetText(), "Saved Successfully!");
    EXPECT_EQ(static_cast<ui::CopyTextButton *>(Current()->GetComponent(3))->GetText(), "1234");
    // The callback's save carries the id from the server's "OK 1234", not the 77 it was opened
    // with.
    EXPECT_EQ(uploads.ids, std::vector<int>{1234});
    EXPECT_EQ(uploads.names, std::vector<std::string>{"Pond two"});
    EXPECT_TRUE(uploads.deleted);
    Key(13);
    EXPECT_EQ(Current(), &scene);
}

TEST_F(ServerSaveTest, PublishingAnotherUsersSaveAsksFirst)
{
    LogIn("alice");
    Answer(FakeHttpServer::Ok("OK 99"));
    OpenDialogue(Record(77, "bob", "Bridge", false));
    EXPECT_FALSE(activity->GetPublishedCheckbox()->CheckState) << "not the user's own save";
    // Makes the name "Bridges", so the check after Cancel can tell that the typed text was kept.
    TypeText("s");
    ClickOn(activity->GetPublishedCheckbox());
    // The question comes up because the save is bob's and the publish box is ticked. Nothing has
    // been sent at this point.
    Key(13);
    ASSERT_NE(dynamic_cast<ConfirmPrompt *>(Current()), nullptr);
    EXPECT_EQ(DialogueTitle(), "Publish");
    EXPECT_EQ(DialogueMessage(),
              "This save was created by bob, you're about to publish this under your own name; If you haven't been "
              "given permission by the author to do so, please uncheck the publish box, otherwise continue");

    // Cancelled: the dialogue is as it was.
    ClickOn(Current()->CancelButton);
    EXPECT_TRUE(StillOpen());
    EXPECT_EQ(activity->GetNameField()->GetText(), "Bridges");
    EXPECT_TRUE(activity->GetPublishedCheckbox()->CheckState);
    EXPECT_TRUE(Uploads().empty());

    // Continued, from the question's own event: uploaded, and the dialogue deleted.
    Key(13);
    ClickOn(Current()->OkayButton);
    EXPECT_EQ(Uploads().size(), 1u);
    EXPECT_EQ(uploads.ids, std::vector<int>{99});
    EXPECT_TRUE(uploads.deleted);
    ASSERT_NE(dynamic_cast<SaveIDMessage *>(Current()), nullptr);
    Key(13);
}

TEST_F(ServerSaveTest, AnotherUsersSaveUnpublishedUploadsWithoutAsking)
{
    LogIn("alice");
    Answer(FakeHttpServer::Ok("OK 100"));
    OpenDialogue(Record(77, "bob", "Bridge", false));
    Key(13);
    EXPECT_EQ(Uploads().size(), 1u);
    const savetest::Fields fields = savetest::FormFields(Uploads()[0]);
    ASSERT_EQ(fields.size(), 4u);
    // With the box clear the same field is still sent, as "Private", and no question stands before
    // the upload.
    EXPECT_EQ(fields[3].second, "Private");
    EXPECT_EQ(uploads.ids, std::vector<int>{100});
    Key(13);
}

TEST_F(ServerSaveTest, FailuresShowTheClientsError)
{
    struct Case
    {
        bool loggedIn;
        FakeHttpServer::Reply reply;
        std::string message;
    };
    // The first case would succeed if it were sent, so its error must come from the client itself.
    // The second has the "OK" but no id after it. In the third, a reply that is not an "OK"
    // becomes the message word for word.
    const Case cases[] = {
        {false, FakeHttpServer::Ok("OK 5"), "Upload failed with error:\nNot authenticated"},
        {true, FakeHttpServer::Ok("OK"), "Upload failed with error:\nServer did not return Save ID"},
        {true, FakeHttpServer::Ok("Save too large"), "Upload failed with error:\nSave too large"},
    };
    for (const Case &c : cases)
    {
        if (c.loggedIn)
            LogIn("alice");
        else
            Client::Instance().SetAuthUser(User());
        Answer(c.reply);
        // A fresh log for each case, since deleted would otherwise still be true from the case
        // before and prove nothing.
        uploads = UploadLog();
        OpenDialogue(Record(77, "alice", "Pond", false));
        Key(13);
        EXPECT_EQ(DialogueTitle(), "Error") << c.message;
        EXPECT_EQ(DialogueMessage(), c.message);
        EXPECT_TRUE(uploads.ids.empty());
        EXPECT_TRUE(uploads.deleted) << "the dialogue closed before the upload";
        Key(13);
        EXPECT_EQ(Current(), &scene);
    }
    // Three cases but two requests: the one without a user never got as far as the server.
    EXPECT_EQ(Uploads().size(), 2u) << "no request without a user";
}

TEST_F(ServerSaveTest, TheDescriptionStopsAt254Characters)
{
    LogIn("alice");
    OpenDialogue(Record(77, "alice", "Pond", false));
    // Emptied first, so the record's own text does not use up part of the limit.
    activity->GetDescriptionField()->SetText("");
    ClickOn(activity->GetDescriptionField());
    // The last 46 of the 300 letters are dropped as they are typed, and the first 254 stay.
    TypeText(std::string(300, 'd'));
    EXPECT_EQ(activity->GetDescriptionField()->GetText(), std::string(254, 'd'));
    Key(27);
}

TEST_F(ServerSaveTest, ASaveWithoutDataHasNoPreviewAndAClearPausedBox)
{
    LogIn("alice");
    OpenDialogue(Record(77, "alice", "Pond", false, false));
    EXPECT_FALSE(activity->GetPausedCheckbox()->CheckState);
    // Gives a preview that was requested by mistake the chance to arrive. Checking at once would
    // find null in either case.
    for (int i = 0; i < 20; i++)
        RequestBroker::Instance().DeliverCompleted();
    EXPECT_EQ(activity->GetThumbnail(), nullptr);
    Key(13);
    // A missing game save does not stop the dialogue from closing; the error comes from the upload
    // that follows.
    EXPECT_EQ(DialogueMessage(), "Upload failed with error:\nEmpty game save");
    Key(13);
}

TEST_F(ServerSaveTest, TheHelpButtonsShowLargeInformation)
{
    OpenDialogue(Record(77, "alice", "Pond", false));
    for (const std::string title : {"Publishing Info", "Save Uploading Rules"})
    {
        // Finds the button by its text and leaves the loop right after the click. If no button
        // matched, the dialogue would still be current and the check below would fail.
        for (ui::Component *component : activity->Components)
            if (auto *button = dynamic_cast<ui::Button *>(component); button && button->GetText() == title)
            {
                ClickOn(button);
                break;
            }
        ASSERT_NE(dynamic_cast<InformationMessage *>(Current()), nullptr) << title;
        EXPECT_EQ(DialogueTitle(), title);
        EXPECT_EQ(Current()->Size, ui::Point(400, 250));
        const std::string text = DialogueMessage();
        EXPECT_EQ(text.substr(0, 2), "\bt") << "a heading first";
        if (title == "Save Uploading Rules")
        {
            for (int i = 0; i < 20; i++)
                engine.Draw();
            const ui::Point at = Current()->Position;
            WritePng(FramePart(canvas->GetFrame(), at.X - 10, at.Y - 10, 420, 270), "upload-rules.png");
        }
        Key(13);
        EXPECT_TRUE(StillOpen());
    }
    // Searches for a tenth rule and a phrase near the subject, so the texts can be reworded
    // without breaking the test but not cut short unnoticed.
    EXPECT_NE(std::string(ServerSaveActivity::RulesText()).find("10."), std::string::npos);
    EXPECT_NE(std::string(ServerSaveActivity::PublishingText()).find("View History"), std::string::npos);
    Key(27);
}

TEST_F(ServerSaveTest, UploadNowUploadsOnItsTaskAndHandsBackTheSaveAsItWas)
{
    LogIn("alice");
    // The reply waits at a gate, so that the window is seen while the task runs.
    Answer({FakeHttpServer::Gate(), FakeHttpServer::Send("HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\nOK 31337"),
            FakeHttpServer::Close()});
    // The second argument selects the form that uploads at once. It is built here directly,
    // because OpenDialogue would wait for a preview.
    activity = new ServerSaveActivity(Record(77, "alice", "Pond", true), true, new RecordingUploadedCallback(uploads));
    EXPECT_EQ(Current(), activity);
    EXPECT_EQ(activity->Size, ui::Point(200, 50));
    // A single label fills the window, so there is no button that a key could press.
    ASSERT_EQ(activity->GetComponentCount(), 1);
    auto *label = static_cast<ui::Label *>(activity->GetComponent(0));
    EXPECT_EQ(label->GetText(), "Saving to server...");
    EXPECT_EQ(label->Size, ui::Point(200, 50));
    EXPECT_EQ(label->TextColour, ui::Colour(140, 140, 255, 255));
    Key(27);
    EXPECT_TRUE(StillOpen()) << "no buttons, so Escape does nothing";

    // The task can finish only from here on. The ticks that follow let the window notice it and
    // close.
    server.OpenGate();
    ASSERT_TRUE(TickUntil([&] { return uploads.deleted; }));
    EXPECT_EQ(Current(), &scene);
    // The server answered with 31337, yet the callback gets 77: the task worked on a copy, and the
    // window hands back the record it was given.
    EXPECT_EQ(uploads.ids, std::vector<int>{77}) << "the window's copy, not the task's";
    ASSERT_EQ(Uploads().size(), 1u);
    const savetest::Fields fields = savetest::FormFields(Uploads()[0]);
    ASSERT_EQ(fields.size(), 4u);
    GameSave sent(std::vector<char>(fields[2].second.begin(), fields[2].second.end()));
    sent.Expand();
    // The user's own save under an unchanged name keeps its id in the stamp, where the renamed
    // save above had 0.
    EXPECT_EQ(sent.authors["id"].asInt(), 77);
    EXPECT_EQ(sent.authors["published"].asInt(), 1);
    EXPECT_EQ(fields[3].second, "Public");
}

TEST_F(ServerSaveTest, UploadNowFailureClosesAndShowsTheBareError)
{
    // Nobody is logged in and no reply is routed, so the failure comes from the client without a
    // request.
    activity = new ServerSaveActivity(Record(77, "alice", "Pond", true), true, new RecordingUploadedCallback(uploads));
    ASSERT_TRUE(TickUntil([&] { return uploads.deleted; }));
    EXPECT_EQ(DialogueTitle(), "Error");
    // The bare error, without the "Upload failed with error:" line that the dialogue form puts in
    // front.
    EXPECT_EQ(DialogueMessage(), "Not authenticated");
    // On failure the callback is deleted without ever being called.
    EXPECT_TRUE(uploads.ids.empty());
    Key(13);
    EXPECT_EQ(Current(), &scene);
}

TEST_F(ServerSaveTest, TheTaskKeepsItsOwnErrorWhateverTheClientSaysLater)
{
    LogIn("alice");
    Answer(FakeHttpServer::Ok("Save too large"));
    SaveUploadTask task(Record(77, "alice", "Pond", false));
    task.Start();
    // No window runs this task, so the test polls it itself until it reports that it is done.
    ASSERT_TRUE(TickUntil([&] {
        task.Poll();
        return task.GetDone();
    }));
    EXPECT_FALSE(task.GetSuccess());
    EXPECT_EQ(task.GetError(), "Save too large");

    // Another call on the main thread leaves its own error in the Client before the
    // window hears of the task.
    Client::Instance().SetAuthUser(User());
    // Called only for the error it leaves behind. The result is handed to the caller, so it is
    // deleted at once.
    delete Client::Instance().AddTag(7, "fire");
    ASSERT_EQ(Client::Instance().GetLastError(), "Not authenticated");
    OpenDialogue(Record(77, "alice", "Pond", false));
    // The finished task is handed over by hand. The message must be the task's "Save too large",
    // although the client's last error is "Not authenticated" by now.
    activity->NotifyDone(&task);
    EXPECT_EQ(DialogueTitle(), "Error");
    EXPECT_EQ(DialogueMessage(), "Save too large");
    // The window only marks itself for deletion here, so it can still be read after the call.
    EXPECT_TRUE(activity->DestroyPending);
    delete activity; // outside any event, nothing else deletes it
    EXPECT_TRUE(uploads.deleted);
}
