// The preview screen of one online save: owns the model and the window, passes the user's
// actions (open, favourite, report, the web page, comments, comment pages, login) to the
// Client and the model, follows the login state, and leaves when the window is closed, a
// report was filed, the save failed to load, or the save asked for is ready to open.
// The owner shows the view, polls HasExited, then reads WantsOpen and GetSaveInfo.
#pragma once

#include <string>

#include "client/ClientListener.h"

class ControllerCallback;
class LoginController;
class PreviewModel;
class PreviewView;
class SaveInfo;

class PreviewController : public ClientListener
{
public:
    // The callback is owned and may be null. instantOpen asks for the save to be opened as
    // soon as it is ready, without fetching comments. A date of 0 is the current version.
    PreviewController(int saveID, int saveDate, bool instantOpen, ControllerCallback *callback);
    PreviewController(int saveID, bool instantOpen, ControllerCallback *callback);
    // Closes the window when it is showing, unregisters, deletes model, view and callback.
    ~PreviewController() override;
    PreviewController(const PreviewController &) = delete;
    PreviewController &operator=(const PreviewController &) = delete;

    void NotifyAuthUserChanged(Client *sender) override;

    // Once a frame from the window's tick: polls the downloads, drops a finished login
    // window, and leaves once the save asked for is ready.
    void Update();
    // Closes the window, sets HasExited, then runs the callback.
    void Exit();
    void DoOpen();
    bool WantsOpen();
    // The model's record (the model keeps it); may be null.
    SaveInfo *GetSaveInfo();
    // True when the comment was accepted by the server.
    bool SubmitComment(const std::string &comment);
    void ReportSave(std::string message);
    void FavouriteSave();
    void OpenInBrowser();
    void ShowLogin();
    // True when another page was asked for.
    bool NextCommentPage();
    bool PrevCommentPage();

    PreviewView *GetView() const { return previewView; }
    PreviewModel *GetModel() const { return previewModel; }
    LoginController *GetLoginWindow() const { return loginWindow; }
    int GetSaveID() const { return saveId; }
    int GetSaveDate() const { return saveDate; }

    bool HasExited = false;

private:
    void Leave();

    int saveId;
    int saveDate;
    PreviewModel *previewModel;
    PreviewView *previewView;
    LoginController *loginWindow = nullptr;
    ControllerCallback *callback;
};
