// Asks for confirmation: a gold title, a message in a scroll panel, "Cancel" and a
// confirm button ("Continue" or a given caption). Shows itself when made and deletes
// itself, with its callback, after the answering event; callers keep no pointer.
#pragma once

#include <string>

#include "ui/Window.h"
#include "ui/dialogues/ConfirmDialogueCallback.h"

namespace ui
{
class ButtonAction;
}

class ConfirmPrompt : public ui::Window
{
public:
    enum DialogueResult
    {
        ResultCancel = 0,
        ResultOkay = 1
    };

    ConfirmDialogueCallback *Callback; // owned, may be null

    // The confirm button reads "Continue".
    ConfirmPrompt(std::string title, std::string message, ConfirmDialogueCallback *callback = nullptr);
    ConfirmPrompt(std::string title, std::string message, std::string buttonText,
                  ConfirmDialogueCallback *callback = nullptr);
    ~ConfirmPrompt() override;

    // Runs the main loop nested until answered; true when confirmed, false when
    // cancelled or when the loop ends without an answer.
    static bool Blocking(std::string title, std::string message, std::string buttonText);

    void OnDraw() override;

    // Closes the prompt, tells the callback, and deletes the prompt after the event.
    void Answer(int result);

private:
    void Build(const std::string &title, const std::string &message, const std::string &buttonText,
               ui::ButtonAction *cancel, ui::ButtonAction *confirm);
};
