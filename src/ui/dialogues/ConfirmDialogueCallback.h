// What a confirmation prompt reports: ConfirmPrompt::ResultOkay (1) or ResultCancel (0).
#pragma once

class ConfirmDialogueCallback
{
public:
    virtual void ConfirmCallback(int result) {}
    virtual ~ConfirmDialogueCallback() = default;
};
