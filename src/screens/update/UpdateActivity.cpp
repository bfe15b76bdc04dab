/*
 * Runs the updater from download to program exit. The constructor makes the task and hands it to a
 * window; the task reports back through NotifyDone or NotifyError. Both ways end in Exit, at once
 * on success and after the prompt on failure, and Exit must run only once because it deletes the
 * activity.
 */
#include "screens/update/UpdateActivity.h"

#include "client/Client.h"
#include "client/OnlineAddresses.h"
#include "screens/update/UpdateDownloadTask.h"
#include "tasks/TaskWindow.h"
#include "ui/Engine.h"
#include "ui/dialogues/ConfirmPrompt.h"

std::string UpdateActivity::UpdateAddress(const std::string &file)
{
    return std::string("http://") + UpdateServerHost + "/SBX" + file;
}

UpdateActivity::UpdateActivity()
{
    updateDownloadTask = new UpdateDownloadTask(UpdateAddress(Client::Instance().GetUpdateInfo().File), this);
    updateWindow = new TaskWindow("Downloading update...", updateDownloadTask, true);
}

UpdateActivity::~UpdateActivity() = default;

void UpdateActivity::NotifyDone(Task *sender)
{
    // A failed task must not exit here: the prompt's callback still points to this activity and
    // will call Exit itself.
    if (sender->GetSuccess())
        Exit();
}

void UpdateActivity::NotifyError(Task *sender)
{
    class ErrorMessageCallback : public ConfirmDialogueCallback
    {
    public:
        explicit ErrorMessageCallback(UpdateActivity *activity) : activity(activity) {}
        // The answer is ignored, so confirming and cancelling both exit.
        void ConfirmCallback(int result) override { activity->Exit(); }

    private:
        UpdateActivity *activity;
    };
    new ConfirmPrompt("Autoupdate failed",
                      "Please go online to manually download a newer version.\nError: " + sender->GetError(),
                      new ErrorMessageCallback(this));
}

void UpdateActivity::Exit()
{
    // The window is left to the engine to delete, once the event under way (which may be
    // the window's own tick, or the prompt's answer) has been dispatched.
    ui::Engine &engine = ui::Engine::Instance();
    // When the window is not the current one, for instance with another window on top, it has to
    // be taken out from underneath instead.
    if (!updateWindow->CloseIfActive())
        engine.RemoveCoveredWindow(updateWindow);
    engine.DeleteAfterEvent(updateWindow);
    engine.Quit();
    // Must stay last, since no member may be touched afterwards.
    delete this;
}
