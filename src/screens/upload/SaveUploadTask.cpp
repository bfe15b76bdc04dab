/*
 * Runs one Client::UploadSave on the task's own copy of the save and turns its zero-on-success
 * result into the task's true or false.
 */
#include "screens/upload/SaveUploadTask.h"

#include "client/Client.h"

SaveUploadTask::SaveUploadTask(SaveInfo save) : save(save) {}

SaveUploadTask::~SaveUploadTask()
{
    WaitForWorker();
}

void SaveUploadTask::BeforeStart() {}

void SaveUploadTask::AfterDone() {}

bool SaveUploadTask::Work()
{
    PostProgress(-1);
    Client &client = Client::Instance();
    if (client.UploadSave(save) == 0)
        return true;
    PostError(client.GetLastError());
    return false;
}
