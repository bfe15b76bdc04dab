/*
 * Draws the console strip and turns keys into calls on its controller. The input line holds plain
 * text and a separate, coloured shown text, and the code that changes the one also sets the other.
 * The model calls back to rebuild the labels or to show the entry reached with Up and Down. A
 * controller must be attached before typing or history walking, since both ask it for the coloured
 * text.
 */
#include "screens/console/ConsoleView.h"

#include <deque>
#include <string>

#include "graphics/Canvas.h"
#include "screens/console/ConsoleController.h"
#include "screens/console/ConsoleModel.h"
#include "ui/KeyCodes.h"
#include "ui/Label.h"
#include "ui/Textbox.h"
#include "ui/TextboxAction.h"

namespace
{
constexpr int LineHeight = 16;

constexpr std::uint16_t Tilde = 126;

void AlignLeftMiddle(ui::Component *component)
{
    component->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
    component->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
}

// A history line's command or result, clipped to the first line that fits in its label,
// so that a long command never runs over its result (nor a long result off its half, nor a
// second line over the entry below).
void SetClippedText(ui::Label *label, const std::string &text)
{
    const int room = label->Size.X - label->Appearance.MarginLeft - label->Appearance.MarginRight;
    label->SetText(text.substr(0, std::size_t(Canvas::FittingLength(text.c_str(), room))));
}
} // namespace

ConsoleView::ConsoleView() : ui::Window(ui::Point(0, 0), ui::Point(1617, 150))
{
    // Colours what is drawn of the input line on every edit; the line itself stays plain.
    class CommandHighlighter : public ui::TextboxAction
    {
    public:
        explicit CommandHighlighter(ConsoleView *view) : view(view) {}
        ~CommandHighlighter() override = default;
        void TextChangedCallback(ui::Textbox *sender) override
        {
            sender->SetShownText(view->controller->FormatCommand(sender->GetText()));
        }

    private:
        ConsoleView *view;
    };

    commandField = new ui::Textbox(ui::Point(0, Size.Y - LineHeight), ui::Point(Size.X, LineHeight), "", "");
    AlignLeftMiddle(commandField);
    commandField->Border = false;
    commandField->SetAction(new CommandHighlighter(this));
    AddComponent(commandField);
    FocusComponent(commandField);
}

// The labels and the input line are components, deleted by the window.
ConsoleView::~ConsoleView() = default;

void ConsoleView::ShowCurrentCommand(ConsoleModel *sender)
{
    commandField->SetText(sender->GetCurrentCommand().Command);
    commandField->SetShownText(controller->FormatCommand(commandField->GetText()));
}

void ConsoleView::RebuildHistoryLabels(ConsoleModel *sender)
{
    for (ui::Label *label : commandList)
    {
        // Taken off the window before the deletion, so that the window keeps no pointer to a dead
        // label.
        RemoveComponent(label);
        delete label;
    }
    commandList.clear();

    const std::deque<ConsoleCommand> history = sender->GetPreviousCommands();
    // Both halves are 808 wide; the odd pixel of 1617 is left over at the right.
    const int halfWidth = Size.X / 2;
    // The lowest label sits directly above the input line. With a height of 150, y runs 118, 102
    // and so on down to 6; the next would be -10, so eight entries fit and older ones get no
    // label.
    int y = Size.Y - 2 * LineHeight;
    for (auto entry = history.rbegin(); entry != history.rend() && y > 0; ++entry, y -= LineHeight)
    {
        ui::Label *returnLabel = new ui::Label(ui::Point(halfWidth, y), ui::Point(halfWidth, LineHeight), "");
        SetClippedText(returnLabel, entry->ReturnValue);
        ui::Label *commandLabel = new ui::Label(ui::Point(0, y), ui::Point(halfWidth, LineHeight), "");
        SetClippedText(commandLabel, entry->Command);
        for (ui::Label *label : {returnLabel, commandLabel})
        {
            AlignLeftMiddle(label);
            commandList.push_back(label);
            AddComponent(label);
        }
    }
}

// Return, Escape, the backquote, Up and Down are handled here and do not reach the base class,
// apart from the tilde. Other keys go on to it unchanged.
void ConsoleView::DispatchKeyPress(int key, std::uint16_t character, bool shift, bool ctrl, bool alt)
{
    switch (key)
    {
    case KeyReturn:
    case KeyKeypadEnter:
        controller->EvaluateCommand(commandField->GetText());
        // Cleared only after the controller has had the text. This also happens when the line
        // closed the console, so the next showing starts with a blank input line.
        commandField->SetText("");
        commandField->SetShownText("");
        break;
    case KeyEscape:
    case KeyBackquote:
        // The backquote key with shift arrives as character 126 and is passed on as typing;
        // without it the same key closes the console.
        if (character == Tilde)
            ui::Window::DispatchKeyPress(key, Tilde, shift, ctrl, alt);
        else
            controller->CloseConsole();
        break;
    case KeyUp:
        controller->PreviousCommand();
        break;
    case KeyDown:
        controller->NextCommand();
        break;
    default:
        ui::Window::DispatchKeyPress(key, character, shift, ctrl, alt);
        break;
    }
}

void ConsoleView::OnDraw()
{
    Canvas *canvas = GetCanvas();
    const int right = Position.X + Size.X - 1;
    canvas->FillRect(Position.X, Position.Y, Size.X, Size.Y, 0, 0, 0, 110);
    canvas->DrawLine(Position.X, Position.Y + Size.Y - LineHeight, right, Position.Y + Size.Y - LineHeight, 255, 255,
                     255, 160);
    // This line lies one row below the strip, whose last row is Position.Y + Size.Y - 1.
    canvas->DrawLine(Position.X, Position.Y + Size.Y, right, Position.Y + Size.Y, 255, 255, 255, 200);
}
