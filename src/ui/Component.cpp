/*
 * Supplies what widgets inherit: empty event handlers to override, placement of text and icon, and
 * the links to a parent window and panel. LayoutText stores offsets relative to the component, and
 * a widget's Draw adds them to the screen position it receives. LayoutText leaves LayoutValid
 * alone, so the drawing code has to set that flag once the offsets are current.
 */
#include "ui/Component.h"

#include "graphics/Canvas.h"
#include "ui/ContextMenu.h"
#include "ui/Engine.h"
#include "ui/Panel.h"
#include "ui/Window.h"

namespace ui
{
Component::Component(Point position, Point size) : Position(position), Size(size) {}

Component::Component(Window *parentWindow) : ParentWindow(parentWindow) {}

Component::Component() = default;

// The appearance's destructor deletes the texture after this body has run.
Component::~Component()
{
    delete Menu;
}

void Component::LayoutText(const std::string &text)
{
    TextPosition = Point(0, 0);
    int w = 0;
    int h = 0;
    Canvas::TextSize(text, w, h);
    TextSize = Point(w, h);

    const bool hasIcon = Appearance.Icon != 0;
    // The width to align covers icon and text together. A text 41 wide in a component 100 wide,
    // centred without margins, counts as 40 and starts at x = 30; with an icon it counts as 53,
    // which puts the icon at 23 and the text at 38.
    const int effectiveWidth = hasIcon ? w + 12 : w - 1;
    const int effectiveHeight = h - 3;

    int x = 0;
    int y = 0;
    switch (Appearance.VerticalAlign)
    {
    case ui::Appearance::AlignMiddle:
        // Centres within the space left between the margins. Text larger than that space gives a
        // negative remainder and so starts before the margin.
        y = Appearance.MarginTop + (Size.Y - Appearance.MarginTop - Appearance.MarginBottom - effectiveHeight) / 2;
        break;
    case ui::Appearance::AlignBottom:
        y = Size.Y - Appearance.MarginBottom - effectiveHeight;
        break;
    case ui::Appearance::AlignTop:
        y = Appearance.MarginTop + 2;
        break;
    }
    switch (Appearance.HorizontalAlign)
    {
    case ui::Appearance::AlignCentre:
        x = Appearance.MarginLeft + (Size.X - Appearance.MarginRight - Appearance.MarginLeft - effectiveWidth) / 2;
        break;
    case ui::Appearance::AlignRight:
        x = Size.X - Appearance.MarginRight - effectiveWidth;
        break;
    case ui::Appearance::AlignLeft:
        x = Appearance.MarginLeft;
        break;
    }

    if (hasIcon)
    {
        IconPosition = Point(x, y - 1);
        TextPosition = Point(x + 15, y);
    }
    else
        TextPosition = Point(x, y);
}

void Component::OnContextMenuItem(int item) {}
void Component::Tick(float dt) {}

void Component::Draw(const Point &screenPos)
{
    LayoutValid = true;
}

void Component::OnMouseHover(int x, int y) {}
void Component::OnMouseMoved(int x, int y, int dx, int dy) {}
void Component::OnMouseMovedInside(int x, int y, int dx, int dy) {}
void Component::OnMouseEnter(int x, int y) {}
void Component::OnMouseLeave(int x, int y) {}
void Component::OnMouseDown(int x, int y, int button) {}
void Component::OnMouseUp(int x, int y, int button) {}
void Component::OnMouseClick(int x, int y, int button) {}
void Component::OnMouseUnclick(int x, int y, int button) {}
void Component::OnMouseWheel(int x, int y, int d) {}
void Component::OnMouseWheelInside(int x, int y, int d) {}
void Component::OnKeyPress(int key, std::uint16_t character, bool shift, bool ctrl, bool alt) {}
void Component::OnKeyRelease(int key, std::uint16_t character, bool shift, bool ctrl, bool alt) {}

bool Component::IsFocused() const
{
    return ParentWindow && ParentWindow->IsFocused(this);
}

void Component::SetParentPanel(Panel *panel)
{
    // The window has to let go of the component before the panel lists it, or both would hold it
    // as their own child. The panel must not be null.
    if (ParentWindow)
        ParentWindow->RemoveComponent(this);
    panel->Children.push_back(this);
    ParentPanel = panel;
}

// One level of panel only: a panel's own parent panel is not added.
Point Component::ScreenPosition() const
{
    // With the window at (100, 50), the panel at (10, 10), its view offset (0, -20) and the
    // component at (5, 30), the result is (115, 70).
    Point position = Position;
    if (ParentWindow)
        position += ParentWindow->Position;
    if (ParentPanel)
        position += ParentPanel->Position + ParentPanel->ViewOffset;
    return position;
}

::Canvas *Component::GetCanvas() const
{
    return Engine::Instance().Canvas;
}
} // namespace ui
