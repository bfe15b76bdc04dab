/*
 * Warms the particle under the tool by the shared temperature step; the result stays within the
 * temperature limits, and no particle means 0.
 */
#include "simulation/tools/Tool_Heat.h"

#include "simulation/tools/TemperatureStep.h"

Tool_Heat::Tool_Heat()
{
    Identifier = "DEFAULT_TOOL_HEAT";
    Name = "HEAT";
    Colour = 0xFFDD00;
    Description = "Heats the targeted element.";
}

int Tool_Heat::Perform(Simulation *sim, Particle *particle, int x, int y, float strength)
{
    if (!particle)
        return 0;
    ChangeTemperature(*particle, TemperatureStep(*particle, strength));
    return 1;
}
