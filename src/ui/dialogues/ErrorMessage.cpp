/*
 * Lays out an error dialogue around the height of its wrapped text and sends every way of
 * dismissing it through one button. That button's action calls Dismiss, which closes the dialogue,
 * runs the callback and asks for deletion. Blocking uses a callback that breaks the nested main
 * loop it then starts.
 */
#include "ui/dialogues/ErrorMessage.h"

#include <utility>

#include "FrontEnd.h"
#include "ui/Button.h"
#include "ui/ButtonAction.h"
#include "ui/Engine.h"
#include "ui/Label.h"
#include "ui/ToolkitColours.h"
#include "ui/dialogues/DialogueLayout.h"

ErrorMessage::ErrorMessage(std::string title, std::string message, ErrorMessageCallback *callback)
    : ui::Window(ui::Point(-1, -1), ui::Point(200, 35)), Callback(callback)
{
    class DismissAction : public ui::ButtonAction
    {
    public:
        explicit DismissAction(ErrorMessage *message) : message(message) {}
        void ActionCallback(ui::Button *) override { message->Dismiss(); }

    private:
        ErrorMessage *message;
    };

    AddComponent(dialogue::Title(ui::Point(4, 5), ui::Point(Size.X - 8, 16), title, ui::ColourRed));
    // No scroll panel: a long message makes the dialogue as tall as its text.
    ui::Label *messageLabel = dialogue::Message(ui::Point(4, 24), Size.X - 8, message);
    AddComponent(messageLabel);
    // The height must be final before the centring and the button below. Text 30 high gives 35 +
    // 30 + 12 = 77, so the button starts at 61, 7 below the end of the text at 54.
    Size.Y += messageLabel->Size.Y + 12;
    Position.Y = (dialogue::ScreenHeight() - Size.Y) / 2;

    ui::Button *dismiss =
        dialogue::PlainButton(ui::Point(0, Size.Y - 16), ui::Point(Size.X, 16), "Dismiss", new DismissAction(this));
    AddComponent(dismiss);
    OkayButton = dismiss;
    CancelButton = dismiss;
    ShowIfInactive();
}

ErrorMessage::~ErrorMessage()
{
    delete Callback;
}

void ErrorMessage::Dismiss()
{
    // Closing comes first, so a window the callback shows is not the one closed here.
    CloseIfActive();
    if (Callback)
        Callback->DismissCallback();
    DestroyAfterEvent();
}

void ErrorMessage::OnDraw()
{
    dialogue::DrawFrame(this);
}

void ErrorMessage::Blocking(std::string title, std::string message)
{
    class BlockingDismissCallback : public ErrorMessageCallback
    {
    public:
        void DismissCallback() override { ui::Engine::Instance().BreakNestedLoop(); }
    };
    // The pointer can be dropped: the dialogue shows itself and later deletes itself together with
    // this callback.
    new ErrorMessage(std::move(title), std::move(message), new BlockingDismissCallback());
    MainLoop();
}
