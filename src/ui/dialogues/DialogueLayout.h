// The pieces the stock dialogues are laid out from: titles, wrapped messages, plain and
// gold buttons, the scroll-panel message, and the frame every dialogue draws.
#pragma once

#include <string>

#include "common/Colour.h"
#include "common/Point.h"

namespace ui
{
class Button;
class ButtonAction;
class Label;
class Window;
} // namespace ui

namespace dialogue
{
// A title label, left and middle aligned, in the colour.
ui::Label *Title(ui::Point position, ui::Point size, const std::string &text, ui::Colour colour);
// A wrapped message label of the width that fits its height to the text.
ui::Label *Message(ui::Point position, int width, const std::string &text);
// A button with an empty tool tip, caption left and middle aligned, owning the action.
ui::Button *PlainButton(ui::Point position, ui::Point size, const std::string &caption, ui::ButtonAction *action);
ui::Button *GoldButton(ui::Point position, ui::Point size, const std::string &caption, ui::ButtonAction *action);
// The scroll panel's height for a message of that height: 4 more, at most 206 when the
// message is 206 or more (its text then scrolls).
int MessagePanelHeight(int messageHeight);
// The scroll panel at (4, 24) holding the message at (4, 0) with the label width given;
// the dialogue grows by the panel's height + 12.
void ScrollPanelMessage(ui::Window *window, const std::string &text, int labelWidth);
// Blacks the area one pixel beyond the outline, then the outline in (200, 200, 200).
void DrawFrame(ui::Window *window);
// The engine's screen height, for centring a dialogue vertically ahead of the engine.
int ScreenHeight();
} // namespace dialogue
