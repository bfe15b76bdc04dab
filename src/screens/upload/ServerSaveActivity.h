// Uploading the current simulation as an online save. The dialogue form names and
// describes the save, sets its publish and paused states, shows a preview and the two
// help texts, and uploads on the main thread; the upload-now form only shows "Saving to
// server..." while a SaveUploadTask uploads a copy of the save in the background.
#pragma once

#include <string>

#include "WindowActivity.h"
#include "client/RequestListener.h"
#include "client/SaveInfo.h"
#include "tasks/TaskListener.h"

class ImageBuffer;
class Task;
namespace ui
{
class Checkbox;
class Label;
class Textbox;
} // namespace ui

class ServerSaveActivity : public WindowActivity, public RequestListener, public TaskListener
{
public:
    // Told of a successful upload; owned by the window that receives it.
    class SaveUploadedCallback
    {
    public:
        virtual ~SaveUploadedCallback() = default;
        virtual void SaveUploaded(SaveInfo save) {}
    };

    static constexpr int Width = 440;
    static constexpr int Height = 200;
    static constexpr int NowWidth = 200;
    static constexpr int NowHeight = 50;
    static constexpr int DescriptionLimit = 254;

    class NameChangedAction;
    class CancelAction;
    class SaveAction;
    class PublishingAction;
    class RulesAction;

    // The dialogue form; the callback (owned) may be null.
    ServerSaveActivity(SaveInfo save, SaveUploadedCallback *callback);
    // The upload-now form: the flag only selects it, callers pass true.
    ServerSaveActivity(SaveInfo save, bool saveNow, SaveUploadedCallback *callback);
    // Unregisters from the request broker, deletes the task (waiting for its worker),
    // the callback and the thumbnail.
    ~ServerSaveActivity() override;

    // Polls the upload task.
    void OnTick(float dt) override;
    // The backdrop picture, the frame, the dividing line and the preview.
    void OnDraw() override;
    // Hides the window and deletes it after the current event.
    void Exit() override;

    // "Save" (and Return): checks the name, asks before publishing another user's save,
    // then closes and uploads.
    virtual void Save();
    virtual void ShowPublishingInfo();
    virtual void ShowRules();
    // Titles the dialogue by whether the name would modify the user's own save.
    virtual void CheckName(std::string newname);
    // The rendered preview (an ImageBuffer*) replaces the one shown.
    void OnRequestDone(void *result, int identifier) override;
    // The upload task has finished (main thread, after its worker was joined).
    void NotifyDone(Task *task) override;

    // The dialogue's upload, on the main thread.
    void UploadSave();
    // Stamps the save's authorship record with this upload.
    void AddAuthorInfo();

    SaveInfo &GetSave() { return save; }
    ImageBuffer *GetThumbnail() const { return thumbnail; }
    ui::Label *GetTitleLabel() const { return titleLabel; }
    ui::Textbox *GetNameField() const { return nameField; }
    ui::Textbox *GetDescriptionField() const { return descriptionField; }
    ui::Checkbox *GetPublishedCheckbox() const { return publishedCheckbox; }
    ui::Checkbox *GetPausedCheckbox() const { return pausedCheckbox; }

    // The two help texts.
    static const char *RulesText();
    static const char *PublishingText();

private:
    ImageBuffer *thumbnail = nullptr;
    SaveInfo save;
    SaveUploadedCallback *callback;
    Task *saveUploadTask = nullptr;
    ui::Label *titleLabel = nullptr;
    ui::Textbox *nameField = nullptr;
    ui::Textbox *descriptionField = nullptr;
    ui::Checkbox *publishedCheckbox = nullptr;
    ui::Checkbox *pausedCheckbox = nullptr;
};
