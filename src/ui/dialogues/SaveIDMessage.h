// Shown after an upload: "Saved Successfully!" and the new save's id in a button that
// copies it to the clipboard. Closes on "OK", Return, Escape and any press outside,
// and deletes itself after that event; callers keep no pointer.
#pragma once

#include "ui/Window.h"

class SaveIDMessage : public ui::Window
{
public:
    explicit SaveIDMessage(int saveID);
    ~SaveIDMessage() override;

    void OnDraw() override;
    // Any cause, a press outside included, closes the message.
    void OnTryExit(ExitCause cause) override;
};
