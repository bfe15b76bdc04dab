/*
 * Edits one entry of the simulation's sign list, found by index through EditedSign. Typing writes
 * into an existing sign at once, while a new sign stays in the window's fields until OK adds it.
 * During a move signMoving diverts the input: pointer motion repositions the sign, a press ends
 * the move, and wheel and key events are dropped. Drawing follows the same flag, so the window is
 * hidden while the sign follows the pointer.
 */
#include "screens/game/SignWindow.h"

#include <string>
#include <utility>

#include "graphics/Canvas.h"
#include "screens/game/GameModel.h"
#include "screens/game/SignTool.h"
#include "simulation/Simulation.h"
#include "ui/Button.h"
#include "ui/ButtonAction.h"
#include "ui/DropDown.h"
#include "ui/Label.h"
#include "ui/Textbox.h"
#include "ui/TextboxAction.h"
#include "ui/ToolkitColours.h"
#include "ui/dialogues/DialogueLayout.h"

namespace
{
// Holds a member function pointer, so one class serves Move, Delete and OK.
class SignButtonAction : public ui::ButtonAction
{
public:
    SignButtonAction(SignWindow *window, void (SignWindow::*action)()) : window(window), action(action) {}
    void ActionCallback(ui::Button *) override { (window->*action)(); }

private:
    SignWindow *window;
    void (SignWindow::*action)();
};

class SignTextChanged : public ui::TextboxAction
{
public:
    explicit SignTextChanged(SignWindow *window) : window(window) {}
    void TextChangedCallback(ui::Textbox *) override { window->SignTextAction(); }

private:
    SignWindow *window;
};

// An icon glyph of the toolkit font followed by the option's name.
std::string PointerOption(unsigned char glyph, const char *name)
{
    return std::string(1, char(glyph)) + name;
}
} // namespace

SignWindow::SignWindow(SignTool *tool, Simulation *sim, int signID, ui::Point position)
    : ui::Window(ui::Point(-1, -1), ui::Point(250, 87)), tool(tool), sim(sim), signID(signID),
      signPosition(position)
{
    // An index outside the list turns the window into one for a new sign at the clicked position.
    // The member has to be reset too, because OkayAction tells a new sign by -1.
    const Sign *sign = signID >= 0 && signID < int(sim->signs.size()) ? &sim->signs[signID] : nullptr;
    if (!sign)
        this->signID = -1;

    AddComponent(dialogue::Title(ui::Point(4, 5), ui::Point(Size.X - 8, 15), sign ? "Edit sign" : "New sign",
                                 ui::ColourLightBlue));

    textField = new ui::Textbox(ui::Point(8, 25), ui::Point(Size.X - 16, 17), sign ? sign->text : "", "[message]");
    textField->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
    textField->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
    textField->SetLimit(TextLimit);
    textField->SetAction(new SignTextChanged(this));
    AddComponent(textField);
    FocusComponent(textField);

    AddComponent(new ui::Label(ui::Point(8, 48), ui::Point(40, 15), "Pointer:"));

    justification = new ui::DropDown(ui::Point(52, 48), ui::Point(50, 16));
    justification->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
    justification->AddOption({PointerOption(0xA0, " Left"), 0});
    justification->AddOption({PointerOption(0x9E, " Middle"), 1});
    justification->AddOption({PointerOption(0x9F, " Right"), 2});
    justification->AddOption({PointerOption(0x9D, " None"), 3});
    // The option values are the stored justification numbers, and a new sign starts with Middle.
    justification->SelectByValue(sign ? sign->justification : 1);
    AddComponent(justification);

    if (sign)
    {
        // The sign's own anchor replaces the clicked point; otherwise OK would shift the sign to
        // wherever its label was clicked.
        signPosition = ui::Point(sign->x, sign->y);
        const int moveX = justification->Position.X + justification->Size.X + 3;
        // The two buttons share the space right of the dropdown. With a width of 250, moveX is 52
        // + 50 + 3 = 105 and moveWidth is (250 - 105 - 8) / 2 - 2 = 66, so Delete starts at 174
        // and is 67 wide.
        const int moveWidth = (Size.X - moveX - 8) / 2 - 2;
        auto *move = new ui::Button(ui::Point(moveX, 48), ui::Point(moveWidth, 16), "Move");
        move->SetAction(new SignButtonAction(this, &SignWindow::MoveAction));
        AddComponent(move);
        const int deleteX = moveX + moveWidth + 3;
        auto *remove = new ui::Button(ui::Point(deleteX, 48), ui::Point(Size.X - deleteX - 9, 16), "Delete");
        remove->SetAction(new SignButtonAction(this, &SignWindow::DeleteAction));
        AddComponent(remove);
    }

    OkayButton = dialogue::PlainButton(ui::Point(0, Size.Y - 16), ui::Point(Size.X, 16), "OK",
                                       new SignButtonAction(this, &SignWindow::OkayAction));
    AddComponent(OkayButton);

    ShowIfInactive();
}

Sign *SignWindow::EditedSign()
{
    // The index is checked on each call because the list can change while the window is open.
    // Callers should fetch the sign anew instead of keeping the pointer, which a growing or
    // shrinking list can invalidate.
    if (signID < 0 || signID >= int(sim->signs.size()))
        return nullptr;
    return &sim->signs[signID];
}

int SignWindow::SelectedJustification() const
{
    const int value = justification->GetOption().second;
    // Anything outside 0 to 3 falls back to Middle, so the drawing code gets a direction it can
    // handle.
    return value >= 0 && value <= 3 ? value : 1;
}

void SignWindow::SignTextAction()
{
    // Does nothing for a new sign, which has no entry yet. For an existing one the change is
    // already in the list, so leaving without OK does not undo it.
    if (Sign *sign = EditedSign())
    {
        sign->text = textField->GetText();
        sign->justification = SelectedJustification();
    }
}

void SignWindow::MoveAction()
{
    if (Sign *sign = EditedSign())
    {
        movingSign = sign;
        movingSign->justification = SelectedJustification();
        // From here on the dispatch methods take the input away from the window's components until
        // the next press.
        signMoving = true;
    }
}

void SignWindow::DeleteAction()
{
    CloseIfActive();
    // The check keeps erase within the list. Signs after the removed one move down by one index.
    if (EditedSign())
        sim->signs.erase(sim->signs.begin() + signID);
    DestroyAfterEvent();
}

void SignWindow::OkayAction()
{
    CloseIfActive();
    const std::string text = textField->GetText();
    if (!text.empty())
    {
        // The position comes from signPosition, which a move keeps up to date, so OK does not put
        // a moved sign back.
        Sign sign(text, signPosition.X, signPosition.Y, SelectedJustification());
        // A new sign is appended. An edited sign that has vanished from the list meanwhile is not
        // added again.
        if (signID == -1)
            sim->signs.push_back(std::move(sign));
        else if (Sign *edited = EditedSign())
            *edited = std::move(sign);
    }
    DestroyAfterEvent();
}

void SignWindow::OnTryExit(ExitCause)
{
    CloseIfActive();
    DestroyAfterEvent();
}

void SignWindow::OnDraw()
{
    dialogue::DrawFrame(this);
}

void SignWindow::DispatchDraw()
{
    Canvas *canvas = GetCanvas();
    // The signs are drawn before the window so that it covers them.
    for (const Sign &sign : sim->signs)
    {
        const std::string text = sign.DisplayText(*sim);
        char kind = 0;
        // The link test reads the raw text, while the box and the drawn label use the display
        // text.
        const bool link = Sign::ParseLink(sign.text, &kind) != 0;
        const Sign::Box box = sign.Bounds(text);
        canvas->ClearRect(box.left, box.top, box.width + 1, box.height);
        canvas->DrawRect(box.left, box.top, box.width + 1, box.height, 192, 192, 192, 255);
        if (!link)
            canvas->DrawText(box.left + 3, box.top + 3, text, 255, 255, 255, 255);
        else if (kind == 'b')
            canvas->DrawText(box.left + 3, box.top + 3, text, 211, 211, 40, 255);
        else
            canvas->DrawText(box.left + 3, box.top + 3, text, 0, 191, 255, 255);

        // The pointer is a four-pixel line from the anchor. Its step across is 1, 0 or -1 for
        // Left, Middle and Right; None is skipped, as it would give -2. It runs down for y below
        // 19 and up otherwise: Left at (50, 10) paints (50, 10) to (53, 13).
        if (sign.justification != 3)
        {
            const int dx = 1 - sign.justification;
            const int dy = sign.y < 19 ? 1 : -1;
            for (int k = 0; k < 4; k++)
                canvas->BlendPixel(sign.x + k * dx, sign.y + k * dy, 192, 192, 192, 255);
        }
    }
    if (!signMoving)
        ui::Window::DispatchDraw();
}

void SignWindow::DispatchMouseMove(int x, int y, int dx, int dy)
{
    if (!signMoving)
    {
        ui::Window::DispatchMouseMove(x, y, dx, dy);
        return;
    }
    // The range test applies to the point after the zoom mapping. A point outside the field leaves
    // the sign at its last place.
    const ui::Point point = tool->model->AdjustZoomCoords(ui::Point(x, y));
    if (point.X < 0 || point.Y < 0 || point.X >= XRES || point.Y >= YRES || !movingSign)
        return;
    movingSign->x = point.X;
    movingSign->y = point.Y;
    // Must follow the sign, because OkayAction builds the stored sign from this position.
    signPosition = point;
}

void SignWindow::DispatchMouseDown(int x, int y, int button)
{
    // The press that drops the sign is used up here, so it cannot also hit a button of the window
    // that reappears.
    if (signMoving)
        signMoving = false;
    else
        ui::Window::DispatchMouseDown(x, y, button);
}

void SignWindow::DispatchMouseUp(int x, int y, int button)
{
    if (!signMoving)
        ui::Window::DispatchMouseUp(x, y, button);
}

void SignWindow::DispatchMouseWheel(int x, int y, int d)
{
    if (!signMoving)
        ui::Window::DispatchMouseWheel(x, y, d);
}

void SignWindow::DispatchKeyPress(int key, std::uint16_t character, bool shift, bool ctrl, bool alt)
{
    // Keys are held back so that typing cannot change the text during a move.
    if (!signMoving)
        ui::Window::DispatchKeyPress(key, character, shift, ctrl, alt);
}

void SignWindow::DispatchKeyRelease(int key, std::uint16_t character, bool shift, bool ctrl, bool alt)
{
    if (!signMoving)
        ui::Window::DispatchKeyRelease(key, character, shift, ctrl, alt);
}
