// What a screen controller tells its owner when it exits; the owner subclasses it and
// the controller that receives it owns it and deletes it with itself.
#pragma once

class ControllerCallback
{
public:
    // The screen has closed its window; runs before the controller's HasExited is set.
    virtual void ControllerExit() {}
    virtual ~ControllerCallback() = default;
};
