// The updater: downloads the announced newer version from the update host inside a
// "Downloading update..." task window, and on any failure asks the user to update by
// hand ("Autoupdate failed"), after which the program stops. Made by the game screen;
// deletes itself when the update is over.
#pragma once

#include <string>

class Task;
class TaskWindow;

class UpdateActivity
{
public:
    // The address from the client's update information; the task and its window start.
    UpdateActivity();
    virtual ~UpdateActivity();
    UpdateActivity(const UpdateActivity &) = delete;
    UpdateActivity &operator=(const UpdateActivity &) = delete;

    // The task has finished: on success the program stops; a failure was already
    // reported through NotifyError.
    virtual void NotifyDone(Task *sender);
    // The failure prompt; either answer ends the activity.
    virtual void NotifyError(Task *sender);

    // Closes the task window, stops the main loop and deletes the activity.
    void Exit();

    // "http://" + the update host + "/SBX" + the update file's path.
    static std::string UpdateAddress(const std::string &file);

private:
    Task *updateDownloadTask; // owned by the task window
    TaskWindow *updateWindow;
};
