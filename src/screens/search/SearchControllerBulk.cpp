// The search screen's bulk actions on the selected saves: the questions, and the tasks
// that call the save server one save at a time in a task window.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/Client.h"
#include "screens/search/SearchController.h"
#include "screens/search/SearchModel.h"
#include "tasks/Task.h"
#include "tasks/TaskWindow.h"
#include "ui/dialogues/ConfirmPrompt.h"

namespace
{
using RefreshFlag = std::shared_ptr<std::atomic<bool>>;

// " save" with the plural "s" for more than one.
std::string SavesWord(std::size_t count)
{
    return std::to_string(count) + (count > 1 ? " saves" : " save");
}

// The text and server call of one kind of bulk task, for one save id.
struct SaveListSteps
{
    std::function<std::string(int)> status;
    std::function<int(int)> call; // 0 on success
    std::function<std::string(int)> error;
};

// The common loop of the four tasks: for each id the status, the server call, on failure
// the error (and the refresh where one is asked for), then the progress. The steps are
// data rather than virtual hooks, so that the worker never calls into a destroyed
// subclass while the destructor waits for it.
class SaveListTask : public Task
{
public:
    SaveListTask(std::vector<int> saves, RefreshFlag refresh, SaveListSteps steps)
        : saves(std::move(saves)), refresh(std::move(refresh)), steps(std::move(steps))
    {
    }
    // Work reads the ids: the worker must be gone before they are.
    ~SaveListTask() override { WaitForWorker(); }

protected:
    bool Work() override
    {
        const std::size_t count = saves.size();
        for (std::size_t i = 0; i < count; i++)
        {
            PostStatus(steps.status(saves[i]));
            if (steps.call(saves[i]) != 0)
            {
                PostError(steps.error(saves[i]));
                Refresh();
                return false;
            }
            PostProgress(int((i + 1) * 100 / count));
        }
        Refresh();
        return true;
    }

private:
    void Refresh()
    {
        if (refresh)
            refresh->store(true, std::memory_order_release);
    }

    std::vector<int> saves;
    RefreshFlag refresh; // null: the task asks for no refresh
    SaveListSteps steps;
};

std::string Id(int id)
{
    return "[" + std::to_string(id) + "]";
}

std::string LastError()
{
    return Client::Instance().GetLastError();
}
} // namespace

void SearchController::RemoveSelected()
{
    class RemoveSelectedConfirmation : public ConfirmDialogueCallback
    {
    public:
        explicit RemoveSelectedConfirmation(SearchController *controller) : c(controller) {}
        void ConfirmCallback(int result) override
        {
            if (result == ConfirmPrompt::ResultOkay)
                c->removeSelectedC();
        }

    private:
        SearchController *c;
    };

    const std::size_t count = searchModel->GetSelected().size();
    new ConfirmPrompt("Delete saves", "Are you sure you want to delete " + SavesWord(count) + "?",
                      new RemoveSelectedConfirmation(this));
}

void SearchController::removeSelectedC()
{
    class RemoveSavesTask : public SaveListTask
    {
    public:
        RemoveSavesTask(std::vector<int> saves, RefreshFlag refresh)
            : SaveListTask(std::move(saves), std::move(refresh),
                           {[](int id) { return "Deleting save " + Id(id) + " ..."; },
                            [](int id) { return Client::Instance().DeleteSave(id); },
                            [](int id) { return "Failed to delete " + Id(id) + ": " + LastError(); }})
        {
        }
    };

    new TaskWindow("Removing saves", new RemoveSavesTask(searchModel->GetSelected(), doRefresh));
    ClearSelection();
    searchModel->StartSearch(searchModel->GetPageNum(), searchModel->GetLastQuery());
}

void SearchController::UnpublishSelected(bool publish)
{
    class UnpublishSelectedConfirmation : public ConfirmDialogueCallback
    {
    public:
        UnpublishSelectedConfirmation(SearchController *controller, bool publish) : c(controller), publish(publish)
        {
        }
        void ConfirmCallback(int result) override
        {
            if (result == ConfirmPrompt::ResultOkay)
                c->unpublishSelectedC(publish);
        }

    private:
        SearchController *c;
        bool publish;
    };

    const std::size_t count = searchModel->GetSelected().size();
    new ConfirmPrompt(publish ? "Publish Saves" : "Unpublish Saves",
                      std::string("Are you sure you want to ") + (publish ? "publish " : "unpublish ") +
                          SavesWord(count) + "?",
                      new UnpublishSelectedConfirmation(this, publish));
}

void SearchController::unpublishSelectedC(bool publish)
{
    class UnpublishSavesTask : public SaveListTask
    {
    public:
        UnpublishSavesTask(std::vector<int> saves, RefreshFlag refresh, bool publish)
            : SaveListTask(std::move(saves), std::move(refresh), publish ? PublishSteps() : UnpublishSteps())
        {
        }

    private:
        static SaveListSteps PublishSteps()
        {
            return {[](int id) { return "Publishing save " + Id(id); },
                    [](int id) { return Client::Instance().PublishSave(id); },
                    [](int id) { return "Failed to publish " + Id(id) + ", is this save yours?"; }};
        }
        static SaveListSteps UnpublishSteps()
        {
            return {[](int id) { return "Unpublishing save " + Id(id); },
                    [](int id) { return Client::Instance().UnpublishSave(id); },
                    [](int id) { return "Failed to unpublish " + Id(id) + ": " + LastError(); }};
        }
    };

    new TaskWindow(publish ? "Publishing Saves" : "Unpublishing Saves",
                   new UnpublishSavesTask(searchModel->GetSelected(), doRefresh, publish));
}

void SearchController::FavouriteSelected()
{
    class FavouriteSavesTask : public SaveListTask
    {
    public:
        explicit FavouriteSavesTask(std::vector<int> saves)
            : SaveListTask(std::move(saves), nullptr,
                           {[](int id) { return "Favouring save " + Id(id); },
                            [](int id) { return Client::Instance().FavouriteSave(id, true); },
                            [](int id) { return "Failed to favourite " + Id(id) + ": " + LastError(); }})
        {
        }
    };

    class UnfavouriteSavesTask : public SaveListTask
    {
    public:
        explicit UnfavouriteSavesTask(std::vector<int> saves)
            : SaveListTask(std::move(saves), nullptr,
                           {[](int id) { return "Unfavouring save " + Id(id); },
                            [](int id) { return Client::Instance().FavouriteSave(id, false); },
                            [](int id) { return "Failed to unfavourite " + Id(id) + ": " + LastError(); }})
        {
        }
    };

    if (searchModel->GetShowFavourite())
        new TaskWindow("Unfavouring saves", new UnfavouriteSavesTask(searchModel->GetSelected()));
    else
        new TaskWindow("Favouring saves", new FavouriteSavesTask(searchModel->GetSelected()));
    ClearSelection();
}
