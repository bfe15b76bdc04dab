/*
 * Lays a prompt out from top to bottom, growing the window to fit the message and the text box,
 * and routes both buttons into Answer. Answer closes the window, reports through the callback and
 * leaves deletion until the event is over, when the destructor frees the callback too. The
 * blocking calls build on this: their callback stores the text in a local optional and breaks the
 * nested main loop, which lets the waiting caller return it.
 */
#include "ui/dialogues/TextPrompt.h"

#include <utility>

#include "FrontEnd.h"
#include "ui/Button.h"
#include "ui/ButtonAction.h"
#include "ui/Engine.h"
#include "ui/Label.h"
#include "ui/Textbox.h"
#include "ui/ToolkitColours.h"
#include "ui/dialogues/DialogueLayout.h"

namespace
{
// The answer of one of the prompt's two buttons.
class CloseAction : public ui::ButtonAction
{
public:
    CloseAction(TextPrompt *prompt, int result) : prompt(prompt), result(result) {}
    void ActionCallback(ui::Button *) override { prompt->Answer(result); }

private:
    TextPrompt *prompt;
    int result;
};
} // namespace

TextPrompt::TextPrompt(std::string title, std::string message, std::string text, std::string placeholder,
                       bool multiline, TextDialogueCallback *callback)
    : ui::Window(ui::Point(-1, -1), ui::Point(multiline ? 300 : 200, 65)), Callback(callback)
{
    AddComponent(dialogue::Title(ui::Point(4, 5), ui::Point(Size.X - 8, 18), title, ui::ColourGold));
    ui::Label *messageLabel = dialogue::Message(ui::Point(4, 25), Size.X - 8, message);
    AddComponent(messageLabel);
    const int messageHeight = messageLabel->Size.Y;
    // For a message 16 high the window grows from 65 to 85, the text box covers y 48 to 64 and the
    // buttons start at 69. The multi-line form adds 45 to the window: 130 high, the box down to
    // 108, the buttons from 114.
    Size.Y += messageHeight + 4;

    TextField = new ui::Textbox(ui::Point(4, 25 + messageHeight + 7), ui::Point(Size.X - 8, 16), text, placeholder);
    TextField->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
    if (multiline)
    {
        TextField->SetMultiline(true);
        TextField->Size.Y = 60;
        Size.Y += 45;
        TextField->Appearance.VerticalAlign = ui::Appearance::AlignTop;
    }
    else
        TextField->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
    AddComponent(TextField);
    FocusComponent(TextField);

    // The buttons hang from the bottom edge, so they are placed only after the last change to
    // Size.Y. "Cancel" is one pixel wider than half: at width 200 it covers columns 0 to 100 and
    // "Okay" starts at 100, so they share a column.
    CancelButton = dialogue::PlainButton(ui::Point(0, Size.Y - 16), ui::Point(Size.X / 2 + 1, 16), "Cancel",
                                         new CloseAction(this, ResultCancel));
    AddComponent(CancelButton);
    OkayButton = dialogue::GoldButton(ui::Point(Size.X / 2, Size.Y - 16), ui::Point(Size.X / 2, 16), "Okay",
                                      new CloseAction(this, ResultOkay));
    OkayButton->Appearance.HorizontalAlign = ui::Appearance::AlignRight;
    OkayButton->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
    AddComponent(OkayButton);
    ShowIfInactive();
}

TextPrompt::~TextPrompt()
{
    delete Callback;
}

void TextPrompt::Answer(int result)
{
    // The prompt is closed before the callback runs, so a callback that shows another window does
    // not find this one still open. The text box can still be read, as deletion comes later.
    CloseIfActive();
    if (Callback)
        Callback->TextCallback(result, TextField->GetText());
    DestroyAfterEvent();
}

void TextPrompt::OnDraw()
{
    dialogue::DrawFrame(this);
}

std::string TextPrompt::Blocking(std::string title, std::string message, std::string text, std::string placeholder,
                                 bool multiline)
{
    // A cancel and an empty answer both become "" here; callers that must tell them apart need
    // BlockingAnswer.
    return BlockingAnswer(std::move(title), std::move(message), std::move(text), std::move(placeholder), multiline)
        .value_or(std::string());
}

std::optional<std::string> TextPrompt::BlockingAnswer(std::string title, std::string message, std::string text,
                                                      std::string placeholder, bool multiline)
{
    class BlockingTextCallback : public TextDialogueCallback
    {
    public:
        explicit BlockingTextCallback(std::optional<std::string> *answer) : answer(answer) {}
        void TextCallback(int result, std::string text) override
        {
            if (result == ResultOkay)
                *answer = std::move(text);
            // The loop is broken for a cancel as well; otherwise the caller would stay inside
            // MainLoop with the prompt gone.
            ui::Engine::Instance().BreakNestedLoop();
        }

    private:
        std::optional<std::string> *answer;
    };
    std::optional<std::string> answer;
    new TextPrompt(std::move(title), std::move(message), std::move(text), std::move(placeholder), multiline,
                   new BlockingTextCallback(&answer));
    MainLoop();
    return answer;
}
