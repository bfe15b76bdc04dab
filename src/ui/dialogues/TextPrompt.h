// Asks for a text: a gold title, a message, a one-line or multi-line text box (focused
// at once), "Cancel" and "Okay". Shows itself when made and deletes itself, with its
// callback, after the answering event; callers keep no pointer.
#pragma once

#include <optional>
#include <string>

#include "ui/Window.h"
#include "ui/dialogues/TextDialogueCallback.h"

namespace ui
{
class Textbox;
}

class TextPrompt : public ui::Window
{
public:
    enum DialogueResult
    {
        ResultCancel = 0,
        ResultOkay = 1
    };

    ui::Textbox *TextField; // a component of the prompt
    TextDialogueCallback *Callback; // owned, may be null

    // text is the box's initial text, placeholder what it shows while empty.
    TextPrompt(std::string title, std::string message, std::string text, std::string placeholder, bool multiline,
               TextDialogueCallback *callback = nullptr);
    ~TextPrompt() override;

    // Runs the main loop nested until answered; the text after "Okay" or Return, ""
    // after "Cancel", Escape, or when the loop ends without an answer.
    static std::string Blocking(std::string title, std::string message, std::string text, std::string placeholder,
                                bool multiline);
    // As Blocking, but tells a cancel from an empty answer: none unless "Okay" or Return
    // answered.
    static std::optional<std::string> BlockingAnswer(std::string title, std::string message, std::string text,
                                                     std::string placeholder, bool multiline);

    void OnDraw() override;

    // Closes the prompt, gives the callback the result and the box's text, and deletes
    // the prompt after the event.
    void Answer(int result);
};
