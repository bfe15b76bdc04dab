// The search screen's preview: opening one for a tile, and taking over the save that the
// user opens there.
#include "graphics/Canvas.h"
#include "screens/ControllerCallback.h"
#include "screens/preview/PreviewController.h"
#include "screens/preview/PreviewView.h"
#include "screens/search/SearchController.h"
#include "screens/search/SearchModel.h"
#include "screens/search/SearchView.h"

// Run by the preview as it exits: keeps a copy of the save that the user asked to open.
class SearchController::OpenCallback : public ControllerCallback
{
public:
    explicit OpenCallback(SearchController *controller) : c(controller) {}
    void ControllerExit() override
    {
        PreviewController *preview = c->activePreview;
        if (preview && preview->WantsOpen() && preview->GetSaveInfo())
            c->searchModel->SetLoadedSave(preview->GetSaveInfo());
        else
            c->searchModel->SetLoadedSave(nullptr);
    }

private:
    SearchController *c;
};

void SearchController::OpenPreview(int id, int version)
{
    DeletePreview();
    // The preview keeps a copy of the screen beneath it, so the strip shows darkened
    // behind it.
    searchView->GetCanvas()->FillRect(533, 920, 533, 20, 0, 0, 0, 150);
    activePreview = new PreviewController(id, version, instantOpen, new OpenCallback(this));
    activePreview->GetView()->ShowIfInactive();
}

void SearchController::DeletePreview()
{
    delete activePreview;
    activePreview = nullptr;
}

void SearchController::UpdatePreview()
{
    if (!activePreview || !activePreview->HasExited)
        return;
    DeletePreview();
    if (searchModel->GetLoadedSave())
        Exit();
}
