/*
 * Passes the stamp view's requests to the model, which notifies the view of the result. Deleting
 * and rescanning ask for confirmation first, and deleting then runs as a task. Opening a stamp
 * only stores it: Update, called each frame, finds it and closes the browser by the same path as
 * Exit, which runs the callback once. The controller owns the callback, the model and the view.
 */
#include "screens/stamps/LocalBrowserController.h"

#include <vector>

#include "client/Client.h"
#include "client/SaveFile.h"
#include "screens/ControllerCallback.h"
#include "screens/stamps/LocalBrowserModel.h"
#include "screens/stamps/LocalBrowserView.h"
#include "tasks/Task.h"
#include "tasks/TaskWindow.h"
#include "ui/dialogues/ConfirmPrompt.h"

LocalBrowserController::LocalBrowserController(ControllerCallback *callback)
    : callback(callback), view(nullptr), model(new LocalBrowserModel())
{
    // The model already exists when the view's constructor receives this controller. Observing
    // before the first load is what lets the view hear of page 1.
    view = new LocalBrowserView(this);
    model->AddObserver(view);
    model->LoadPage(1);
}

LocalBrowserController::~LocalBrowserController()
{
    view->CloseIfActive();
    delete callback;
    delete model;
    // The view goes after the model it observes, so its destructor must not use the model.
    delete view;
}

ui::Window *LocalBrowserController::GetView() const
{
    return view;
}

void LocalBrowserController::OpenSave(SaveFile *file)
{
    model->SetSave(file);
}

SaveFile *LocalBrowserController::GetOpenedStamp() const
{
    return model->GetSave();
}

bool LocalBrowserController::GetMoveToFront() const
{
    return model->GetMoveToFront();
}

void LocalBrowserController::SetMoveToFront(bool move)
{
    model->SetMoveToFront(move);
}

void LocalBrowserController::Selected(std::string stampID, bool selected)
{
    if (selected)
        model->SelectSave(stampID);
    else
        model->DeselectSave(stampID);
}

void LocalBrowserController::NextPage()
{
    if (model->GetPageNum() < model->GetPageCount())
        model->LoadPage(model->GetPageNum() + 1);
}

void LocalBrowserController::PrevPage()
{
    if (model->GetPageNum() > 1)
        model->LoadPage(model->GetPageNum() - 1);
}

void LocalBrowserController::SetPage(int page)
{
    // Loading the current page again would drop and re-read its tiles for nothing. A number
    // outside the range is ignored, not clamped.
    if (page != model->GetPageNum() && page > 0 && page <= model->GetPageCount())
        model->LoadPage(page);
}

void LocalBrowserController::RemoveSelected()
{
    class RemoveSelectedConfirmation : public ConfirmDialogueCallback
    {
    public:
        explicit RemoveSelectedConfirmation(LocalBrowserController *controller) : controller(controller) {}
        void ConfirmCallback(int result) override
        {
            if (result == ConfirmPrompt::ResultOkay)
                controller->removeSelectedC();
        }

    private:
        LocalBrowserController *controller;
    };

    // Only the question uses this count; removeSelectedC reads the selection again after Okay.
    const std::size_t count = model->GetSelected().size();
    const std::string message =
        "Are you sure you want to delete " + std::to_string(count) + " stamp" + (count > 1 ? "s" : "") + "?";
    new ConfirmPrompt("Delete stamps", message, new RemoveSelectedConfirmation(this));
}

void LocalBrowserController::removeSelectedC()
{
    class RemoveSavesTask : public Task
    {
    public:
        RemoveSavesTask(LocalBrowserController *controller, std::vector<std::string> stampIDs)
            : controller(controller), stampIDs(std::move(stampIDs))
        {
        }
        // Waits in this destructor because the worker reads stampIDs, which is destroyed as soon
        // as the body ends.
        ~RemoveSavesTask() override { WaitForWorker(); }

    protected:
        // Worker thread: the stamp store locks its list itself.
        bool Work() override
        {
            const std::size_t count = stampIDs.size();
            for (std::size_t i = 0; i < count; i++)
            {
                PostStatus("Deleting stamp [" + stampIDs[i] + "] ...");
                Client::Instance().DeleteStamp(stampIDs[i]);
                // The + 1 counts the stamp just handled, so three stamps post 33, 66 and 100.
                PostProgress(int(float(i + 1) / float(count) * 100));
            }
            return true;
        }
        void AfterDone() override
        {
            // One write covers the whole batch. The selection is emptied because its names belong
            // to the stamps just deleted, and the reload then replaces their tiles.
            Client::Instance().WriteStampList();
            controller->model->ClearSelected();
            controller->model->LoadPage(controller->model->GetPageNum());
        }

    private:
        LocalBrowserController *controller;
        std::vector<std::string> stampIDs;
    };

    new TaskWindow("Removing stamps", new RemoveSavesTask(this, model->GetSelected()));
}

void LocalBrowserController::RescanStamps()
{
    class RescanConfirmation : public ConfirmDialogueCallback
    {
    public:
        explicit RescanConfirmation(LocalBrowserController *controller) : controller(controller) {}
        void ConfirmCallback(int result) override
        {
            if (result != ConfirmPrompt::ResultOkay)
                return;
            controller->model->RescanStamps();
            controller->model->LoadPage(controller->model->GetPageNum());
        }

    private:
        LocalBrowserController *controller;
    };

    new ConfirmPrompt("Rescan",
                      "Rescanning the stamps folder can find stamps added to the stamps folder or recover stamps "
                      "when the stamps.def file has been lost or damaged. However, be warned that this will mess "
                      "up the current sorting order",
                      new RescanConfirmation(this));
}

void LocalBrowserController::Update()
{
    // The stamp stays set after closing, so later frames call Close again; HasExited turns those
    // calls into nothing.
    if (model->GetSave())
        Close();
}

void LocalBrowserController::Exit()
{
    Close();
}

void LocalBrowserController::Close()
{
    if (HasExited)
        return;
    view->CloseIfActive();
    // The model is still alive here, so the callback can read the opened stamp. It must not delete
    // this controller, because HasExited is written after it returns.
    if (callback)
        callback->ControllerExit();
    HasExited = true;
}
