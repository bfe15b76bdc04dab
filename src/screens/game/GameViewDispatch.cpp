// The game window's dispatchers: every event is offered to the controller (and through
// it to the scripts) before the window's own hooks and widgets see it; and the few
// operations through which the controller reads and sets the window.
#include "common/TextEscapes.h"
#include "graphics/Renderer.h"
#include "screens/game/GameController.h"
#include "screens/game/GameView.h"

namespace
{
// The help text gives way soon after the first press.
constexpr int IntroTextAfterPress = 50;
constexpr int ButtonTipFrames = 120;
} // namespace

void GameView::DispatchTick(float dt)
{
    // The scripts may end the stroke under way.
    if (!controller->MouseTick())
    {
        isMouseDown = false;
        selectMode = SelectNone;
        drawMode = DrawPoints;
    }
    ui::Window::DispatchTick(dt);
}

void GameView::DispatchDraw()
{
    ui::Window::DispatchDraw();
    controller->Tick();
}

void GameView::DispatchMouseMove(int x, int y, int dx, int dy)
{
    if (controller->MouseMove(x, y, dx, dy))
        ui::Window::DispatchMouseMove(x, y, dx, dy);
}

void GameView::DispatchMouseDown(int x, int y, int button)
{
    if (introText > IntroTextAfterPress)
        introText = IntroTextAfterPress;
    if (controller->MouseDown(x, y, unsigned(button)))
        ui::Window::DispatchMouseDown(x, y, button);
}

void GameView::DispatchMouseUp(int x, int y, int button)
{
    if (controller->MouseUp(x, y, unsigned(button), 0))
        ui::Window::DispatchMouseUp(x, y, button);
}

void GameView::DispatchMouseWheel(int x, int y, int d)
{
    if (controller->MouseWheel(x, y, d))
        ui::Window::DispatchMouseWheel(x, y, d);
}

void GameView::DispatchKeyPress(int key, std::uint16_t character, bool shift, bool ctrl, bool alt)
{
    if (controller->KeyPress(key, character, shift, ctrl, alt))
        ui::Window::DispatchKeyPress(key, character, shift, ctrl, alt);
}

void GameView::DispatchKeyRelease(int key, std::uint16_t character, bool shift, bool ctrl, bool alt)
{
    if (controller->KeyRelease(key, character, shift, ctrl, alt))
        ui::Window::DispatchKeyRelease(key, character, shift, ctrl, alt);
}

void GameView::SetDebugHUD(bool mode)
{
    showDebug = mode;
    if (ren)
        ren->debugLines = mode;
}

void GameView::BeginStampSelection()
{
    selectMode = SelectStamp;
    selectPoint1 = selectPoint2 = ui::Point(-1, -1);
    isMouseDown = false;
    buttonTip = std::string(1, TEXT_RGB) + "\xEF\xEF\x10" +
                "Click-and-drag to specify an area to create a stamp (right click = cancel)";
    buttonTipShow = ButtonTipFrames;
}
