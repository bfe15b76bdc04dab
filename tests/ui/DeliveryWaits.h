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

// Delivers until the broker holds no request any more (none queued, under way or waiting
// for its delivery): after that no result can come, so a test can check that one it does
// not expect never came.
inline bool DeliverEverything()
{
    return DeliverUntil([] { return RequestBroker::Request::Existing() == 0; });
}
