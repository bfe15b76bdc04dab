/*
 * Builds a two-button prompt and turns either button into a result for the callback. Both
 * constructors make one action per button and leave the layout to Build, which also shows the
 * prompt. A click, Return or Escape ends in Answer, which closes the prompt, reports the result
 * and asks for deletion. Blocking wraps this in a nested main loop and hands the result back as a
 * bool.
 */
#include "ui/dialogues/ConfirmPrompt.h"

#include <utility>

#include "FrontEnd.h"
#include "ui/Button.h"
#include "ui/ButtonAction.h"
#include "ui/Engine.h"
#include "ui/Label.h"
#include "ui/ToolkitColours.h"
#include "ui/dialogues/DialogueLayout.h"

ConfirmPrompt::ConfirmPrompt(std::string title, std::string message, ConfirmDialogueCallback *callback)
    : ui::Window(ui::Point(-1, -1), ui::Point(250, 35)), Callback(callback)
{
    class CloseAction : public ui::ButtonAction
    {
    public:
        CloseAction(ConfirmPrompt *prompt, int result) : prompt(prompt), result(result) {}
        void ActionCallback(ui::Button *) override { prompt->Answer(result); }

    private:
        // A plain back pointer is enough: the window owns the button and the button owns this
        // action.
        ConfirmPrompt *prompt;
        int result;
    };
    Build(title, message, "Continue", new CloseAction(this, ResultCancel), new CloseAction(this, ResultOkay));
}

ConfirmPrompt::ConfirmPrompt(std::string title, std::string message, std::string buttonText,
                             ConfirmDialogueCallback *callback)
    : ui::Window(ui::Point(-1, -1), ui::Point(250, 50)), Callback(callback)
{
    class CloseAction : public ui::ButtonAction
    {
    public:
        CloseAction(ConfirmPrompt *prompt, int result) : prompt(prompt), result(result) {}
        void ActionCallback(ui::Button *) override { prompt->Answer(result); }

    private:
        ConfirmPrompt *prompt;
        int result;
    };
    Build(title, message, buttonText, new CloseAction(this, ResultCancel), new CloseAction(this, ResultOkay));
}

void ConfirmPrompt::Build(const std::string &title, const std::string &message, const std::string &buttonText,
                          ui::ButtonAction *cancel, ui::ButtonAction *confirm)
{
    AddComponent(dialogue::Title(ui::Point(4, 5), ui::Point(Size.X - 8, 15), title, ui::ColourGold));
    // This must come before the buttons, which are placed from the final Size.Y. A message 40 high
    // gives a panel of 44, so a prompt that starts at 35 grows to 35 + 44 + 12 = 91 and its
    // buttons sit at 75.
    dialogue::ScrollPanelMessage(this, message, Size.X - 28);
    Position.Y = (dialogue::ScreenHeight() - Size.Y) / 2;

    // At width 250 this button covers x 0 to 174 and the confirm button starts at 174. They share
    // that column, where the confirm button, added later, is topmost and takes the click.
    CancelButton = dialogue::PlainButton(ui::Point(0, Size.Y - 16), ui::Point(Size.X - 75, 16), "Cancel", cancel);
    AddComponent(CancelButton);
    OkayButton = dialogue::GoldButton(ui::Point(Size.X - 76, Size.Y - 16), ui::Point(76, 16), buttonText, confirm);
    AddComponent(OkayButton);
    ShowIfInactive();
}

ConfirmPrompt::~ConfirmPrompt()
{
    delete Callback;
}

// The window beneath is current again before the callback runs, so a window the
// callback shows lands on top of it.
void ConfirmPrompt::Answer(int result)
{
    CloseIfActive();
    if (Callback)
        Callback->ConfirmCallback(result);
    // The call comes from a button this prompt owns, so deleting the prompt right here would
    // destroy that button while its action is still running.
    DestroyAfterEvent();
}

void ConfirmPrompt::OnDraw()
{
    dialogue::DrawFrame(this);
}

bool ConfirmPrompt::Blocking(std::string title, std::string message, std::string buttonText)
{
    class BlockingPromptCallback : public ConfirmDialogueCallback
    {
    public:
        explicit BlockingPromptCallback(bool *answer) : answer(answer) {}
        void ConfirmCallback(int result) override
        {
            *answer = result == ResultOkay;
            ui::Engine::Instance().BreakNestedLoop();
        }

    private:
        bool *answer;
    };
    // The callback writes to this local through a pointer, which stays valid because MainLoop runs
    // inside this call.
    bool answer = false;
    new ConfirmPrompt(std::move(title), std::move(message), std::move(buttonText), new BlockingPromptCallback(&answer));
    MainLoop();
    return answer;
}
