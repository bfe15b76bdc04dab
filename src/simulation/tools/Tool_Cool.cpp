/*
 * Cools the particle under the tool by negating the shared temperature step; the result stays
 * within the temperature limits, and no particle means 0.
 */
#include "simulation/tools/Tool_Cool.h"

#include "simulation/tools/TemperatureStep.h"

Tool_Cool::Tool_Cool()
{
    Identifier = "DEFAULT_TOOL_COOL";
    Name = "COOL";
    Colour = 0x00DDFF;
    Description = "Cools the targeted element.";
}

int Tool_Cool::Perform(Simulation *sim, Particle *particle, int x, int y, float strength)
{
    if (!particle)
        return 0;
    ChangeTemperature(*particle, -TemperatureStep(*particle, strength));
    return 1;
}
