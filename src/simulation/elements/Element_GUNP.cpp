/*
 * Sets up an explosive powder entirely through property values, with no Update or Graphics
 * installed here.
 */
#include "simulation/elements/Element_GUNP.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_GUNP::Element_GUNP()
{
    Identifier = "DEFAULT_PT_GUNP";
    Name = "GUN";
    Colour = 0xC0C0D0;
    MenuVisible = 1;
    MenuSection = SC_EXPLOSIVE;
    Enabled = 1;

    Advection = 0.7f;
    AirDrag = 0.02f;
    AirLoss = 0.94f;
    Loss = 0.8f;
    Collision = -0.1f;
    Gravity = 0.1f;

    Falldown = 1;
    Flammable = 600;
    Explosive = 1;
    Hardness = 10;
    Weight = 85;
    Temperature = 295.15f;
    HeatConduct = 97;

    Description = "Gunpowder. Light dust, explodes on contact with fire or spark.";
    Properties = TYPE_PART;

    // 673.0 K is about 400 °C. Heat alone can therefore set it off, apart from the Flammable and
    // Explosive values above.
    HighTemperature = 673.0f;
    HighTemperatureTransition = PT_FIRE;
}
