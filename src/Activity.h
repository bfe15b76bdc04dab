// A secondary screen that its owner can show, hide and end without knowing its class.
#pragma once

class Activity
{
public:
    virtual void Exit() {}
    virtual void Show() {}
    virtual void Hide() {}
    virtual ~Activity() {}
};
