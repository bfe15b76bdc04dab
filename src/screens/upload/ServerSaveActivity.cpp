/*
 * Drives both forms of the upload window from one class. In the dialogue form, button and text
 * actions call back into the window, Save checks the input and UploadSave copies the widgets into
 * the save before sending it. The upload-now form stamps the save, starts a task in its
 * constructor and waits: OnTick polls it and NotifyDone ends the window. Both forms share the
 * save, the optional callback and AddAuthorInfo, which has to run after the save's fields are
 * final and before the upload. The preview arrives separately through OnRequestDone and is drawn
 * once present.
 */
#include "screens/upload/ServerSaveActivity.h"

#include <ctime>

#include <json/json.h>

#include "client/Client.h"
#include "client/GameSave.h"
#include "client/RequestBroker.h"
#include "graphics/Canvas.h"
#include "graphics/ImageBuffer.h"
#include "screens/upload/SaveToServerPicture.h"
#include "screens/upload/SaveUploadTask.h"
#include "ui/Button.h"
#include "ui/Checkbox.h"
#include "ui/Engine.h"
#include "ui/Label.h"
#include "ui/Textbox.h"
#include "ui/dialogues/ConfirmPrompt.h"
#include "ui/dialogues/ErrorMessage.h"
#include "ui/dialogues/InformationMessage.h"
#include "ui/dialogues/SaveIDMessage.h"

namespace
{
const ui::Colour TitleColour(140, 140, 255, 255);
constexpr float PictureAlpha = 0.7f;
constexpr int PictureX = -10;
constexpr int PreviewTop = 25;

void Align(ui::Component *component, int horizontal, int vertical)
{
    component->Appearance.HorizontalAlign = horizontal;
    component->Appearance.VerticalAlign = vertical;
}

// Asks the Client afresh on each call, so ownership is judged by the user logged in at that
// moment, not when the window opened.
std::string LoggedInName()
{
    return Client::Instance().GetAuthUser().Username;
}
} // namespace

class ServerSaveActivity::NameChangedAction : public ui::TextboxAction
{
public:
    explicit NameChangedAction(ServerSaveActivity *activity) : activity(activity) {}
    void TextChangedCallback(ui::Textbox *sender) override { activity->CheckName(sender->GetText()); }

private:
    ServerSaveActivity *activity;
};

class ServerSaveActivity::CancelAction : public ui::ButtonAction
{
public:
    explicit CancelAction(ServerSaveActivity *activity) : activity(activity) {}
    void ActionCallback(ui::Button *) override { activity->Exit(); }

private:
    ServerSaveActivity *activity;
};

class ServerSaveActivity::SaveAction : public ui::ButtonAction
{
public:
    explicit SaveAction(ServerSaveActivity *activity) : activity(activity) {}
    void ActionCallback(ui::Button *) override { activity->Save(); }

private:
    ServerSaveActivity *activity;
};

class ServerSaveActivity::PublishingAction : public ui::ButtonAction
{
public:
    explicit PublishingAction(ServerSaveActivity *activity) : activity(activity) {}
    void ActionCallback(ui::Button *) override { activity->ShowPublishingInfo(); }

private:
    ServerSaveActivity *activity;
};

class ServerSaveActivity::RulesAction : public ui::ButtonAction
{
public:
    explicit RulesAction(ServerSaveActivity *activity) : activity(activity) {}
    void ActionCallback(ui::Button *) override { activity->ShowRules(); }

private:
    ServerSaveActivity *activity;
};

// The parameter save hides the member of the same name, so the body goes through this->save; a
// change made to plain save would be lost when the constructor returns.
ServerSaveActivity::ServerSaveActivity(SaveInfo save, SaveUploadedCallback *callback)
    : WindowActivity(ui::Point(-1, -1), ui::Point(Width, Height)), save(save), callback(callback)
{
    const int W = Size.X, H = Size.Y;

    titleLabel = new ui::Label(ui::Point(4, 5), ui::Point(W / 2 - 8, 16), "");
    titleLabel->TextColour = TitleColour;
    Align(titleLabel, ui::Appearance::AlignLeft, ui::Appearance::AlignMiddle);
    AddComponent(titleLabel);
    // Sets the first title, so it has to follow the creation of titleLabel, which CheckName writes
    // to.
    CheckName(this->save.GetName());

    auto *previewLabel = new ui::Label(ui::Point(W / 2 + 4, 5), ui::Point(W / 2 - 8, 16), "Preview:");
    previewLabel->TextColour = TitleColour;
    Align(previewLabel, ui::Appearance::AlignLeft, ui::Appearance::AlignMiddle);
    AddComponent(previewLabel);

    nameField = new ui::Textbox(ui::Point(8, 25), ui::Point(W / 2 - 16, 16), this->save.GetName(), "[save name]");
    Align(nameField, ui::Appearance::AlignLeft, ui::Appearance::AlignMiddle);
    nameField->SetAction(new NameChangedAction(this));
    AddComponent(nameField);
    FocusComponent(nameField);

    // With H = 200 the box is 115 high and runs from y = 65 to 180, ending 4 pixels above the
    // bottom buttons at y = 184.
    descriptionField = new ui::Textbox(ui::Point(8, 65), ui::Point(W / 2 - 16, H - 85),
                                       this->save.GetDescription(), "[save description]");
    descriptionField->SetMultiline(true);
    descriptionField->SetInputType(ui::Textbox::PrintableMultiline);
    descriptionField->SetLimit(DescriptionLimit);
    Align(descriptionField, ui::Appearance::AlignLeft, ui::Appearance::AlignTop);
    AddComponent(descriptionField);

    publishedCheckbox = new ui::Checkbox(ui::Point(8, 45), ui::Point(W / 2 - 80, 16), "Publish", "");
    // Another user's save starts unticked even if it is published, so publishing it under the
    // current name takes a deliberate click.
    publishedCheckbox->CheckState = LoggedInName() == this->save.GetUserName() && this->save.GetPublished();
    AddComponent(publishedCheckbox);

    pausedCheckbox = new ui::Checkbox(ui::Point(160, 45), ui::Point(55, 16), "Paused", "");
    // A save without a GameSave has no paused state to read and starts unticked.
    pausedCheckbox->CheckState = this->save.GetGameSave() && this->save.GetGameSave()->paused;
    AddComponent(pausedCheckbox);

    // The two bottom buttons fill the left half: with W = 440 this one covers x = 0 to 145 and
    // Save covers 144 to 220, so they overlap by one pixel and their borders share a column.
    auto *cancelButton = new ui::Button(ui::Point(0, H - 16), ui::Point(W / 2 - 75, 16), "Cancel", "");
    Align(cancelButton, ui::Appearance::AlignLeft, ui::Appearance::AlignMiddle);
    cancelButton->Appearance.BorderNormal = ui::Colour(200, 200, 200, 255);
    cancelButton->SetAction(new CancelAction(this));
    AddComponent(cancelButton);
    CancelButton = cancelButton;

    auto *okayButton = new ui::Button(ui::Point(W / 2 - 76, H - 16), ui::Point(76, 16), "Save", "");
    Align(okayButton, ui::Appearance::AlignLeft, ui::Appearance::AlignMiddle);
    okayButton->Appearance.TextNormal = TitleColour;
    okayButton->SetAction(new SaveAction(this));
    AddComponent(okayButton);
    OkayButton = okayButton;

    // Centred in the right half: 3 * 440 / 4 is 330, the middle of 220 to 440, and half the
    // button's width of 150 is taken off, giving x = 255.
    auto *publishingButton =
        new ui::Button(ui::Point(3 * W / 4 - 75, H - 42), ui::Point(150, 16), "Publishing Info", "");
    Align(publishingButton, ui::Appearance::AlignCentre, ui::Appearance::AlignMiddle);
    publishingButton->Appearance.TextNormal = TitleColour;
    publishingButton->SetAction(new PublishingAction(this));
    AddComponent(publishingButton);

    auto *rulesButton =
        new ui::Button(ui::Point(3 * W / 4 - 75, H - 22), ui::Point(150, 16), "Save Uploading Rules", "");
    Align(rulesButton, ui::Appearance::AlignCentre, ui::Appearance::AlignMiddle);
    rulesButton->Appearance.TextNormal = TitleColour;
    rulesButton->SetAction(new RulesAction(this));
    AddComponent(rulesButton);

    // The 204 passed here (440 / 2 - 16) fits the 220-pixel right half with room on both sides.
    // The result comes back later through OnRequestDone, so the window has to stay registered only
    // as long as it lives.
    if (this->save.GetGameSave())
        RequestBroker::Instance().QueueThumbnailRender(this->save.GetGameSave(), false, true, W / 2 - 16, -1, this);
}

// Creates none of the dialogue's widgets, so their pointers stay null. Save, UploadSave and
// CheckName dereference them and belong to the dialogue form only.
ServerSaveActivity::ServerSaveActivity(SaveInfo save, bool, SaveUploadedCallback *callback)
    : WindowActivity(ui::Point(-1, -1), ui::Point(NowWidth, NowHeight)), save(save), callback(callback)
{
    auto *savingLabel = new ui::Label(ui::Point(0, 0), Size, "Saving to server...");
    savingLabel->TextColour = TitleColour;
    Align(savingLabel, ui::Appearance::AlignCentre, ui::Appearance::AlignMiddle);
    AddComponent(savingLabel);

    // Stamped before the task is built, because the task takes its own copy of the save at that
    // point.
    AddAuthorInfo();

    saveUploadTask = new SaveUploadTask(this->save);
    // Set before Start so that the listener is in place before the task can finish.
    saveUploadTask->SetListener(this);
    saveUploadTask->Start();
}

ServerSaveActivity::~ServerSaveActivity()
{
    // Comes first so that the broker no longer holds this window as a listener while its members
    // are being deleted. The deletes below accept null: the dialogue has no task, and a callback
    // or thumbnail may be absent.
    RequestBroker::Instance().UnregisterListener(this);
    delete saveUploadTask;
    delete callback;
    delete thumbnail;
}

void ServerSaveActivity::Exit()
{
    WindowActivity::Exit();
}

// Affects the title only; UploadSave clears the id whatever the title says. For the user's own
// save "Bridge", typing "Bridge" gives the modify title, while "Bridge 2" or an empty field gives
// the upload title.
void ServerSaveActivity::CheckName(std::string newname)
{
    const bool ownSaveUnrenamed =
        !newname.empty() && newname == save.GetName() && save.GetUserName() == LoggedInName();
    titleLabel->SetText(ownSaveUnrenamed ? "Modify simulation properties:" : "Upload new simulation:");
}

// Runs the checks from cheapest to most intrusive. A failed name check leaves the window open with
// its contents, and the publish question hands the rest of the work to PublishConfirmation, which
// repeats the closing steps below.
void ServerSaveActivity::Save()
{
    class PublishConfirmation : public ConfirmDialogueCallback
    {
    public:
        explicit PublishConfirmation(ServerSaveActivity *activity) : activity(activity) {}
        void ConfirmCallback(int result) override
        {
            // Any other answer leaves the dialogue open, so the user can untick the publish box
            // and try again.
            if (result != ConfirmPrompt::ResultOkay)
                return;
            // Exit only marks the window for deletion here; the object and its widgets have to
            // outlive the next call, which still reads the name, description and checkboxes.
            activity->Exit();
            activity->UploadSave();
            // This runs in the question's event, not one of the window's own, so the
            // window that exited is left to the engine to delete once that event is over.
            if (activity->DestroyPending)
                ui::Engine::Instance().DeleteAfterEvent(activity);
        }

    private:
        ServerSaveActivity *activity;
    };

    if (nameField->GetText().empty())
    {
        new ErrorMessage("Error", "You must specify a save name.");
        return;
    }
    // Asked only when the box is ticked: uploading another user's save unpublished goes ahead
    // without a question.
    if (save.GetUserName() != LoggedInName() && publishedCheckbox->CheckState)
    {
        new ConfirmPrompt("Publish",
                          "This save was created by " + save.GetUserName() +
                              ", you're about to publish this under your own name; If you haven't been given "
                              "permission by the author to do so, please uncheck the publish box, otherwise continue",
                          new PublishConfirmation(this));
        return;
    }
    Exit();
    UploadSave();
}

// Moves the form's contents into the save, then sends it. It reads the widgets directly and does
// not repeat the checks made in Save, so it should be reached through Save or its confirmation.
void ServerSaveActivity::UploadSave()
{
    save.SetName(nameField->GetText());
    save.SetDescription(descriptionField->GetText());
    save.SetPublished(publishedCheckbox->CheckState);
    save.SetUserName(LoggedInName());
    // Drops the id the save was opened with. The authorship record below therefore carries id 0,
    // and the id shown after a successful upload is the one the Client call left in the save.
    save.SetID(0);
    if (GameSave *gameSave = save.GetGameSave())
        gameSave->paused = pausedCheckbox->CheckState;
    // Has to follow the setters above, since it reads the name, description, publish state and id
    // back from the save.
    AddAuthorInfo();

    Client &client = Client::Instance();
    // A nonzero result means failure; the error text is read at once, before another Client call
    // can replace it.
    if (client.UploadSave(save))
    {
        new ErrorMessage("Error", "Upload failed with error:\n" + client.GetLastError());
        return;
    }
    // Without a callback a successful upload ends silently, with no id message either. The
    // callback is not deleted here, as the destructor owns that.
    if (callback)
    {
        new SaveIDMessage(save.GetID());
        callback->SaveUploaded(save);
    }
}

// Builds one JSON record from the save's current fields and hands it to the Client, then stores it
// in the GameSave, if there is one, so that it travels with the simulation data.
void ServerSaveActivity::AddAuthorInfo()
{
    Json::Value serverSaveInfo(Json::objectValue);
    serverSaveInfo["type"] = "save";
    serverSaveInfo["id"] = save.GetID();
    serverSaveInfo["username"] = LoggedInName();
    serverSaveInfo["title"] = save.GetName();
    serverSaveInfo["description"] = save.GetDescription();
    serverSaveInfo["published"] = save.GetPublished() ? 1 : 0;
    // The cast to a fixed 64-bit type settles which Json::Value constructor is used, whatever
    // integer type time_t is on the platform.
    serverSaveInfo["date"] = Json::UInt64(std::time(nullptr));
    Client::Instance().AddAuthorInfoToSave(serverSaveInfo);
    if (GameSave *gameSave = save.GetGameSave())
        gameSave->authors = serverSaveInfo;
}

// On success the callback runs before Exit, while the window is still open. On failure the error
// is copied into a local string first, so the message does not depend on the task once the window
// is closing.
void ServerSaveActivity::NotifyDone(Task *task)
{
    if (task->GetSuccess())
    {
        if (callback)
            callback->SaveUploaded(save);
        Exit();
        return;
    }
    // The task took the error from the Client on its own thread, right after the failed
    // call, so a later call on another thread cannot have replaced it.
    std::string error = task->GetError();
    // Falls back to the Client's latest error so that the message box is less likely to be blank.
    if (error.empty())
        error = Client::Instance().GetLastError();
    Exit();
    new ErrorMessage("Error", error);
}

void ServerSaveActivity::ShowPublishingInfo()
{
    new InformationMessage("Publishing Info", PublishingText(), true);
}

void ServerSaveActivity::ShowRules()
{
    new InformationMessage("Save Uploading Rules", RulesText(), true);
}

// Takes ownership of the image. The old one is freed first, and a null result simply leaves the
// window without a preview, because OnDraw tests the pointer.
void ServerSaveActivity::OnRequestDone(void *result, int)
{
    delete thumbnail;
    thumbnail = static_cast<ImageBuffer *>(result);
}

void ServerSaveActivity::OnTick(float)
{
    // Null in the dialogue form. Polling can lead to NotifyDone and so to Exit, so it is best kept
    // as the last step of the tick.
    if (saveUploadTask)
        saveUploadTask->Poll();
}

// Paints from back to front: the backdrop first, then the cleared window area over it, then the
// frame and contents. Clearing any later would wipe what was drawn before it.
void ServerSaveActivity::OnDraw()
{
    Canvas *canvas = GetCanvas();
    canvas->DrawRGBAImage(SaveToServerPicture(), PictureX, 0, PictureAlpha);
    canvas->ClearRect(Position.X - 2, Position.Y - 2, Size.X + 3, Size.Y + 3);
    canvas->DrawRect(Position.X, Position.Y, Size.X, Size.Y, 255, 255, 255, 255);
    // Tells the forms apart by width: the dialogue is 440 wide and gets the divider at x offset
    // 219, while the upload-now form is 200 wide and has no halves to divide.
    if (Size.X > 220)
        canvas->DrawLine(Position.X + Size.X / 2 - 1, Position.Y, Position.X + Size.X / 2 - 1,
                         Position.Y + Size.Y - 1, 255, 255, 255, 255);
    if (thumbnail)
    {
        // Centres the image in the right half. A thumbnail 204 wide starts at offset 220 + (220 -
        // 204) / 2 = 228, leaving 8 pixels on each side.
        const int x = Position.X + Size.X / 2 + (Size.X / 2 - thumbnail->Width) / 2;
        const int y = Position.Y + PreviewTop;
        canvas->DrawImage(thumbnail, x, y, 255);
        canvas->DrawRect(x, y, thumbnail->Width, thumbnail->Height, 180, 180, 180, 255);
    }
}
