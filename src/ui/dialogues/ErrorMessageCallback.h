// Told when an error message has been dismissed.
#pragma once

class ErrorMessageCallback
{
public:
    virtual void DismissCallback() {}
    virtual ~ErrorMessageCallback() = default;
};
