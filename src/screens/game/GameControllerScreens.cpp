// The game controller's sub-screens with the callbacks that take back what they produce,
// the notifications it makes of the Client's news, the updater question and the
// desktop-installation offer.
#include "screens/game/GameController.h"

#include "Platform.h"
#include "client/Client.h"
#include "client/SaveFile.h"
#include "client/SaveInfo.h"
#include "client/UpdateInfo.h"
#include "client/User.h"
#include "screens/ControllerCallback.h"
#include "screens/colourpicker/ColourPickedCallback.h"
#include "screens/colourpicker/ColourPickerActivity.h"
#include "screens/filebrowser/FileBrowserActivity.h"
#include "screens/filebrowser/FileSelectedCallback.h"
#include "screens/game/GameModel.h"
#include "screens/game/GameModelException.h"
#include "screens/game/GameView.h"
#include "screens/game/Notification.h"
#include "screens/game/UpdateMessages.h"
#include "screens/login/LoginController.h"
#include "screens/login/LoginView.h"
#include "screens/options/OptionsCallback.h"
#include "screens/options/OptionsController.h"
#include "screens/preview/PreviewController.h"
#include "screens/preview/PreviewView.h"
#include "screens/profile/ProfileActivity.h"
#include "screens/render/RenderController.h"
#include "screens/render/RenderView.h"
#include "screens/search/SearchController.h"
#include "screens/search/SearchView.h"
#include "screens/tags/TagsController.h"
#include "screens/tags/TagsView.h"
#include "screens/update/UpdateActivity.h"
#include "ui/Engine.h"
#include "ui/dialogues/ConfirmDialogueCallback.h"
#include "ui/dialogues/ConfirmPrompt.h"
#include "ui/dialogues/ErrorMessage.h"
#include "ui/dialogues/InformationMessage.h"

namespace
{
// Deletes a screen and forgets it before its successor is made, so that a callback the
// new one runs at once never sees the old pointer.
template <class Screen> void Forget(Screen *&screen)
{
    delete screen;
    screen = nullptr;
}
} // namespace

// --- Notifications and updates ---

void GameController::NotifyUpdateAvailable(Client *sender)
{
    // Confirmed: the game window makes way for the updater, which owns itself.
    class UpdateConfirmation : public ConfirmDialogueCallback
    {
    public:
        explicit UpdateConfirmation(GameController *controller) : controller(controller) {}
        void ConfirmCallback(int result) override
        {
            if (result != ConfirmPrompt::ResultOkay)
                return;
            controller->GetView()->CloseIfActive();
            new UpdateActivity();
        }

    private:
        GameController *controller;
    };

    class UpdateNotification : public Notification
    {
    public:
        UpdateNotification(GameController *controller, std::string message)
            : Notification(std::move(message)), controller(controller)
        {
        }
        // The information is read again: a later answer may have announced a newer one.
        void Action() override
        {
            new ConfirmPrompt("Run Updater", UpdateMessages::Question(Client::Instance().GetUpdateInfo()),
                              new UpdateConfirmation(controller));
        }

    private:
        GameController *controller;
    };

    std::string message = UpdateMessages::NotificationMessage(sender->GetUpdateInfo().Type);
    if (!message.empty())
        gameModel->AddNotification(new UpdateNotification(this, std::move(message)));
}

void GameController::NotifyNewNotification(Client *, std::pair<std::string, std::string> notification)
{
    // The link comes from the server: only web addresses are handed to the desktop, and
    // the entry stays either way.
    class LinkNotification : public Notification
    {
    public:
        LinkNotification(std::string link, std::string message)
            : Notification(std::move(message)), link(std::move(link))
        {
        }
        void Action() override { Platform::OpenUri(link); }

    private:
        std::string link;
    };

    gameModel->AddNotification(new LinkNotification(std::move(notification.second), std::move(notification.first)));
}

void GameController::RemoveNotification(Notification *notification)
{
    gameModel->RemoveNotification(notification);
}

// --- Desktop installation ---

void GameController::Install()
{
    class InstallConfirmation : public ConfirmDialogueCallback
    {
    public:
        void ConfirmCallback(int result) override
        {
            if (result != ConfirmPrompt::ResultOkay)
                return;
            if (Client::Instance().RegisterDesktopIntegration())
                new InformationMessage("Success", "Installation completed", false);
            else
                new ErrorMessage("Could not install", "The installation did not complete due to an error");
        }
    };

    new ConfirmPrompt("Install The Siltbox",
                      "Do you wish to install The Siltbox on this computer?\n"
                      "This allows you to open save files and saves directly from the website.",
                      new InstallConfirmation());
}

// --- The online save browser and the preview ---

// Run when the browser leaves after a save was opened in its preview.
class GameController::SearchCallback : public ControllerCallback
{
public:
    explicit SearchCallback(GameController *controller) : controller(controller) {}
    void ControllerExit() override
    {
        SaveInfo *save = controller->search ? controller->search->GetLoadedSave() : nullptr;
        if (!save)
            return;
        controller->OpenChosenSave(save);
        controller->search->ReleaseLoadedSave();
    }

private:
    GameController *controller;
};

// Run when the preview leaves: its save loads only when the user opened it.
class GameController::SaveOpenCallback : public ControllerCallback
{
public:
    explicit SaveOpenCallback(GameController *controller) : controller(controller) {}
    void ControllerExit() override
    {
        PreviewController *preview = controller->activePreview;
        if (preview && preview->WantsOpen() && preview->GetSaveInfo())
            controller->OpenChosenSave(preview->GetSaveInfo());
    }

private:
    GameController *controller;
};

void GameController::OpenChosenSave(SaveInfo *save)
{
    try
    {
        HistorySnapshot();
        gameModel->SetSave(save);
    }
    catch (const GameModelException &error)
    {
        new ErrorMessage("Cannot open save", error.what());
    }
}

void GameController::OpenSearch(std::string searchText)
{
    // One browser for the game's life, with its results and page kept between openings.
    if (!search)
        search = new SearchController(new SearchCallback(this));
    if (!searchText.empty())
        search->SetSearchText(searchText);
    ui::Engine::Instance().ShowWindow(search->GetView());
}

void GameController::OpenSavePreview(int saveID, int saveDate, bool instantOpen)
{
    // A preview opened again before the frame that deletes the exited one must not be lost.
    Forget(activePreview);
    activePreview = new PreviewController(saveID, saveDate, instantOpen, new SaveOpenCallback(this));
    ui::Engine::Instance().ShowWindow(activePreview->GetView());
}

void GameController::OpenSavePreview()
{
    SaveInfo *save = gameModel->GetSave();
    if (!save)
        return;
    Forget(activePreview);
    activePreview = new PreviewController(save->GetID(), false, new SaveOpenCallback(this));
    ui::Engine::Instance().ShowWindow(activePreview->GetView());
}

// --- Tags ---

// Run when the tag editor leaves: the window shows the edited tags.
class GameController::TagsCallback : public ControllerCallback
{
public:
    explicit TagsCallback(GameController *controller) : controller(controller) {}
    void ControllerExit() override { controller->gameView->NotifySaveChanged(controller->gameModel); }

private:
    GameController *controller;
};

void GameController::OpenTags()
{
    SaveInfo *save = gameModel->GetSave();
    if (!save || !save->GetID())
    {
        new ErrorMessage("Error", "No save open");
        return;
    }
    // Each opening makes a fresh editor; the one before has exited.
    Forget(tagsWindow);
    tagsWindow = new TagsController(new TagsCallback(this), save);
    ui::Engine::Instance().ShowWindow(tagsWindow->GetView());
}

// --- Login and profile ---

void GameController::OpenLogin()
{
    // The login screen tells the Client of the user itself, and the Client tells this
    // controller; it needs no callback. One exited but not yet deleted must not be lost.
    Forget(loginWindow);
    loginWindow = new LoginController();
    ui::Engine::Instance().ShowWindow(loginWindow->GetView());
}

void GameController::OpenProfile()
{
    const User user = Client::Instance().GetAuthUser();
    if (user.UserID)
        new ProfileActivity(user.Username); // shows and deletes itself
    else
        OpenLogin();
}

// --- Local files ---

void GameController::OpenLocalBrowse()
{
    // The chosen file becomes current after an undo snapshot; the copy handed over is ours.
    class LocalSaveOpenCallback : public FileSelectedCallback
    {
    public:
        explicit LocalSaveOpenCallback(GameController *controller) : controller(controller) {}
        void FileSelected(SaveFile *file) override
        {
            controller->HistorySnapshot();
            controller->GetModel()->SetSaveFile(file);
            delete file;
        }

    private:
        GameController *controller;
    };

    new FileBrowserActivity("Saves/", new LocalSaveOpenCallback(this));
}

// --- Options, render options and the colour picker ---

void GameController::OpenOptions()
{
    // The previous screen has exited (only one shows at a time); it goes now.
    Forget(options);
    options = new OptionsController(gameModel, new OptionsCallback(gameModel));
    ui::Engine::Instance().ShowWindow(options->GetView());
}

void GameController::OpenRenderOptions()
{
    // Normally the previous one was deleted by the frame after its exit; one opened again
    // before that frame must not be lost.
    Forget(renderOptions);
    renderOptions = new RenderController(gameModel->GetRenderer(), nullptr);
    ui::Engine::Instance().ShowWindow(renderOptions->GetView());
}

void GameController::OpenColourPicker()
{
    // The active decoration preset takes the chosen colour too.
    class ColourPickerCallback : public ColourPickedCallback
    {
    public:
        explicit ColourPickerCallback(GameModel *model) : model(model) {}
        void ColourPicked(ui::Colour colour) override
        {
            model->SetColourSelectorColour(colour);
            model->SetPresetColour(colour);
        }

    private:
        GameModel *model;
    };

    new ColourPickerActivity(gameModel->GetColourSelectorColour(), new ColourPickerCallback(gameModel));
}
