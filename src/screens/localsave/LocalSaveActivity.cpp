/*
 * Shows a window that writes its copy of a save into the local folder under a typed name. The Save
 * button leads to Save, which checks the name, names the record and asks before overwriting.
 * WriteSave then adds the author information, serialises, writes the file, tells the callback and
 * exits. The thumbnail is requested by the constructor, arrives through OnRequestDone and is drawn
 * once it is there.
 */
#include "screens/localsave/LocalSaveActivity.h"

#include <cstdint>
#include <ctime>
#include <vector>

#include <json/json.h>

#include "client/Client.h"
#include "client/GameSave.h"
#include "client/LocalFileName.h"
#include "client/RequestBroker.h"
#include "graphics/Canvas.h"
#include "graphics/ImageBuffer.h"
#include "screens/localsave/FileSavedCallback.h"
#include "screens/localsave/SaveToComputerPicture.h"
#include "ui/Button.h"
#include "ui/Engine.h"
#include "ui/Label.h"
#include "ui/Textbox.h"
#include "ui/ToolkitColours.h"
#include "ui/dialogues/ConfirmPrompt.h"
#include "ui/dialogues/ErrorMessage.h"

namespace
{
constexpr float PictureAlpha = 0.7f;
// Measured from the window's top. The name box spans 25 to 41, so this leaves 4 pixels below it.
constexpr int ThumbnailTop = 45;

void AlignLeftMiddle(ui::Component *component)
{
    component->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
    component->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
}
} // namespace

// Only borrows the window, as SaveAction does, and forwards the press to it.
class LocalSaveActivity::CancelAction : public ui::ButtonAction
{
public:
    explicit CancelAction(LocalSaveActivity *activity) : activity(activity) {}
    void ActionCallback(ui::Button *) override { activity->Exit(); }

private:
    LocalSaveActivity *activity;
};

class LocalSaveActivity::SaveAction : public ui::ButtonAction
{
public:
    explicit SaveAction(LocalSaveActivity *activity) : activity(activity) {}
    void ActionCallback(ui::Button *) override { activity->Save(); }

private:
    LocalSaveActivity *activity;
};

LocalSaveActivity::LocalSaveActivity(SaveFile save, FileSavedCallback *callback)
    : WindowActivity(ui::Point(-1, -1), ui::Point(Width, Height)), save(save), callback(callback)
{
    auto *titleLabel = new ui::Label(ui::Point(4, 5), ui::Point(Size.X - 8, 16), "Save to computer:");
    titleLabel->TextColour = ui::ColourLightBlue;
    AlignLeftMiddle(titleLabel);
    AddComponent(titleLabel);

    // The constructor's parameter hides the member of the same name, so this->save is needed to
    // reach the copy that outlives the constructor.
    filenameField = new ui::Textbox(ui::Point(8, 25), ui::Point(Size.X - 16, 16), this->save.GetDisplayName(),
                                    "[filename]");
    AlignLeftMiddle(filenameField);
    AddComponent(filenameField);
    FocusComponent(filenameField);

    // The two buttons share the bottom row: Cancel takes all but the last 76 pixels, which Save
    // fills.
    auto *cancelButton = new ui::Button(ui::Point(0, Size.Y - 16), ui::Point(Size.X - 76, 16), "Cancel", "");
    AlignLeftMiddle(cancelButton);
    cancelButton->SetAction(new CancelAction(this));
    AddComponent(cancelButton);
    CancelButton = cancelButton;

    auto *okayButton = new ui::Button(ui::Point(Size.X - 76, Size.Y - 16), ui::Point(76, 16), "Save", "");
    AlignLeftMiddle(okayButton);
    okayButton->Appearance.TextNormal = ui::ColourLightBlue;
    okayButton->SetAction(new SaveAction(this));
    AddComponent(okayButton);
    OkayButton = okayButton;

    // A record without game data has nothing to render and the window simply shows no thumbnail.
    // The width asked for is that of the name box.
    if (this->save.GetGameSave())
        RequestBroker::Instance().QueueThumbnailRender(this->save.GetGameSave(), true, false, Size.X - 16, -1, this);
}

LocalSaveActivity::~LocalSaveActivity()
{
    // Comes first, so that a render still under way has no deleted window to report to.
    RequestBroker::Instance().UnregisterListener(this);
    delete thumbnail;
    delete callback;
}

void LocalSaveActivity::Save()
{
    // Holds the path by value, because the string in Save is gone once Save returns, which may be
    // before the question is answered.
    class FileOverwriteConfirmation : public ConfirmDialogueCallback
    {
    public:
        FileOverwriteConfirmation(LocalSaveActivity *activity, std::string path)
            : activity(activity), path(std::move(path))
        {
        }
        void ConfirmCallback(int result) override
        {
            // Declining writes nothing and leaves the save window open, so another name can be
            // tried.
            if (result != ConfirmPrompt::ResultOkay)
                return;
            activity->WriteSave(path);
            // This runs in the question's event, not one of the window's own, so a window
            // that exited is left to the engine to delete once that event is over.
            if (activity->DestroyPending)
                ui::Engine::Instance().DeleteAfterEvent(activity);
        }

    private:
        LocalSaveActivity *activity;
        std::string path;
    };

    // A name from the box (or a record's default) that would leave "Saves" is refused
    // before the record takes it.
    const std::string name = filenameField->GetText();
    switch (CheckLocalFileName(name))
    {
    case LocalFileNameCheck::Empty:
        new ErrorMessage("Error", "You must specify a filename.");
        return;
    case LocalFileNameCheck::LeavesFolder:
        new ErrorMessage("Error", LocalFileNameRefusal);
        return;
    case LocalFileNameCheck::Valid:
        break;
    }
    // The name goes into the path unchanged, which is why the check has to come before this.
    const std::string path = std::string(Directory) + "/" + name + Extension;
    // The record is named before any question, and stays named when the user declines.
    save.SetDisplayName(name);
    save.SetFilename(path);
    // A new file is written within this call, an existing one only from the question's callback.
    if (Client::Instance().FileExists(path))
        new ConfirmPrompt("Overwrite file", "Are you sure you wish to overwrite\n" + path,
                          new FileOverwriteConfirmation(this, path));
    else
        WriteSave(path);
}

// Reached directly from Save or through the overwrite question. Each failure returns early, so
// FileSaved and Exit run only after a successful write, and after an error the window keeps the
// typed name for another try.
void LocalSaveActivity::WriteSave(std::string path)
{
    Client &client = Client::Instance();
    // Has to precede WriteFile, because the path lies inside this folder.
    client.MakeDirectory(Directory);
    GameSave *gameSave = save.GetGameSave();
    if (gameSave)
    {
        // Filled in before Serialise runs, so that the data written can carry it. The title is the
        // whole path, not the typed name.
        Json::Value localSaveInfo(Json::objectValue);
        localSaveInfo["type"] = "localsave";
        localSaveInfo["username"] = client.GetAuthUser().Username;
        localSaveInfo["title"] = path;
        localSaveInfo["date"] = Json::UInt64(std::time(nullptr));
        client.AddAuthorInfoToSave(localSaveInfo);
        gameSave->authors = localSaveInfo;
    }
    // Missing game data becomes an empty buffer and so ends in the same error as a failed
    // serialisation.
    const std::vector<char> data = gameSave ? gameSave->Serialise() : std::vector<char>();
    if (data.empty())
    {
        new ErrorMessage("Error", "Unable to serialize game data.");
        return;
    }
    // WriteFile returns true on failure.
    if (client.WriteFile(data, path))
    {
        new ErrorMessage("Error", "Unable to write save file.");
        return;
    }
    // The receiver gets a pointer to the window's own record, so it is called before Exit starts
    // closing the window.
    if (callback)
        callback->FileSaved(&save);
    Exit();
}

// Takes ownership of the image and drops an earlier one. The result must be an ImageBuffer, as the
// cast does not check it; null just leaves nothing to draw.
void LocalSaveActivity::OnRequestDone(void *result, int)
{
    delete thumbnail;
    thumbnail = static_cast<ImageBuffer *>(result);
}

void LocalSaveActivity::OnDraw()
{
    Canvas *canvas = GetCanvas();
    // The picture has to be drawn first: the window's area, with a small margin around the frame,
    // is then cleared out of it. In the other order the picture would lie over the window.
    canvas->DrawRGBAImage(SaveToComputerPicture(), 0, 0, PictureAlpha);
    canvas->ClearRect(Position.X - 2, Position.Y - 2, Size.X + 3, Size.Y + 3);
    canvas->DrawRect(Position.X, Position.Y, Size.X, Size.Y, 255, 255, 255, 255);
    if (thumbnail)
    {
        // Centres the thumbnail. One of the requested width, Size.X - 16, gets a margin of 16 / 2
        // = 8 and lines up with the name box.
        const int x = Position.X + (Size.X - thumbnail->Width) / 2;
        const int y = Position.Y + ThumbnailTop;
        canvas->DrawImage(thumbnail, x, y, 255);
        canvas->DrawRect(x, y, thumbnail->Width, thumbnail->Height, 180, 180, 180, 255);
    }
}
