/*
 * Hit-tests a click against the sign labels and opens the window for the first match in list
 * order, or for a new sign.
 */
#include "screens/game/SignTool.h"

#include <string>

#include "graphics/ImageBuffer.h"
#include "screens/game/SignWindow.h"
#include "screens/game/ToolIcon.h"
#include "simulation/Simulation.h"

void SignTool::Click(Simulation *sim, Brush *, ui::Point position)
{
    for (int i = 0; i < int(sim->signs.size()); i++)
    {
        const Sign &sign = sim->signs[i];
        // Uses the displayed text, whose size can differ from the stored text.
        const Sign::Box box = sign.Bounds(sign.DisplayText(*sim));
        // The edges do not count: with left 10 and width 30, x from 11 to 39 hits.
        if (position.X > box.left && position.X < box.left + box.width && position.Y > box.top &&
            position.Y < box.top + box.height)
        {
            new SignWindow(this, sim, i, position);
            return;
        }
    }
    // The limit applies to new signs; existing ones stay editable when it is reached.
    if (int(sim->signs.size()) < MaxSigns)
        new SignWindow(this, sim, -1, position);
}

ImageBuffer *SignTool::MakeIcon(int, int width, int height)
{
    ImageBuffer *icon = FramedToolIcon(width, height);
    icon->SetCharacter(width / 2 - 5, height / 2 - 5, 0xA1, 32, 64, 128, 255);
    icon->BlendCharacter(width / 2 - 5, height / 2 - 5, 0xA0, 255, 255, 255, 255);
    return icon;
}
