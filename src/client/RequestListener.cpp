/*
 * Ties a listener's lifetime to the broker: an ID from an atomic counter at construction,
 * unregistration at destruction.
 */
#include "RequestListener.h"

#include <atomic>

#include "RequestBroker.h"

namespace
{
std::atomic<int> nextListenerID{0};
}

RequestListener::RequestListener() : ListenerID(nextListenerID++)
{
}

RequestListener::~RequestListener()
{
    RequestBroker::Instance().UnregisterListener(this);
}
