#include "screens/localbrowser/LocalBrowserView.h"

#include "screens/localbrowser/LocalBrowserController.h"
#include "ui/Engine.h"

namespace
{
// The key code of Escape (the window's own EscapeKey is an exit cause).
constexpr int EscapeKeyCode = 27;
} // namespace

LocalBrowserView::LocalBrowserView(LocalBrowserController *controller)
    : ui::Window(ui::Point(0, 0), ui::Point(ui::Engine::Instance().Width, ui::Engine::Instance().Height)),
      controller(controller)
{
}

void LocalBrowserView::OnTick(float)
{
    controller->Update();
}

void LocalBrowserView::OnKeyPress(int key, std::uint16_t, bool, bool, bool)
{
    if (key == EscapeKeyCode)
        controller->Exit();
}
