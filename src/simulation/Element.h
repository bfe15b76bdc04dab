// The record that describes one element type.
#pragma once

#include <string>
#include <vector>

#include "simulation/ElementDefs.h"
#include "simulation/Particle.h"

struct ElementProperty
{
    std::string Name;
    PropertyKind Type;
    std::ptrdiff_t Offset;
};

class Element
{
public:
    const char *Identifier;
    const char *Name;
    int Colour;
    int MenuVisible;
    int MenuSection;
    int Enabled;

    float Advection;
    float AirDrag;
    float AirLoss;
    float Loss;
    float Collision;
    float Gravity;
    float Diffusion;
    float HotAir;
    int Falldown;
    int Flammable;
    int Explosive;
    int Meltable;
    int Hardness;
    unsigned int PhotonReflectWavelengths;
    int Weight;
    float Temperature;
    unsigned char HeatConduct;
    const char *Description;
    int Properties;

    float LowPressure;
    int LowPressureTransition;
    float HighPressure;
    int HighPressureTransition;
    float LowTemperature;
    int LowTemperatureTransition;
    float HighTemperature;
    int HighTemperatureTransition;

    ElementUpdateFunction Update;
    ElementGraphicsFunction Graphics;
    // Graphics draws from the renderer's random stream or fills its pipe particle, so a
    // frame works out this element's looks one at a time, in slot order, on the drawing
    // thread; every other graphics function reads its particle alone.
    bool GraphicsUseRendererState;
    IconGeneratorFunction IconGenerator;

    Element();
    virtual ~Element() = default;
    Element(const Element &) = default;
    Element &operator=(const Element &) = default;

    static std::vector<ElementProperty> GetPropertyList();

    static int FallbackGraphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                                int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                                int *fireB);

    // The heat rules that run while legacy mode is on.
    static int LegacyModeUpdate(Simulation *sim, int i, int x, int y, int emptyNeighbourCount,
                                int unlikeNeighbourCount, Particle *parts, int pmap[YRES][XRES]);
};
