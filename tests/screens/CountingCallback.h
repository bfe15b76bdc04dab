// A screen's exit callback that counts its calls into the test's counter.
#pragma once

#include "screens/ControllerCallback.h"

class CountingCallback : public ControllerCallback
{
public:
    explicit CountingCallback(int &calls) : calls(calls) {}
    void ControllerExit() override { calls++; }

private:
    int &calls;
};
