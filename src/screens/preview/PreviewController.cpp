/*
 * Turns what the user does in the preview window into calls on the model and the Client, and
 * decides when the screen is over. The view's tick calls Update, which lets the model take over
 * finished downloads before it checks whether the save can be handed on. Update, Exit and
 * ReportSave share Leave as their way out. Failed server calls end in an ErrorMessage and leave
 * the screen open.
 */
#include "screens/preview/PreviewController.h"

#include <utility>

#include "Platform.h"
#include "client/Client.h"
#include "client/OnlineAddresses.h"
#include "client/SaveInfo.h"
#include "screens/ControllerCallback.h"
#include "screens/login/LoginController.h"
#include "screens/login/LoginView.h"
#include "screens/preview/PreviewModel.h"
#include "screens/preview/PreviewModelException.h"
#include "screens/preview/PreviewView.h"
#include "ui/dialogues/ErrorMessage.h"
#include "ui/dialogues/InformationMessage.h"

namespace
{
bool SomeoneLoggedIn()
{
    return Client::Instance().GetAuthUser().UserID != 0;
}

// Comments of this many characters or fewer are refused before any request.
constexpr std::size_t ShortestRefusedComment = 3;
} // namespace

PreviewController::PreviewController(int saveID, int saveDate, bool instantOpen, ControllerCallback *callback)
    : saveId(saveID), saveDate(saveDate), previewModel(new PreviewModel()), previewView(new PreviewView()),
      callback(callback)
{
    previewModel->AddObserver(previewView);
    previewView->SetController(this);
    // Must precede RequestSave, which skips the comment download when the save is to be opened at
    // once.
    previewModel->SetDoOpen(instantOpen);
    previewModel->RequestSave(saveID, saveDate);
    if (SomeoneLoggedIn())
        previewModel->SetCommentBoxEnabled(true);
    Client::Instance().AddListener(this);
}

PreviewController::PreviewController(int saveID, bool instantOpen, ControllerCallback *callback)
    : PreviewController(saveID, 0, instantOpen, callback)
{
}

PreviewController::~PreviewController()
{
    // The listener goes before the model is deleted, because NotifyAuthUserChanged writes to the
    // model.
    previewView->CloseIfActive();
    Client::Instance().RemoveListener(this);
    delete loginWindow;
    delete previewModel;
    delete previewView;
    delete callback;
}

void PreviewController::NotifyAuthUserChanged(Client *sender)
{
    previewModel->SetCommentBoxEnabled(sender->GetAuthUser().UserID != 0);
}

void PreviewController::Update()
{
    previewModel->Update();
    if (loginWindow && loginWindow->HasExited)
    {
        delete loginWindow;
        loginWindow = nullptr;
    }
    // Read after the model's Update, which may have replaced the record. The game save is set only
    // once data and record are both in and the data was readable, so unreadable data does not end
    // the screen here.
    SaveInfo *info = previewModel->GetSaveInfo();
    if (previewModel->GetDoOpen() && info && info->GetGameSave())
        Leave();
}

void PreviewController::Leave()
{
    previewView->CloseIfActive();
    HasExited = true;
    if (callback)
        callback->ControllerExit();
}

void PreviewController::Exit()
{
    Leave();
}

void PreviewController::DoOpen()
{
    previewModel->SetDoOpen(true);
}

bool PreviewController::WantsOpen()
{
    return previewModel->GetDoOpen();
}

SaveInfo *PreviewController::GetSaveInfo()
{
    return previewModel->GetSaveInfo();
}

bool PreviewController::SubmitComment(const std::string &comment)
{
    // "abc" is refused, "abcd" is sent. The length counts bytes, so an accented letter in UTF-8
    // counts as two.
    if (comment.length() <= ShortestRefusedComment)
    {
        new ErrorMessage("Error", "Comment is too short");
        return false;
    }
    Client &client = Client::Instance();
    if (client.AddComment(saveId, comment) != 0)
    {
        new ErrorMessage("Error submitting comment", client.GetLastError());
        return false;
    }
    // CommentAdded tells no one, so it comes first: the notifications of RequestCommentsPage then
    // show the new page count. With 20 comments, the added one makes it two pages.
    previewModel->CommentAdded();
    previewModel->RequestCommentsPage(1);
    return true;
}

void PreviewController::ReportSave(std::string message)
{
    Client &client = Client::Instance();
    if (client.ReportSave(saveId, std::move(message)) != 0)
    {
        new ErrorMessage("Error", "Unable to file report: " + client.GetLastError());
        return;
    }
    Leave();
    new InformationMessage("Information", "Report submitted", false);
}

void PreviewController::FavouriteSave()
{
    SaveInfo *info = previewModel->GetSaveInfo();
    if (!info || !SomeoneLoggedIn())
        return;
    try
    {
        // The model changes the record only after the server accepted, so a failure leaves the
        // button as it was.
        previewModel->SetFavourite(!info->favourite);
    }
    catch (const PreviewModelException &error)
    {
        new ErrorMessage("Error", error.what());
    }
}

void PreviewController::OpenInBrowser()
{
    Platform::OpenUri("http://" + SaveServerHost + "/Browse/View.html?ID=" + std::to_string(saveId));
}

void PreviewController::ShowLogin()
{
    // A login window still open from before is replaced; it is not current any more.
    delete loginWindow;
    loginWindow = new LoginController();
    loginWindow->GetView()->ShowIfInactive();
}

bool PreviewController::NextCommentPage()
{
    const int page = previewModel->GetCommentsPageNum();
    // While a page is loading, further wheel steps are ignored instead of skipping pages. With an
    // opening pending, the model would clear the page without fetching another.
    if (page < previewModel->GetCommentsPageCount() && previewModel->GetCommentsLoaded() &&
        !previewModel->GetDoOpen())
    {
        previewModel->RequestCommentsPage(page + 1);
        return true;
    }
    return false;
}

bool PreviewController::PrevCommentPage()
{
    const int page = previewModel->GetCommentsPageNum();
    if (page > 1 && previewModel->GetCommentsLoaded() && !previewModel->GetDoOpen())
    {
        previewModel->RequestCommentsPage(page - 1);
        return true;
    }
    return false;
}
