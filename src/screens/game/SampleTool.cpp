/*
 * Picks a colour or a tool from one point. An open colour selector takes precedence, and the
 * particle maps are then not consulted. Otherwise the map entry leads to a particle, and its type,
 * or its ctype for PT_LIFE, leads to the tool placed in slot 0.
 */
#include "screens/game/SampleTool.h"

#include "graphics/ImageBuffer.h"
#include "graphics/Renderer.h"
#include "screens/game/GameModel.h"
#include "screens/game/Menu.h"
#include "screens/game/ToolIcon.h"
#include "simulation/MenuSection.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

void SampleTool::Draw(Simulation *sim, Brush *, ui::Point position)
{
    // The position indexes the maps below, so points outside the field must be dropped first.
    if (position.X < 0 || position.X >= XRES || position.Y < 0 || position.Y >= YRES)
        return;
    if (model->GetColourSelectorVisibility())
    {
        const Pixel colour = model->GetRenderer()->sampledColour;
        model->SetColourSelectorColour(ui::Colour(PixR(colour), PixG(colour), PixB(colour), 255));
        return;
    }
    // An energy particle wins over an ordinary one at the same pixel; zero means the map has no
    // entry there.
    int entry = sim->photons[position.Y][position.X];
    if (!entry)
        entry = sim->pmap[position.Y][position.X];
    if (!entry)
        return;
    const Particle &particle = sim->parts[ID(entry)];
    if (!particle.type)
        return;
    if (particle.type != PT_LIFE)
    {
        // An element without a tool leaves the current selection alone.
        if (Tool *elementTool = model->GetElementTool(particle.type))
            model->SetActiveTool(0, elementTool);
        return;
    }
    const std::vector<Menu *> menus = model->GetMenuList();
    if (int(menus.size()) <= SC_LIFE)
        return;
    // The rule is the tool ID without its low byte: 800 / 256 gives 3 and matches ctype 3. The
    // loop runs on after a match, so a later match would replace it.
    for (Tool *lifeTool : menus[SC_LIFE]->GetToolList())
        if (lifeTool->GetToolID() / 256 == particle.ctype)
            model->SetActiveTool(0, lifeTool);
}

ImageBuffer *SampleTool::MakeIcon(int, int width, int height)
{
    ImageBuffer *icon = FramedToolIcon(width, height);
    icon->SetCharacter(width / 2 - 5, height / 2 - 5, 0xE6, 255, 255, 255, 255);
    const int drop[3][2] = {{10, 9}, {11, 8}, {12, 7}};
    for (const auto &pixel : drop)
        if (pixel[0] < width && pixel[1] < height)
            icon->Buffer[pixel[1] * width + pixel[0]] = 0x64B4FF;
    return icon;
}
