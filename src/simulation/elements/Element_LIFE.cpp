/*
 * Sets up the Game of Life element and picks the colour of its cells. Constructing the element
 * fills the shared Colours table, which Graphics later reads for ctypes 0 to 18, so construction
 * has to come before drawing. Ctypes 19 to 23 bypass the table and shade by the cell's tmp through
 * ShadeByState. Other ctypes fall back to the element's own colour.
 */
#include "simulation/elements/Element_LIFE.h"

#include "graphics/Renderer.h"
#include "simulation/MenuSection.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

int Element_LIFE::Colours[NGOL];

namespace
{
// Fills the colour table once per process; a thread-safe static initialiser,
// since element lists are built on several threads.
void FillColoursOnce()
{
    // The lambda runs on the first call; it returns true merely to give the static a value.
    static const bool filled = []
    {
        int count = 0;
        // The caller owns the returned array, hence the delete[] once the colours are copied out.
        GolType *types = BuildGolTypeTable(&count);
        // Stops at the shorter of the table and Colours; entries beyond count keep the zero of
        // static storage.
        for (int id = 0; id < count && id < NGOL; id++)
            Element_LIFE::Colours[id] = types[id].colour;
        delete[] types;
        return true;
    }();
    (void)filled;
}

// The multi-state types shade their dying cells: colour by state, or the
// fallback for any other state (the full, living one included).
struct StateColour
{
    int tmp;
    int red, green, blue;
};

void SetColour(int *colourR, int *colourG, int *colourB, int red, int green, int blue)
{
    *colourR = red;
    *colourG = green;
    *colourB = blue;
}

template <std::size_t N>
void ShadeByState(const StateColour (&shades)[N], const StateColour &otherwise, int tmp, int *colourR,
                  int *colourG, int *colourB)
{
    // The first matching entry wins and ends the search, so the fallback is reached just when none
    // matches.
    for (const StateColour &shade : shades)
        if (shade.tmp == tmp)
            return SetColour(colourR, colourG, colourB, shade.red, shade.green, shade.blue);
    SetColour(colourR, colourG, colourB, otherwise.red, otherwise.green, otherwise.blue);
}
} // namespace

Element_LIFE::Element_LIFE()
{
    Identifier = "DEFAULT_PT_LIFE";
    Name = "LIFE";
    Colour = 0x0CAC00;
    MenuVisible = 0;
    MenuSection = SC_LIFE;
    Enabled = 1;

    AirLoss = 0.90f;
    Loss = 0.00f;

    Hardness = 0;
    Weight = 100;
    Temperature = 9000.0f;
    HeatConduct = 40;

    Description = "Game Of Life! B3/S23";
    Properties = TYPE_SOLID | PROP_LIFE;

    Element::Graphics = &Element_LIFE::Graphics;

    FillColoursOnce();
}

int Element_LIFE::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                           int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                           int *fireB)
{
    const int tmp = cpart->tmp;
    switch (cpart->ctype)
    {
    case 19: // LOTE
        // A tmp of 2 gives 255, 128, 0; a tmp of 3 matches neither entry and gives the fallback
        // 255, 0, 0.
        ShadeByState({{2, 255, 128, 0}, {1, 255, 255, 0}}, {0, 255, 0, 0}, tmp, colourR, colourG, colourB);
        break;
    case 20: // FRG2
        ShadeByState({{2, 0, 100, 50}}, {0, 0, 255, 90}, tmp, colourR, colourG, colourB);
        break;
    case 21: // STAR
        ShadeByState({{4, 0, 0, 128}, {3, 0, 0, 150}, {2, 0, 0, 190}, {1, 0, 0, 230}}, {0, 0, 0, 70}, tmp,
                     colourR, colourG, colourB);
        break;
    case 22: // FROG
        ShadeByState({{2, 0, 100, 0}}, {0, 0, 255, 0}, tmp, colourR, colourG, colourB);
        break;
    case 23: // BRAN
        ShadeByState({{1, 150, 150, 0}}, {0, 255, 255, 0}, tmp, colourR, colourG, colourB);
        break;
    default:
    {
        // The range test guards the index below: a negative ctype takes the element colour instead
        // of reading outside the table.
        const bool singleColour = cpart->ctype >= 0 && cpart->ctype < 19;
        const int colour = singleColour ? Colours[cpart->ctype] : ren->simulation->elements[PT_LIFE].Colour;
        // Unpacks 0xRRGGBB: 0x0CAC00 becomes 12, 172, 0.
        SetColour(colourR, colourG, colourB, (colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF);
        break;
    }
    }
    return 0;
}
