// Waiting in tests for what arrives from the online client's worker: hand out finished
// downloads (and tick the engine, where the screen must run) until a condition holds.
#pragma once

#include "WaitUntil.h"
#include "client/RequestBroker.h"
#include "ui/Engine.h"

// Delivers finished downloads until the condition holds.
template <typename Condition> bool DeliverUntil(Condition condition)
{
    return StepUntil([] { RequestBroker::Instance().DeliverCompleted(); }, condition);
}

// Ticks the engine and delivers finished downloads until the condition holds.
template <typename Condition> bool TickAndDeliverUntil(ui::Engine &engine, Condition condition)
{
    return StepUntil(
        [&engine]
        {
            engine.Tick();
            RequestBroker::Instance().DeliverCompleted();
        },
        condition);
}
