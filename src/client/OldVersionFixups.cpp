// Conversions of particles read from saves that older versions wrote: element types that changed
// meaning, fields that moved, and embers that replaced old glowing dust, fireworks and bombs.
#include "client/OldVersionFixups.h"

#include <algorithm>

#include "client/LegacyFireworkColours.h"
#include "simulation/elements/ElementTypes.h"

namespace
{
// Shifts in unsigned arithmetic so that negative fields shift like bit patterns.
int ShiftedLeft(int value, int bits)
{
    return static_cast<int>(static_cast<unsigned>(value) << bits);
}

int FireworkColour(int tmp)
{
    const auto &row = LegacyFireworkColours[std::clamp(tmp - 4, 0, LEGACY_FIREWORK_COLOUR_COUNT - 1)];
    return (row[0] << 16) + (row[1] << 8) + row[2];
}
} // namespace

void ApplyOldVersionFixups(Particle &p, int v)
{
    switch (p.type)
    {
    case PT_DUST:
        if (v <= 80 && p.life > 0)
        {
            p.type = PT_EMBR;
            p.ctype |= ShiftedLeft(p.tmp, 8) | ShiftedLeft(p.tmp2, 16);
            p.tmp = 1;
        }
        break;
    case PT_PHOT:
        if (v <= 89)
            p.flags |= FLAG_PHOTDECO;
        break;
    case PT_STKM:
    case PT_STKM2:
    case PT_FIGH:
        if (v <= 87 && p.ctype == 236)
            p.ctype = 256;
        break;
    case PT_FIRW:
        if (v <= 80 && p.tmp >= 2)
        {
            // The colour comes from the firework's own stage, read before it is overwritten.
            const int colour = FireworkColour(p.tmp);
            p.type = PT_EMBR;
            p.tmp = 1;
            p.ctype = colour;
        }
        break;
    case PT_DLAY:
        if (v <= 90)
            p.temp -= 1.0f;
        break;
    case PT_CONV:
        if (v <= 90 && p.tmp != 0)
        {
            p.ctype |= ShiftedLeft(p.tmp, 8);
            p.tmp = 0;
        }
        break;
    case PT_VINE:
        if (v <= 90)
            p.tmp = 1;
        break;
    case PT_FILT:
        if (v <= 88)
        {
            if (p.tmp < 0 || p.tmp > 3)
                p.tmp = 6;
            p.ctype = 0;
        }
        break;
    case PT_BOMB:
        if (v <= 80 && p.tmp != 0)
        {
            p.type = PT_EMBR;
            p.ctype = 0;
            if (p.tmp == 1)
                p.tmp = 0;
        }
        break;
    case PT_QRTZ:
    case PT_PQRT:
        if (v <= 88)
        {
            p.tmp2 = p.tmp;
            p.tmp = p.ctype;
            p.ctype = 0;
        }
        break;
    case PT_SOAP:
        // Bonds are rebuilt from the save's link list.
        p.ctype &= ~6;
        break;
    case PT_CRAY:
        if (v <= 90 && p.tmp2 != 0)
        {
            p.ctype |= ShiftedLeft(p.tmp2, 8);
            p.tmp2 = 0;
        }
        break;
    case PT_PSTN:
        if (v <= 86 && p.ctype != 0)
            p.life = 1;
        if (v <= 90)
            p.temp = 283.15f;
        break;
    default:
        break;
    }
}
