/*
 * Makes the parts that the dialogues share and does the size arithmetic that ties them together.
 * The factories return new widgets that the caller must add to a window or panel, while
 * ScrollPanelMessage adds its own and enlarges the window. Anything placed from the window's
 * bottom edge therefore has to come after it.
 */
#include "ui/dialogues/DialogueLayout.h"

#include "graphics/Canvas.h"
#include "ui/Button.h"
#include "ui/Engine.h"
#include "ui/Label.h"
#include "ui/ScrollPanel.h"
#include "ui/ToolkitColours.h"
#include "ui/Window.h"

namespace dialogue
{
namespace
{
constexpr int MessagePanelMaxHeight = 206;
} // namespace

int MessagePanelHeight(int messageHeight)
{
    // A message 40 high gets a panel of 44; one of 300 gets 206 and scrolls.
    return messageHeight < MessagePanelMaxHeight ? messageHeight + 4 : MessagePanelMaxHeight;
}

ui::Label *Title(ui::Point position, ui::Point size, const std::string &text, ui::Colour colour)
{
    auto *title = new ui::Label(position, size, text);
    title->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
    title->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
    title->TextColour = colour;
    return title;
}

ui::Label *Message(ui::Point position, int width, const std::string &text)
{
    auto *message = new ui::Label(position, ui::Point(width, -1), text);
    message->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
    message->Appearance.VerticalAlign = ui::Appearance::AlignTop;
    // Callers read Size.Y as soon as they have the label, so its height must be settled before it
    // is returned.
    message->SetMultiline(true);
    return message;
}

ui::Button *PlainButton(ui::Point position, ui::Point size, const std::string &caption, ui::ButtonAction *action)
{
    auto *button = new ui::Button(position, size, caption, "");
    button->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
    button->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
    button->Appearance.BorderNormal = ui::Colour(200, 200, 200, 255);
    button->SetAction(action);
    return button;
}

ui::Button *GoldButton(ui::Point position, ui::Point size, const std::string &caption, ui::ButtonAction *action)
{
    auto *button = new ui::Button(position, size, caption, "");
    button->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
    button->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
    button->Appearance.TextNormal = ui::ColourGold;
    button->SetAction(action);
    return button;
}

void ScrollPanelMessage(ui::Window *window, const std::string &text, int labelWidth)
{
    // The panel starts at the largest height and is cut down below, once the label's height is
    // known. The window's width must already be set.
    auto *panel = new ui::ScrollPanel(ui::Point(4, 24), ui::Point(window->Size.X - 8, MessagePanelMaxHeight));
    window->AddComponent(panel);
    ui::Label *message = Message(ui::Point(4, 0), labelWidth, text);
    panel->AddChild(message);
    const int messageHeight = message->Size.Y;
    // The inner height is the full text plus 4. For a message of 300 that is 304 in a panel of
    // 206, leaving 98 to scroll; for one of 100 both are 104 and nothing scrolls.
    panel->InnerSize = ui::Point(panel->Size.X, messageHeight + 4);
    panel->Size.Y = MessagePanelHeight(messageHeight);
    window->Size.Y += panel->Size.Y + 12;
}

void DrawFrame(ui::Window *window)
{
    Canvas *canvas = window->GetCanvas();
    const ui::Point at = window->Position;
    const ui::Point size = window->Size;
    // Clearing comes before the outline, which it would otherwise wipe out. For the same reason
    // the dialogues call this from OnDraw, which runs before the components are drawn.
    canvas->ClearRect(at.X - 2, at.Y - 2, size.X + 3, size.Y + 3);
    canvas->DrawRect(at.X, at.Y, size.X, size.Y, 200, 200, 200, 255);
}

int ScreenHeight()
{
    return ui::Engine::Instance().Height;
}
} // namespace dialogue
