/*
 * Supplies the defaults of an element record, a table that lets its fields be reached by name, and
 * the drawing rule used by elements without one of their own. A new record starts disabled, with
 * all four transitions set to NT and Graphics pointing at the fallback, so an element definition
 * need only set what differs. The table and the fallback keep no state: one describes the layout
 * of the class, the other works from the particle's type and the colours its caller passes in.
 */
#include "simulation/Element.h"

#include <bit>
#include <cstddef>
#include <cstdint>

#include "graphics/Renderer.h"
#include "simulation/Simulation.h"

// AirDrag is built from its bits because only the sign bit is set: the value is -0.0f, which
// compares equal to 0.0f but keeps a different sign bit, so writing 0.0f here would change the
// stored bits. Temperature is in kelvin, 273.15 being 0 degrees Celsius. Update and IconGenerator
// start null, unlike Graphics, which can be called at once.
Element::Element()
    : Identifier("DEFAULT_INVALID"), Name(""), Colour(0xFF00FF), MenuVisible(0), MenuSection(0), Enabled(0),
      Advection(0.0f), AirDrag(std::bit_cast<float>(std::uint32_t(0x80000000))), AirLoss(1.0f), Loss(1.0f),
      Collision(0.0f), Gravity(0.0f), Diffusion(0.0f), HotAir(0.0f), Falldown(0), Flammable(0), Explosive(0),
      Meltable(0), Hardness(30), PhotonReflectWavelengths(0x3FFFFFFF), Weight(50), Temperature(273.15f),
      HeatConduct(128), Description("No description"), Properties(TYPE_SOLID), LowPressure(-257.0f),
      LowPressureTransition(NT), HighPressure(257.0f), HighPressureTransition(NT), LowTemperature(-1.0f),
      LowTemperatureTransition(NT), HighTemperature(10000.0f), HighTemperatureTransition(NT), Update(nullptr),
      Graphics(&Element::FallbackGraphics), GraphicsUseRendererState(false), IconGenerator(nullptr)
{
}

// Element has a virtual destructor, so offsetof is only conditionally supported;
// GCC and Clang give the plain field offsets for a class without virtual bases.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
std::vector<ElementProperty> Element::GetPropertyList()
{
    // Each offset counts bytes from the start of an Element, and the kind must match the field's
    // declared type, since it is all a reader has to tell the width: HeatConduct is a single byte,
    // its neighbours four. Colour and Color reach the same field. State has no field behind it;
    // its offset 0 is a placeholder and must not be followed, as the virtual table pointer lies
    // there.
    return {
        {"Name", PropertyKindString, offsetof(Element, Name)},
        {"Colour", PropertyKindColour, offsetof(Element, Colour)},
        {"Color", PropertyKindColour, offsetof(Element, Colour)},
        {"MenuVisible", PropertyKindInteger, offsetof(Element, MenuVisible)},
        {"MenuSection", PropertyKindInteger, offsetof(Element, MenuSection)},
        {"Advection", PropertyKindFloat, offsetof(Element, Advection)},
        {"AirDrag", PropertyKindFloat, offsetof(Element, AirDrag)},
        {"AirLoss", PropertyKindFloat, offsetof(Element, AirLoss)},
        {"Loss", PropertyKindFloat, offsetof(Element, Loss)},
        {"Collision", PropertyKindFloat, offsetof(Element, Collision)},
        {"Gravity", PropertyKindFloat, offsetof(Element, Gravity)},
        {"Diffusion", PropertyKindFloat, offsetof(Element, Diffusion)},
        {"HotAir", PropertyKindFloat, offsetof(Element, HotAir)},
        {"Falldown", PropertyKindInteger, offsetof(Element, Falldown)},
        {"Flammable", PropertyKindInteger, offsetof(Element, Flammable)},
        {"Explosive", PropertyKindInteger, offsetof(Element, Explosive)},
        {"Meltable", PropertyKindInteger, offsetof(Element, Meltable)},
        {"Hardness", PropertyKindInteger, offsetof(Element, Hardness)},
        {"PhotonReflectWavelengths", PropertyKindUInteger, offsetof(Element, PhotonReflectWavelengths)},
        {"Weight", PropertyKindInteger, offsetof(Element, Weight)},
        {"Temperature", PropertyKindFloat, offsetof(Element, Temperature)},
        {"HeatConduct", PropertyKindUnsignedByte, offsetof(Element, HeatConduct)},
        {"Description", PropertyKindString, offsetof(Element, Description)},
        {"State", PropertyKindNone, 0},
        {"Properties", PropertyKindInteger, offsetof(Element, Properties)},
        {"LowPressure", PropertyKindFloat, offsetof(Element, LowPressure)},
        {"LowPressureTransition", PropertyKindInteger, offsetof(Element, LowPressureTransition)},
        {"HighPressure", PropertyKindFloat, offsetof(Element, HighPressure)},
        {"HighPressureTransition", PropertyKindInteger, offsetof(Element, HighPressureTransition)},
        {"LowTemperature", PropertyKindFloat, offsetof(Element, LowTemperature)},
        {"LowTemperatureTransition", PropertyKindInteger, offsetof(Element, LowTemperatureTransition)},
        {"HighTemperature", PropertyKindFloat, offsetof(Element, HighTemperature)},
        {"HighTemperatureTransition", PropertyKindInteger, offsetof(Element, HighTemperatureTransition)},
    };
}
#pragma GCC diagnostic pop

// The caller must fill pixelMode and the three colour channels first, as they are read here; the
// fire values are written for gases only and otherwise keep what the caller put in them.
int Element::FallbackGraphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                              int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                              int *fireB)
{
    const int properties = ren->simulation->elements[cpart->type].Properties;
    if (properties & PROP_RADIOACTIVE)
        *pixelMode |= PMODE_GLOW;
    // The tests are not exclusive: a radioactive liquid gets both glow and blur.
    if (properties & TYPE_LIQUID)
        *pixelMode |= PMODE_BLUR;
    // Tested last because it clears the PMODE bits: a radioactive gas loses the glow set above.
    // The halves are whole numbers, so a red of 255 gives a fire red of 127.
    if (properties & TYPE_GAS)
    {
        // Gases draw as a soft fire glow of half their colour; this replaces any
        // pixel bits set above.
        *pixelMode = (*pixelMode & ~PMODE) | FIRE_BLEND;
        *fireR = *colourR / 2;
        *fireG = *colourG / 2;
        *fireB = *colourB / 2;
        *fireA = 125;
        *pixelMode |= DECO_FIRE;
    }
    return 1;
}
