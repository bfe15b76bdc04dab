// The interface of every object that receives request broker results. Each listener carries an
// ID from a process-wide counter that never goes back, so that a new listener at the address of
// a destroyed one is never taken for it.
#pragma once

class RequestListener
{
public:
    RequestListener();
    // Unregisters the listener from the broker; none of its requests reaches it afterwards.
    virtual ~RequestListener();

    // On the main thread, during the delivery: the listener now owns the result.
    virtual void OnRequestDone(void *result, int identifier) {}
    // On the broker's worker thread, with the broker's listener registry locked (so that the
    // listener cannot be destroyed meanwhile): the request failed. Only record it for the own
    // thread; never call the broker from here.
    virtual void OnRequestFailed(int identifier) {}

    int ListenerID;

    RequestListener(const RequestListener &) = delete;
    RequestListener &operator=(const RequestListener &) = delete;
};
