#include "screens/filebrowser/LoadFilesTask.h"

#include <exception>
#include <memory>

#include "client/Client.h"
#include "client/GameSave.h"
#include "client/SaveFile.h"

namespace
{
// The path without its folder (when a name follows the last "/") and without the
// extension from the last "." on.
std::string DisplayName(std::string path)
{
    const std::size_t slash = path.rfind('/');
    if (slash != std::string::npos && slash + 1 < path.size())
        path = path.substr(slash + 1);
    const std::size_t dot = path.rfind('.');
    if (dot != std::string::npos)
        path = path.substr(0, dot);
    return path;
}
} // namespace

LoadFilesTask::LoadFilesTask(std::string directory, std::string search)
    : directory(std::move(directory)), search(std::move(search))
{
}

LoadFilesTask::~LoadFilesTask()
{
    // Work uses this class's fields: they must outlive the worker.
    WaitForWorker();
}

void LoadFilesTask::Discard()
{
    stopping = true;
    WaitForWorker();
    for (SaveFile *file : saveFiles)
        delete file;
    saveFiles.clear();
}

bool LoadFilesTask::Work()
{
    const std::vector<std::string> paths = Client::Instance().DirectorySearch(directory, search, ".kvs");
    PostProgress(-1);
    for (const std::string &path : paths)
    {
        if (stopping)
            break;
        try
        {
            auto file = std::make_unique<SaveFile>(path);
            file->SetGameSave(new GameSave(Client::Instance().ReadFile(path)));
            file->SetDisplayName(DisplayName(path));
            saveFiles.push_back(file.release());
        }
        catch (const std::exception &)
        {
            // An unreadable or unparsable file is simply not listed.
        }
    }
    return true;
}
