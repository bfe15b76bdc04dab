// Reports an error: a red title, the message (the dialogue grows to its full height)
// and "Dismiss", which Return and Escape press too. Shows itself when made and deletes
// itself, with its callback, after the dismissing event; callers keep no pointer.
#pragma once

#include <string>

#include "ui/Window.h"
#include "ui/dialogues/ErrorMessageCallback.h"

class ErrorMessage : public ui::Window
{
public:
    ErrorMessageCallback *Callback; // owned, may be null

    ErrorMessage(std::string title, std::string message, ErrorMessageCallback *callback = nullptr);
    ~ErrorMessage() override;

    // Runs the main loop nested until dismissed (or until the program quits).
    static void Blocking(std::string title, std::string message);

    void OnDraw() override;

    // Closes the message, tells the callback, and deletes the message after the event.
    void Dismiss();
};
