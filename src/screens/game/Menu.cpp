/*
 * Deletes every listed tool, so a tool must not appear twice.
 */
#include "screens/game/Menu.h"

#include "screens/game/Tool.h"

Menu::~Menu()
{
    for (Tool *tool : tools)
        delete tool;
}
