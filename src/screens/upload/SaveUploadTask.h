// The background upload of the upload-now form: Client::UploadSave on the task's own
// copy of the save.
#pragma once

#include "client/SaveInfo.h"
#include "tasks/Task.h"

class SaveUploadTask : public Task
{
public:
    explicit SaveUploadTask(SaveInfo save);
    // Joins a running worker before the save it uses goes.
    ~SaveUploadTask() override;

    // The task's copy, which receives the new id on success.
    SaveInfo &GetSave() { return save; }

protected:
    void BeforeStart() override;
    void AfterDone() override;
    // Uploads; true exactly when the Client reports success. A failure also becomes the
    // task's error, read on this thread right after the call.
    bool Work() override;

private:
    SaveInfo save;
};
