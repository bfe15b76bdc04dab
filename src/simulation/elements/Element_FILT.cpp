/*
 * Works out what a filter does to light: its own wavelength mask, the result for a passing
 * wavelength in each mode, and the name a mode is shown by. The drawing colour and WavelengthMask
 * both start from OwnWavelengths, so a change there alters the look and the optics together. The
 * filter's tmp is the mode and its ctype a fixed mask. Temperature chooses the mask when ctype
 * gives none, and also sets the shift of modes 4 and 5.
 */
#include "simulation/elements/Element_FILT.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "common/FloatConversion.h"
#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/elements/ElementTypes.h"
#include "simulation/elements/Element_PHOT.h"

Element_FILT::Element_FILT()
{
    Identifier = "DEFAULT_PT_FILT";
    Name = "FILT";
    Colour = 0x000056;
    MenuVisible = 1;
    MenuSection = SC_SOLIDS;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;

    Hardness = 1;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 251;

    Description = "Filter for photons, changes the color.";
    Properties = TYPE_SOLID | PROP_LIFE_DEC | PROP_NOAMBHEAT;

    Element::Graphics = &Element_FILT::Graphics;
}

int Element_FILT::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                           int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                           int *fireB)
{
    // Life then sets the opacity: 4 gives 127 + 120 = 247, 1 gives 157, and 0 or anything above 4
    // gives the resting 127.
    Element_PHOT::MaskColour(OwnWavelengths(*cpart), colourR, colourG, colourB);
    // A ray passing sets life 4: the filter flashes and fades.
    *colourA = cpart->life >= 1 && cpart->life <= 4 ? 127 + 30 * cpart->life : 127;
    *pixelMode = (*pixelMode & ~PMODE) | PMODE_BLEND;
    return 0;
}

namespace
{
constexpr std::uint32_t LIGHT_BITS = 0x3FFFFFFF;

// The temperature band: (temp - 273) × 0.025 in single precision, truncated.
int TemperatureBand(const Particle &filter)
{
    const float band = (filter.temp - 273.0f) * 0.025f;
    return TruncateToInt(band);
}

// Old quartz scattering: each of the three low bytes moves by -2..2; a byte leaving
// 0..255 spills into the bytes above it, unmasked.
std::uint32_t Jitter(std::uint32_t w)
{
    // Separate statements fix the order of the three draws, which keeps results repeatable from
    // the same random stream.
    const int r1 = RandomInt() % 5;
    const int r2 = RandomInt() % 5;
    const int r3 = RandomInt() % 5;
    // A byte of 0 with a draw of 0 becomes -2, or 0xFFFFFFFE, so the OR below sets all bits but
    // the lowest.
    const std::uint32_t low = std::uint32_t(int(w & 0xFF) + r1 - 2);
    const std::uint32_t middle = std::uint32_t(int((w >> 8) & 0xFF) + r2 - 2) << 8;
    const std::uint32_t high = std::uint32_t(int((w >> 16) & 0xFF) + r3 - 2) << 16;
    return low | (w & 0xFF000000u) | middle | high;
}
} // namespace

int Element_FILT::WavelengthMask(const Particle &filter, int wavelength)
{
    const int m = OwnWavelengths(filter);
    // Unsigned arithmetic: the shifts and the product wrap instead of overflowing.
    const std::uint32_t w = std::uint32_t(wavelength);
    const std::uint32_t um = std::uint32_t(m);
    // The lowest set bit of m; never 0, m always has one of its low 30 bits set.
    const std::uint32_t lowest = um & (0u - um);
    int shift = 1;
    // At temp 373 the band is 2, so mode 4 turns 0x1F into 0x7C. The remainder keeps the shift
    // below 32, where it is defined; band 32 gives no shift at all.
    if (filter.tmp == 4 || filter.tmp == 5)
        shift = std::max(TemperatureBand(filter), 1) % 32;
    switch (filter.tmp)
    {
    case 1:
        return int(w & um);
    case 2:
        return int(w | um);
    case 3:
        return int(w & ~um);
    case 4:
        return int((w << shift) & LIGHT_BITS);
    case 5:
        return (wavelength >> shift) & int(LIGHT_BITS);
    case 6:
        return wavelength;
    case 7:
        return int(w ^ um);
    case 8:
        return int(~w & LIGHT_BITS);
    case 9:
        return int(Jitter(w));
    case 10:
        // Multiplying by the lowest bit shifts left by its position: a mask of 0xF8 has 8 as its
        // lowest bit, so 0x1F becomes 0xF8. The next mode divides and goes the other way.
        return int((w * lowest) & LIGHT_BITS);
    case 11:
        return (wavelength / int(lowest)) & int(LIGHT_BITS);
    default:
        return m;
    }
}

int Element_FILT::OwnWavelengths(const Particle &filter)
{
    if (filter.ctype & int(LIGHT_BITS))
        return filter.ctype;
    const int band = TemperatureBand(filter);
    // A negative shift would be undefined, so colder filters keep the lowest window.
    if (band < 0)
        return 0x1F;
    // The same value as 0x1F << 25, the highest window that fits in 30 bits.
    if (band > 25)
        return 0x3E000000;
    return 0x1F << band;
}

const char *Element_FILT::ModeName(int mode)
{
    // The index is the mode, so the order must match the cases of WavelengthMask.
    static const char *const names[] = {
        "set colour", "AND", "OR",  "subtract colour",     "red shift",          "blue shift",
        "no effect",  "XOR", "NOT", "old QRTZ scattering", "variable red shift", "variable blue shift",
    };
    if (mode < 0 || mode >= int(std::size(names)))
        return " (unknown mode)";
    return names[mode];
}
