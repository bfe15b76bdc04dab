// Receives a task's progress, status, error and end on the main thread.
#pragma once

class Task;

class TaskListener
{
public:
    virtual void NotifyDone(Task *) {}
    virtual void NotifyError(Task *) {}
    virtual void NotifyProgress(Task *) {}
    virtual void NotifyStatus(Task *) {}
    virtual ~TaskListener() {}
};
