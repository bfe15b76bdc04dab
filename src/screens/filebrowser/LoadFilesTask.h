// Reads the save files of a directory on a worker thread: every ".kvs" file whose name
// contains the search text becomes a record with its save parsed; files that do not
// read or parse are left out. The records pass to whoever takes them once it is done.
#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "tasks/Task.h"

class SaveFile;

class LoadFilesTask : public Task
{
public:
    LoadFilesTask(std::string directory, std::string search);
    // Waits for the worker; frees only the list, not the records in it.
    ~LoadFilesTask() override;

    // The records read, in the directory's order; complete once the task is done.
    std::vector<SaveFile *> GetSaveFiles() { return saveFiles; }
    // Stops the worker after the file it is reading, waits for it and deletes every
    // record it read. For a load nobody will collect.
    void Discard();

protected:
    bool Work() override;

private:
    std::string directory;
    std::string search;
    std::vector<SaveFile *> saveFiles;
    std::atomic<bool> stopping{false};
};
