// Waiting in tests for what arrives from the online client's worker: hand out finished
// downloads (and tick the engine, where the screen must run) until a condition holds.
#pragma once

#include <chrono>
#include <thread>

#include "client/RequestBroker.h"
#include "ui/Engine.h"

// Runs step and tests the condition until it holds, within a generous limit (about 10 s)
// for loaded machines; the condition's last answer.
template <typename Step, typename Condition> bool StepUntil(Step step, Condition condition)
{
    for (int i = 0; i < 2000; i++)
    {
        step();
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return condition();
}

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
