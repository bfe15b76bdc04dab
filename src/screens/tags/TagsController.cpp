/*
 * Wires the tag window to its model and forwards the window's requests to it. A change travels
 * from the view through here to the model, which then notifies the view directly.
 */
#include "screens/tags/TagsController.h"

#include <utility>

#include "screens/ControllerCallback.h"
#include "screens/tags/TagsModel.h"
#include "screens/tags/TagsView.h"

TagsController::TagsController(ControllerCallback *callback, SaveInfo *save)
    : callback(callback), tagsView(new TagsView()), tagsModel(new TagsModel())
{
    // The view starts with a null controller, so it is attached before anything can press its
    // buttons.
    tagsView->AttachController(this);
    tagsModel->AddObserver(tagsView);
    tagsModel->SetSave(save);
}

TagsController::~TagsController()
{
    // The window must leave the screen before it is deleted, or the engine would still hold it.
    tagsView->CloseIfActive();
    delete tagsModel;
    delete tagsView;
    delete callback;
}

void TagsController::AddTag(std::string tag)
{
    tagsModel->AddTag(std::move(tag));
}

void TagsController::RemoveTag(std::string tag)
{
    tagsModel->RemoveTag(std::move(tag));
}

SaveInfo *TagsController::GetSave()
{
    return tagsModel->GetSave();
}

void TagsController::Exit()
{
    tagsView->CloseIfActive();
    if (callback)
        callback->ControllerExit();
    HasExited = true;
}
