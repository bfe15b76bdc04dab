// The element table as a whole (numbering, identifiers, the unclaimed entries) and the record
// values of the electronics, explosives, gases, liquids and powders.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "simulation/MenuSection.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementList.h"
#include "simulation/elements/ElementTypes.h"
#include "simulation/elements/Element_ETRD.h"
#include "simulation/elements/ExpectedRecord.h"

namespace
{
// Builds the text that tells which record a failed check belongs to, in the form "type N
// (identifier)". The tests append a suffix such as ", second build" when the same type is checked
// more than once, so the reports stay apart.
std::string Label(int type, const Element &element)
{
    // The null test matters because adding a null char pointer to a std::string is undefined
    // behaviour, and a record without an identifier is one of the faults these tests must be able
    // to report. The parentheses round the conditional are needed, since + binds tighter than ?:
    // and would otherwise swallow the test.
    return "type " + std::to_string(type) + " (" + (element.Identifier ? element.Identifier : "null") + ")";
}

// Every field of two records, equal by value (text by content, floats by bits).
void ExpectSameRecord(const Element &actual, const Element &expected, const std::string &label)
{
    // The trace adds the label to each failure raised until this function returns. That is why the
    // comparisons below carry no message of their own.
    SCOPED_TRACE(label);
    // Only EXPECT checks are used from here on, so one differing field does not hide the rest: a
    // record with three wrong fields gives three failures in a single run. A field added to
    // Element goes unchecked here until it gets a line of its own.
    EXPECT_TRUE(SameText(actual.Identifier, expected.Identifier));
    EXPECT_TRUE(SameText(actual.Name, expected.Name));
    EXPECT_EQ(actual.Colour, expected.Colour);
    EXPECT_EQ(actual.MenuVisible, expected.MenuVisible);
    EXPECT_EQ(actual.MenuSection, expected.MenuSection);
    EXPECT_EQ(actual.Enabled, expected.Enabled);
    // Comparing bits is stricter than == in one way and looser in another: 0.0f and -0.0f count as
    // different, while a NaN with the same bits counts as equal. Both suit a test of whether a
    // record was copied unchanged.
    EXPECT_EQ(Bits(actual.Advection), Bits(expected.Advection));
    EXPECT_EQ(Bits(actual.AirDrag), Bits(expected.AirDrag));
    EXPECT_EQ(Bits(actual.AirLoss), Bits(expected.AirLoss));
    EXPECT_EQ(Bits(actual.Loss), Bits(expected.Loss));
    EXPECT_EQ(Bits(actual.Collision), Bits(expected.Collision));
    EXPECT_EQ(Bits(actual.Gravity), Bits(expected.Gravity));
    EXPECT_EQ(Bits(actual.Diffusion), Bits(expected.Diffusion));
    // Some records hold very small values here, such as 0.000001f for LRBD and -0.00005f for SNOW.
    // An absolute tolerance wide enough for the temperatures would let a wrong value pass, so no
    // tolerance is used.
    EXPECT_EQ(Bits(actual.HotAir), Bits(expected.HotAir));
    EXPECT_EQ(actual.Falldown, expected.Falldown);
    EXPECT_EQ(actual.Flammable, expected.Flammable);
    EXPECT_EQ(actual.Explosive, expected.Explosive);
    EXPECT_EQ(actual.Meltable, expected.Meltable);
    EXPECT_EQ(actual.Hardness, expected.Hardness);
    // A wavelength mask has to match in each bit, so a bit too many fails just like a missing one.
    // DUST, for example, is listed below with 0x3FFFFFC0 and BCOL with 0x0.
    EXPECT_EQ(actual.PhotonReflectWavelengths, expected.PhotonReflectWavelengths);
    // Negative weights are legitimate values: PHOT, NEUT, ELEC, PROT and GRVT are listed with -1.
    EXPECT_EQ(actual.Weight, expected.Weight);
    EXPECT_EQ(Bits(actual.Temperature), Bits(expected.Temperature));
    EXPECT_EQ(actual.HeatConduct, expected.HeatConduct);
    EXPECT_TRUE(SameText(actual.Description, expected.Description));
    // The type and behaviour flags are combined into one value and compared as a whole. A record
    // that gained PROP_CONDUCTS fails here, and so does one that lost PROP_LIFE_DEC.
    EXPECT_EQ(actual.Properties, expected.Properties);
    // The next eight lines run in pairs, a threshold followed by the transition that goes with it.
    // Checking both halves shows up a record that kept its limit but lost its target, or the other
    // way round.
    EXPECT_EQ(Bits(actual.LowPressure), Bits(expected.LowPressure));
    EXPECT_EQ(actual.LowPressureTransition, expected.LowPressureTransition);
    EXPECT_EQ(Bits(actual.HighPressure), Bits(expected.HighPressure));
    EXPECT_EQ(actual.HighPressureTransition, expected.HighPressureTransition);
    EXPECT_EQ(Bits(actual.LowTemperature), Bits(expected.LowTemperature));
    EXPECT_EQ(actual.LowTemperatureTransition, expected.LowTemperatureTransition);
    EXPECT_EQ(Bits(actual.HighTemperature), Bits(expected.HighTemperature));
    EXPECT_EQ(actual.HighTemperatureTransition, expected.HighTemperatureTransition);
    // The three function members are compared as pointers, so records match only if they name the
    // very same function. Two functions with identical bodies would still count as different.
    EXPECT_EQ(actual.Update, expected.Update);
    EXPECT_EQ(actual.Graphics, expected.Graphics);
    EXPECT_EQ(actual.IconGenerator, expected.IconGenerator);
}

// Ties a type-number constant to the identifier text expected at that index of the element table.
// The order of the rows carries no meaning, because the test looks each one up by its number.
struct TypeName
{
    // Used directly as an index into the element list, so the test checks its range before using
    // it.
    int type;
    // Points at a string literal, which lives for the whole program, so nothing has to own or free
    // it.
    const char *identifier;
};

// Builds both halves of a row from one word, so constant and text cannot drift apart:
// TYPE_ENTRY(DUST) becomes {PT_DUST, "DEFAULT_PT_DUST"}. Pasting and stringizing take the argument
// as spelled, without expanding it first, so a name that is also a macro in some header still
// works. A type whose identifier differs from its constant needs a row written out by hand, as
// PT_CFLM has.
#define TYPE_ENTRY(name)                                                                                     \
    {                                                                                                        \
        PT_##name, "DEFAULT_PT_" #name                                                                       \
    }
// The type-number constants and the identifiers they must name; CFLM keeps its old identifier.
// clang-format off
const TypeName typeNames[] = {
    TYPE_ENTRY(NONE), TYPE_ENTRY(DUST), TYPE_ENTRY(WATR), TYPE_ENTRY(OIL), TYPE_ENTRY(FIRE),
    TYPE_ENTRY(STNE), TYPE_ENTRY(LAVA), TYPE_ENTRY(GUNP), TYPE_ENTRY(NITR), TYPE_ENTRY(CLNE),
    TYPE_ENTRY(GAS), TYPE_ENTRY(PLEX), TYPE_ENTRY(GOO), TYPE_ENTRY(ICEI), TYPE_ENTRY(METL),
    TYPE_ENTRY(SPRK), TYPE_ENTRY(SNOW), TYPE_ENTRY(WOOD), TYPE_ENTRY(NEUT), TYPE_ENTRY(PLUT),
    TYPE_ENTRY(PLNT), TYPE_ENTRY(ACID), TYPE_ENTRY(VOID), TYPE_ENTRY(WTRV), TYPE_ENTRY(CNCT),
    TYPE_ENTRY(DSTW), TYPE_ENTRY(SALT), TYPE_ENTRY(SLTW), TYPE_ENTRY(DMND), TYPE_ENTRY(BMTL),
    TYPE_ENTRY(BRMT), TYPE_ENTRY(PHOT), TYPE_ENTRY(URAN), TYPE_ENTRY(WAX), TYPE_ENTRY(MWAX),
    TYPE_ENTRY(PSCN), TYPE_ENTRY(NSCN), TYPE_ENTRY(LNTG), TYPE_ENTRY(INSL), TYPE_ENTRY(BHOL),
    TYPE_ENTRY(WHOL), TYPE_ENTRY(RBDM), TYPE_ENTRY(LRBD), TYPE_ENTRY(NTCT), TYPE_ENTRY(SAND),
    TYPE_ENTRY(GLAS), TYPE_ENTRY(PTCT), TYPE_ENTRY(BGLA), TYPE_ENTRY(THDR), TYPE_ENTRY(PLSM),
    TYPE_ENTRY(ETRD), TYPE_ENTRY(NICE), TYPE_ENTRY(NBLE), TYPE_ENTRY(BTRY), TYPE_ENTRY(LCRY),
    TYPE_ENTRY(STKM), TYPE_ENTRY(SWCH), TYPE_ENTRY(SMKE), TYPE_ENTRY(DESL), TYPE_ENTRY(COAL),
    TYPE_ENTRY(LO2), TYPE_ENTRY(O2), TYPE_ENTRY(INWR), TYPE_ENTRY(YEST), TYPE_ENTRY(DYST), TYPE_ENTRY(THRM),
    TYPE_ENTRY(GLOW), TYPE_ENTRY(BRCK), {PT_CFLM, "DEFAULT_PT_HFLM"}, TYPE_ENTRY(FIRW), TYPE_ENTRY(FUSE),
    TYPE_ENTRY(FSEP), TYPE_ENTRY(AMTR), TYPE_ENTRY(BCOL), TYPE_ENTRY(PCLN), TYPE_ENTRY(HSWC),
    TYPE_ENTRY(IRON), TYPE_ENTRY(MORT), TYPE_ENTRY(LIFE), TYPE_ENTRY(DLAY), TYPE_ENTRY(CO2),
    TYPE_ENTRY(DRIC), TYPE_ENTRY(CBNW), TYPE_ENTRY(STOR), TYPE_ENTRY(PVOD), TYPE_ENTRY(CONV),
    TYPE_ENTRY(CAUS), TYPE_ENTRY(LIGH), TYPE_ENTRY(TESC), TYPE_ENTRY(DEST), TYPE_ENTRY(SPNG),
    TYPE_ENTRY(RIME), TYPE_ENTRY(FOG), TYPE_ENTRY(BCLN), TYPE_ENTRY(LOVE), TYPE_ENTRY(DEUT),
    TYPE_ENTRY(WARP), TYPE_ENTRY(PUMP), TYPE_ENTRY(FWRK), TYPE_ENTRY(PIPE), TYPE_ENTRY(FRZZ),
    TYPE_ENTRY(FRZW), TYPE_ENTRY(GRAV), TYPE_ENTRY(BIZR), TYPE_ENTRY(BIZRG), TYPE_ENTRY(BIZRS),
    TYPE_ENTRY(INST), TYPE_ENTRY(ISOZ), TYPE_ENTRY(ISZS), TYPE_ENTRY(PRTI), TYPE_ENTRY(PRTO),
    TYPE_ENTRY(PSTE), TYPE_ENTRY(PSTS), TYPE_ENTRY(ANAR), TYPE_ENTRY(VINE), TYPE_ENTRY(INVIS),
    TYPE_ENTRY(116), TYPE_ENTRY(SPAWN2), TYPE_ENTRY(SPAWN), TYPE_ENTRY(SHLD1), TYPE_ENTRY(SHLD2),
    TYPE_ENTRY(SHLD3), TYPE_ENTRY(SHLD4), TYPE_ENTRY(LOLZ), TYPE_ENTRY(WIFI), TYPE_ENTRY(FILT),
    TYPE_ENTRY(ARAY), TYPE_ENTRY(BRAY), TYPE_ENTRY(STKM2), TYPE_ENTRY(BOMB), TYPE_ENTRY(C5),
    TYPE_ENTRY(SING), TYPE_ENTRY(QRTZ), TYPE_ENTRY(PQRT), TYPE_ENTRY(EMP), TYPE_ENTRY(BREC),
    TYPE_ENTRY(ELEC), TYPE_ENTRY(ACEL), TYPE_ENTRY(DCEL), TYPE_ENTRY(BANG), TYPE_ENTRY(IGNT),
    TYPE_ENTRY(BOYL), TYPE_ENTRY(GEL), TYPE_ENTRY(TRON), TYPE_ENTRY(TTAN), TYPE_ENTRY(EXOT),
    TYPE_ENTRY(146), TYPE_ENTRY(EMBR), TYPE_ENTRY(H2), TYPE_ENTRY(SOAP), TYPE_ENTRY(NBHL), TYPE_ENTRY(NWHL),
    TYPE_ENTRY(MERC), TYPE_ENTRY(PBCN), TYPE_ENTRY(GPMP), TYPE_ENTRY(CLST), TYPE_ENTRY(WIRE),
    TYPE_ENTRY(GBMB), TYPE_ENTRY(FIGH), TYPE_ENTRY(FRAY), TYPE_ENTRY(RPEL), TYPE_ENTRY(PPIP),
    TYPE_ENTRY(DTEC), TYPE_ENTRY(DMG), TYPE_ENTRY(TSNS), TYPE_ENTRY(VIBR), TYPE_ENTRY(BVBR),
    TYPE_ENTRY(CRAY), TYPE_ENTRY(PSTN), TYPE_ENTRY(FRME), TYPE_ENTRY(GOLD), TYPE_ENTRY(TUNG),
    TYPE_ENTRY(PSNS), TYPE_ENTRY(PROT), TYPE_ENTRY(VIRS), TYPE_ENTRY(VRSS), TYPE_ENTRY(VRSG),
    TYPE_ENTRY(GRVT), TYPE_ENTRY(DRAY), TYPE_ENTRY(CRMC), TYPE_ENTRY(HEAC), TYPE_ENTRY(SAWD),
    TYPE_ENTRY(POLO), TYPE_ENTRY(RFRG), TYPE_ENTRY(RFGL), TYPE_ENTRY(LSNS),
};
// clang-format on
#undef TYPE_ENTRY

// Checks the list from BuildElementList against typeNames, then compares it with a second build
// and with the elements of a new Simulation. The size checks come first because the loops index by
// type number. Adding a built-in type means adding a row to typeNames as well, or the count check
// stops the test.
TEST(ElementRecordsTest, TableIsNumberedByTypeAndUnclaimedEntriesArePlain)
{
    const std::vector<Element> list = BuildElementList();
    // ASSERT rather than EXPECT, because the loops below read list at each index under
    // PT_BUILTIN_COUNT and a shorter list would be read past its end.
    ASSERT_EQ(int(list.size()), PT_BUILTIN_COUNT);
    // With as many rows as there are built-in types, rows that are in range and never repeat a
    // number must cover each number exactly once. A forgotten type therefore shows up here as a
    // wrong count, even though no row mentions it.
    ASSERT_EQ(int(std::size(typeNames)), PT_BUILTIN_COUNT);

    // Collects the identifiers as std::string so that they compare by content. A set of char
    // pointers would compare addresses and could miss two equal texts stored in different places.
    std::set<std::string> identifiers;
    // Collects the type numbers met so far. It catches two constants that were given the same
    // value, which the count check above cannot see.
    std::set<int> types;
    for (const TypeName &entry : typeNames)
    {
        // The range has to be settled before the number is used as an index. A failed ASSERT
        // leaves the whole test, not just this pass of the loop, so later rows and the copies
        // further down go unchecked in that run.
        ASSERT_GE(entry.type, 0);
        ASSERT_LT(entry.type, PT_BUILTIN_COUNT);
        // A reference is enough here, since list is const and its storage stays put until the test
        // ends.
        const Element &element = list[entry.type];
        const std::string label = Label(entry.type, element);
        // insert returns a pair whose second part is false when the value was already present. If
        // two constants shared one number, the first row would pass and the second would fail
        // here.
        EXPECT_TRUE(types.insert(entry.type).second) << label << ": type number used twice";
        // EXPECT_TRUE on its own would only report "false", so the expected text is added by hand,
        // and the label already shows the actual one.
        EXPECT_TRUE(SameText(element.Identifier, entry.identifier))
            << label << ": expected " << entry.identifier;
        // The order of the operands matters: a null identifier ends the expression before insert
        // would build a std::string from it, which is undefined. A null thus fails this check
        // without crashing the test.
        EXPECT_TRUE(element.Identifier && identifiers.insert(element.Identifier).second)
            << label << ": identifier not unique";
        // This only rules out null pointers; an empty text passes. Whether the description differs
        // from the default text is checked in RecordsHoldTheirValues, for the types that have a
        // row there.
        EXPECT_TRUE(element.Name && element.Description) << label;
        // PT_146 is the one built-in entry expected to be disabled. PT_116, which also has a
        // number in place of a name, is expected to be enabled like the rest. Enabling or retiring
        // a type means changing this condition.
        EXPECT_EQ(element.Enabled, entry.type == PT_146 ? 0 : 1) << label;
    }

    // Records are copied by value: every build and every simulation holds the same values.
    const std::vector<Element> again = BuildElementList();
    // Nothing here hands the simulation either list, so what its elements hold is what it set up
    // by itself. That makes the comparison below a check of its own set-up and not of this test's
    // data.
    auto sim = std::make_unique<Simulation>();
    // Type numbers run without gaps from 0 to PT_BUILTIN_COUNT - 1, as the checks above showed, so
    // a plain counter reaches each built-in record once.
    for (int t = 0; t < PT_BUILTIN_COUNT; t++)
    {
        // The first list serves as the expected side in both comparisons. If only the second line
        // fails, building the list is repeatable and the difference arose inside the simulation.
        ExpectSameRecord(again[t], list[t], Label(t, list[t]) + ", second build");
        ExpectSameRecord(sim->elements[t], list[t], Label(t, list[t]) + ", in a simulation");
    }
    // A const object without an initializer compiles only if the class gives its members defaults
    // or has a default constructor of its own. The values it ends up with are pinned in
    // UnclaimedRecordHoldsTheBaseDefaults, so this test only needs to compare against them.
    const Element plain;
    // The simulation has room for PT_NUM types, and the slots past the built-in ones must look
    // like an untouched Element. A slot that is still plain is labelled with its number and
    // "DEFAULT_INVALID", the default identifier. If the two constants were equal, the loop would
    // simply not run.
    for (int t = PT_BUILTIN_COUNT; t < PT_NUM; t++)
        ExpectSameRecord(sim->elements[t], plain, Label(t, sim->elements[t]) + ", unclaimed");
}

// clang-format off
const ExpectedRecord records[] = {
    // Sparks and conductors
    {.type = PT_SPRK, .name = "SPRK", .colour = 0xFFFF80, .menuSection = SC_ELEC, .airLoss = 0.9f,
     .loss = 0.0f, .hotAir = 0.001f, .hardness = 1, .photonReflectWavelengths = 0x0, .weight = 100,
     .temperature = 295.15f, .heatConduct = 251, .properties = TYPE_SOLID | PROP_LIFE_DEC},
    {.type = PT_METL, .name = "METL", .colour = 0x404060, .menuSection = SC_ELEC, .airLoss = 0.9f,
     .loss = 0.0f, .meltable = 1, .hardness = 1, .weight = 100, .temperature = 295.15f, .heatConduct = 251,
     .properties = TYPE_SOLID | PROP_CONDUCTS | PROP_HOT_GLOW | PROP_LIFE_DEC, .highTemperature = 1273.0f,
     .highTemperatureTransition = PT_LAVA},
    {.type = PT_PSCN, .name = "PSCN", .colour = 0x805050, .menuSection = SC_ELEC, .airLoss = 0.9f,
     .loss = 0.0f, .meltable = 1, .hardness = 1, .photonReflectWavelengths = 0x0, .weight = 100,
     .temperature = 295.15f, .heatConduct = 251, .properties = TYPE_SOLID | PROP_CONDUCTS | PROP_LIFE_DEC,
     .highTemperature = 1687.0f, .highTemperatureTransition = PT_LAVA},
    {.type = PT_NSCN, .name = "NSCN", .colour = 0x505080, .menuSection = SC_ELEC, .airLoss = 0.9f,
     .loss = 0.0f, .meltable = 1, .hardness = 1, .photonReflectWavelengths = 0x0, .weight = 100,
     .temperature = 295.15f, .heatConduct = 251, .properties = TYPE_SOLID | PROP_CONDUCTS | PROP_LIFE_DEC,
     .highTemperature = 1687.0f, .highTemperatureTransition = PT_LAVA},
    {.type = PT_NTCT, .name = "NTCT", .colour = 0x505040, .menuSection = SC_ELEC, .airLoss = 0.9f,
     .loss = 0.0f, .meltable = 1, .hardness = 1, .weight = 100, .temperature = 295.15f, .heatConduct = 251,
     .properties = TYPE_SOLID | PROP_CONDUCTS | PROP_LIFE_DEC, .highTemperature = 1687.0f,
     .highTemperatureTransition = PT_LAVA},
    {.type = PT_PTCT, .name = "PTCT", .colour = 0x405050, .menuSection = SC_ELEC, .airLoss = 0.9f,
     .loss = 0.0f, .meltable = 1, .hardness = 1, .weight = 100, .temperature = 295.15f, .heatConduct = 251,
     .properties = TYPE_SOLID | PROP_CONDUCTS | PROP_LIFE_DEC, .highTemperature = 1687.0f,
     .highTemperatureTransition = PT_LAVA},
    {.type = PT_INWR, .name = "INWR", .colour = 0x544141, .menuSection = SC_ELEC, .airLoss = 0.9f,
     .loss = 0.0f, .meltable = 1, .hardness = 1, .weight = 100, .temperature = 295.15f, .heatConduct = 251,
     .properties = TYPE_SOLID | PROP_CONDUCTS | PROP_LIFE_DEC, .highTemperature = 1687.0f,
     .highTemperatureTransition = PT_LAVA},
    {.type = PT_INST, .name = "INST", .colour = 0x404039, .menuSection = SC_ELEC, .airLoss = 0.9f,
     .loss = 0.0f, .meltable = 1, .hardness = 1, .weight = 100, .temperature = 295.15f, .heatConduct = 251,
     .properties = TYPE_SOLID | PROP_LIFE_DEC},
    {.type = PT_INSL, .name = "INSL", .colour = 0x9EA3B6, .menuSection = SC_ELEC, .airLoss = 0.95f,
     .loss = 0.0f, .flammable = 7, .hardness = 10, .weight = 100, .temperature = 295.15f, .heatConduct = 0},
    {.type = PT_BTRY, .name = "BTRY", .colour = 0x858505, .menuSection = SC_ELEC, .airLoss = 0.9f,
     .loss = 0.0f, .hardness = 1, .weight = 100, .temperature = 295.15f, .heatConduct = 251,
     .highTemperature = 2273.0f, .highTemperatureTransition = PT_PLSM},
    {.type = PT_ETRD, .name = "ETRD", .colour = 0x404040, .menuSection = SC_ELEC, .airLoss = 0.9f,
     .loss = 0.0f, .hardness = 1, .weight = 100, .temperature = 295.15f, .heatConduct = 251,
     .properties = TYPE_SOLID | PROP_CONDUCTS | PROP_LIFE_DEC},
    // Electromagnetic pulse
    {.type = PT_EMP, .name = "EMP", .colour = 0x66AAFF, .menuSection = SC_ELEC, .airLoss = 0.9f, .loss = 0.0f,
     .hardness = 3, .weight = 100, .temperature = 295.15f, .heatConduct = 121,
     .properties = TYPE_SOLID | PROP_LIFE_DEC},
    // Rays
    {.type = PT_ARAY, .name = "ARAY", .colour = 0xFFBB00, .menuSection = SC_ELEC, .airLoss = 0.9f,
     .loss = 0.0f, .hardness = 1, .weight = 100, .temperature = 295.15f, .heatConduct = 0,
     .properties = TYPE_SOLID | PROP_LIFE_DEC},
    {.type = PT_BRAY, .name = "BRAY", .colour = 0xFFFFFF, .menuVisible = 0, .menuSection = SC_ELEC,
     .airLoss = 0.9f, .loss = 0.0f, .hardness = 1, .weight = 100, .temperature = 295.15f, .heatConduct = 251,
     .properties = TYPE_SOLID | PROP_LIFE_DEC | PROP_LIFE_KILL},
    {.type = PT_CRAY, .name = "CRAY", .colour = 0xBBFF00, .menuSection = SC_ELEC, .airLoss = 0.9f,
     .loss = 0.0f, .hardness = 1, .weight = 100, .temperature = 295.15f, .heatConduct = 0},
    {.type = PT_DRAY, .name = "DRAY", .colour = 0xFFAA22, .menuSection = SC_ELEC, .airLoss = 0.9f,
     .loss = 0.0f, .hardness = 1, .weight = 100, .temperature = 295.15f, .heatConduct = 0,
     .properties = TYPE_SOLID | PROP_LIFE_DEC, .noGraphics = true},
    // Powered materials
    {.type = PT_PUMP, .name = "PUMP", .colour = 0x0A0A3B, .menuSection = SC_POWERED, .airLoss = 0.95f,
     .loss = 0.0f, .hardness = 10, .weight = 100, .heatConduct = 0},
    {.type = PT_GPMP, .name = "GPMP", .colour = 0x0A3B3B, .menuSection = SC_POWERED, .airLoss = 0.9f,
     .loss = 0.0f, .hardness = 1, .weight = 100, .heatConduct = 0},
    {.type = PT_HSWC, .name = "HSWC", .colour = 0x3B0A0A, .menuSection = SC_POWERED, .airLoss = 0.9f,
     .loss = 0.0f, .hardness = 1, .weight = 100, .temperature = 295.15f, .heatConduct = 251},
    {.type = PT_PVOD, .name = "PVOD", .colour = 0x792020, .menuSection = SC_POWERED, .airLoss = 0.9f,
     .loss = 0.0f, .hardness = 1, .weight = 100, .temperature = 295.15f, .heatConduct = 251},
    {.type = PT_LCRY, .name = "LCRY", .colour = 0x505050, .menuSection = SC_POWERED, .airLoss = 0.9f,
     .loss = 0.0f, .hardness = 1, .weight = 100, .temperature = 295.15f, .heatConduct = 251,
     .highTemperature = 1273.0f, .highTemperatureTransition = PT_BGLA},
    {.type = PT_DLAY, .name = "DLAY", .colour = 0x753590, .menuSection = SC_POWERED, .airLoss = 0.9f,
     .loss = 0.0f, .hardness = 1, .weight = 100, .temperature = 277.15f, .heatConduct = 0},
    {.type = PT_PPIP, .name = "PPIP", .colour = 0x444466, .menuSection = SC_POWERED, .airLoss = 0.95f,
     .loss = 0.0f, .hardness = 0, .weight = 100, .heatConduct = 0, .properties = TYPE_SOLID | PROP_LIFE_DEC},
    // Sensors
    {.type = PT_DTEC, .name = "DTEC", .colour = 0xFD9D18, .menuSection = SC_SENSOR, .airLoss = 0.96f,
     .loss = 0.0f, .hardness = 1, .weight = 100, .temperature = 295.15f, .heatConduct = 0},
    {.type = PT_LSNS, .name = "LSNS", .colour = 0x336699, .menuSection = SC_SENSOR, .airLoss = 0.96f,
     .loss = 0.0f, .hardness = 1, .weight = 100, .temperature = 277.15f, .heatConduct = 0},
    {.type = PT_PSNS, .name = "PSNS", .colour = 0xDB2020, .menuSection = SC_SENSOR, .airLoss = 0.96f,
     .loss = 0.0f, .hardness = 1, .weight = 100, .temperature = 277.15f, .heatConduct = 0},
    {.type = PT_INVIS, .name = "INVS", .colour = 0x00CCCC, .menuSection = SC_SENSOR, .airLoss = 0.9f,
     .loss = 0.0f, .hardness = 15, .weight = 100, .temperature = 295.15f, .heatConduct = 164,
     .properties = TYPE_SOLID | PROP_NEUTPASS},
    // Powered clones
    {.type = PT_PCLN, .name = "PCLN", .colour = 0x3B3B0A, .menuSection = SC_POWERED, .airLoss = 0.9f,
     .loss = 0.0f, .hardness = 1, .weight = 100, .temperature = 295.15f, .heatConduct = 251,
     .properties = TYPE_SOLID | PROP_NOCTYPEDRAW},
    {.type = PT_PBCN, .name = "PBCN", .colour = 0x3B1D0A, .menuSection = SC_POWERED, .airLoss = 0.97f,
     .loss = 0.5f, .hardness = 12, .weight = 100, .temperature = 295.15f, .heatConduct = 251,
     .properties = TYPE_SOLID | PROP_NOCTYPEDRAW},
    // Flames
    {.type = PT_FIRE, .name = "FIRE", .colour = 0xFF1000, .menuSection = SC_EXPLOSIVE, .advection = 0.9f,
     .airDrag = 0.04f, .airLoss = 0.97f, .loss = 0.2f, .gravity = -0.1f, .hotAir = 0.001f, .falldown = 1,
     .hardness = 1, .weight = 2, .temperature = 695.15f, .heatConduct = 88,
     .properties = TYPE_GAS | PROP_LIFE_DEC | PROP_LIFE_KILL, .highTemperature = 2773.0f,
     .highTemperatureTransition = PT_PLSM},
    {.type = PT_PLSM, .name = "PLSM", .colour = 0xBB99FF, .menuSection = SC_GAS, .advection = 0.9f,
     .airDrag = 0.04f, .airLoss = 0.97f, .loss = 0.2f, .gravity = -0.1f, .diffusion = 0.3f, .hotAir = 0.001f,
     .hardness = 0, .weight = 1, .temperature = 10273.15f, .heatConduct = 5,
     .properties = TYPE_GAS | PROP_LIFE_DEC | PROP_LIFE_KILL},
    {.type = PT_CFLM, .name = "CFLM", .colour = 0x8080FF, .menuSection = SC_EXPLOSIVE, .advection = 0.9f,
     .airDrag = 0.04f, .airLoss = 0.97f, .loss = 0.2f, .gravity = -0.1f, .hotAir = 0.0005f, .hardness = 1,
     .weight = 2, .temperature = 0.0f, .heatConduct = 88,
     .properties = TYPE_GAS | PROP_LIFE_DEC | PROP_LIFE_KILL},
    {.type = PT_EMBR, .name = "EMBR", .colour = 0xFFF288, .menuVisible = 0, .menuSection = SC_EXPLOSIVE,
     .advection = 0.4f, .airDrag = 0.001f, .airLoss = 0.99f, .loss = 0.9f, .gravity = 0.07f, .falldown = 1,
     .hardness = 20, .weight = 30, .temperature = 773.15f, .heatConduct = 29,
     .properties = TYPE_PART | PROP_LIFE_DEC | PROP_LIFE_KILL | PROP_SPARKSETTLE},
    // Photons
    {.type = PT_PHOT, .name = "PHOT", .colour = 0xFFFFFF, .menuSection = SC_NUCLEAR, .collision = -0.99f,
     .hardness = 0, .weight = -1, .temperature = 1195.15f, .heatConduct = 251,
     .properties = TYPE_ENERGY | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC},
    // Neutrons, electrons, protons and gravitons
    {.type = PT_NEUT, .name = "NEUT", .colour = 0x20E0FF, .menuSection = SC_NUCLEAR, .collision = -0.99f,
     .diffusion = 0.01f, .hotAir = 0.002f, .hardness = 0, .weight = -1, .temperature = 299.15f,
     .heatConduct = 60, .properties = TYPE_ENERGY | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC},
    {.type = PT_ELEC, .name = "ELEC", .colour = 0xDFEFFF, .menuSection = SC_NUCLEAR, .collision = -0.99f,
     .hardness = 0, .weight = -1, .temperature = 495.15f, .heatConduct = 251,
     .properties = TYPE_ENERGY | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC},
    {.type = PT_PROT, .name = "PROT", .colour = 0x990000, .menuSection = SC_NUCLEAR, .collision = -0.99f,
     .hardness = 0, .weight = -1, .temperature = 295.15f, .heatConduct = 61, .properties = TYPE_ENERGY},
    {.type = PT_GRVT, .name = "GRVT", .colour = 0x00EE76, .menuSection = SC_NUCLEAR, .collision = -0.99f,
     .hardness = 1, .weight = -1, .temperature = 295.15f, .heatConduct = 61,
     .properties = TYPE_ENERGY | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC},
    // Explosives
    {.type = PT_BANG, .name = "TNT", .colour = 0xC05050, .menuSection = SC_EXPLOSIVE, .airLoss = 0.9f,
     .loss = 0.0f, .hardness = 1, .weight = 100, .temperature = 295.15f, .heatConduct = 88,
     .properties = TYPE_SOLID | PROP_NEUTPENETRATE},
    {.type = PT_BOMB, .name = "BOMB", .colour = 0xFFF288, .menuSection = SC_EXPLOSIVE, .advection = 0.6f,
     .airDrag = 0.01f, .airLoss = 0.98f, .loss = 0.95f, .gravity = 0.1f, .falldown = 1, .hardness = 20,
     .weight = 30, .temperature = 293.15f, .heatConduct = 29, .properties = TYPE_PART | PROP_SPARKSETTLE},
    {.type = PT_C5, .name = "C-5", .colour = 0x2050E0, .menuSection = SC_EXPLOSIVE, .airLoss = 0.9f,
     .loss = 0.0f, .hardness = 1, .weight = 100, .temperature = 295.15f, .heatConduct = 88,
     .properties = TYPE_SOLID | PROP_NEUTPENETRATE | PROP_LIFE_DEC},
    {.type = PT_DEST, .name = "DEST", .colour = 0xFF3311, .menuSection = SC_EXPLOSIVE, .advection = -0.05f,
     .airLoss = 0.95f, .loss = 0.95f, .collision = -0.1f, .gravity = 0.4f, .falldown = 1, .hardness = 0,
     .weight = 101, .temperature = 295.15f, .heatConduct = 150,
     .properties = TYPE_PART | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC},
    {.type = PT_GUNP, .name = "GUN", .colour = 0xC0C0D0, .menuSection = SC_EXPLOSIVE, .advection = 0.7f,
     .airDrag = 0.02f, .airLoss = 0.94f, .loss = 0.8f, .collision = -0.1f, .gravity = 0.1f, .falldown = 1,
     .flammable = 600, .explosive = 1, .hardness = 10, .weight = 85, .temperature = 295.15f,
     .heatConduct = 97, .properties = TYPE_PART, .highTemperature = 673.0f,
     .highTemperatureTransition = PT_FIRE},
    {.type = PT_NITR, .name = "NITR", .colour = 0x20E010, .menuSection = SC_EXPLOSIVE, .advection = 0.5f,
     .airDrag = 0.02f, .airLoss = 0.92f, .loss = 0.97f, .gravity = 0.2f, .falldown = 2, .flammable = 1000,
     .explosive = 2, .hardness = 3, .photonReflectWavelengths = 0x7C000, .weight = 23, .temperature = 295.15f,
     .heatConduct = 50, .properties = TYPE_LIQUID, .highTemperature = 673.0f,
     .highTemperatureTransition = PT_FIRE},
    {.type = PT_PLEX, .name = "C-4", .colour = 0xD080E0, .menuSection = SC_EXPLOSIVE, .airLoss = 0.9f,
     .loss = 0.0f, .flammable = 1000, .explosive = 2, .meltable = 50, .hardness = 1,
     .photonReflectWavelengths = 0x1F00003E, .weight = 100, .temperature = 295.15f, .heatConduct = 88,
     .properties = TYPE_SOLID | PROP_NEUTPENETRATE, .highTemperature = 673.0f,
     .highTemperatureTransition = PT_FIRE},
    {.type = PT_RBDM, .name = "RBDM", .colour = 0xCCCCCC, .menuSection = SC_EXPLOSIVE, .airLoss = 0.9f,
     .loss = 0.0f, .flammable = 1000, .explosive = 1, .meltable = 50, .hardness = 1, .weight = 100,
     .temperature = 295.15f, .heatConduct = 240, .properties = TYPE_SOLID | PROP_CONDUCTS | PROP_LIFE_DEC,
     .highTemperature = 312.0f, .highTemperatureTransition = PT_LRBD},
    {.type = PT_LRBD, .name = "LRBD", .colour = 0xAAAAAA, .menuSection = SC_EXPLOSIVE, .advection = 0.3f,
     .airDrag = 0.02f, .airLoss = 0.95f, .loss = 0.8f, .gravity = 0.15f, .hotAir = 0.000001f, .falldown = 2,
     .flammable = 1000, .explosive = 1, .hardness = 2, .weight = 45, .temperature = 340.15f,
     .heatConduct = 170, .properties = TYPE_LIQUID | PROP_CONDUCTS | PROP_LIFE_DEC, .lowTemperature = 311.0f,
     .lowTemperatureTransition = PT_RBDM, .highTemperature = 961.0f, .highTemperatureTransition = PT_FIRE},
    // Fuses
    {.type = PT_FUSE, .name = "FUSE", .colour = 0x0A5706, .menuSection = SC_EXPLOSIVE, .airLoss = 0.9f,
     .loss = 0.0f, .hardness = 20, .weight = 100, .temperature = 295.15f, .heatConduct = 200},
    {.type = PT_FSEP, .name = "FSEP", .colour = 0x63AD5F, .menuSection = SC_EXPLOSIVE, .advection = 0.7f,
     .airDrag = 0.02f, .airLoss = 0.96f, .loss = 0.8f, .gravity = 0.1f, .falldown = 1, .weight = 70,
     .temperature = 295.15f, .heatConduct = 70, .properties = TYPE_PART},
    {.type = PT_IGNT, .name = "IGNC", .colour = 0xC0B050, .menuSection = SC_EXPLOSIVE, .airLoss = 0.9f,
     .loss = 0.0f, .hardness = 1, .weight = 100, .temperature = 295.15f, .heatConduct = 88,
     .properties = TYPE_SOLID | PROP_NEUTPENETRATE | PROP_LIFE_KILL | PROP_SPARKSETTLE,
     .highTemperature = 673.0f, .highTemperatureTransition = PT_FIRE},
    // Fireworks
    {.type = PT_FIRW, .name = "FIRW", .colour = 0xFFA040, .menuSection = SC_EXPLOSIVE, .advection = 0.2f,
     .airDrag = 0.01f, .airLoss = 0.96f, .loss = 0.95f, .collision = -0.1f, .gravity = 0.1f, .falldown = 1,
     .weight = 55, .temperature = 295.15f, .heatConduct = 70, .properties = TYPE_PART | PROP_LIFE_DEC},
    {.type = PT_FWRK, .name = "FWRK", .colour = 0x666666, .menuSection = SC_EXPLOSIVE, .advection = 0.4f,
     .airDrag = 0.01f, .airLoss = 0.99f, .loss = 0.95f, .gravity = 0.4f, .falldown = 1, .hardness = 1,
     .weight = 97, .temperature = 295.15f, .heatConduct = 100, .properties = TYPE_PART | PROP_LIFE_DEC},
    // Lightning
    {.type = PT_LIGH, .name = "LIGH", .colour = 0xFFFFC0, .menuSection = SC_EXPLOSIVE, .airLoss = 0.9f,
     .loss = 0.0f, .hardness = 1, .weight = 100, .temperature = 295.15f, .heatConduct = 0},
    // Combustion and fusion gases
    {.type = PT_H2, .name = "HYGN", .colour = 0x5070FF, .menuSection = SC_GAS, .advection = 2.0f,
     .airLoss = 0.99f, .loss = 0.3f, .collision = -0.1f, .diffusion = 3.0f, .hardness = 0, .weight = 1,
     .temperature = 295.15f, .heatConduct = 251, .properties = TYPE_GAS},
    {.type = PT_O2, .name = "OXYG", .colour = 0x80A0FF, .menuSection = SC_GAS, .advection = 2.0f,
     .airLoss = 0.99f, .loss = 0.3f, .collision = -0.1f, .diffusion = 3.0f, .hardness = 0, .weight = 1,
     .temperature = 295.15f, .heatConduct = 70, .properties = TYPE_GAS, .lowTemperature = 90.0f,
     .lowTemperatureTransition = PT_LO2},
    {.type = PT_NBLE, .name = "NBLE", .colour = 0xEB4917, .menuSection = SC_GAS, .advection = 1.0f,
     .airDrag = 0.01f, .airLoss = 0.99f, .loss = 0.3f, .collision = -0.1f, .diffusion = 0.75f,
     .hotAir = 0.001f, .hardness = 1, .photonReflectWavelengths = 0x3FFF8000, .weight = 1,
     .temperature = 297.15f, .heatConduct = 106, .properties = TYPE_GAS | PROP_CONDUCTS | PROP_LIFE_DEC},
    {.type = PT_CO2, .name = "CO2", .colour = 0x666666, .menuSection = SC_GAS, .advection = 2.0f,
     .airLoss = 0.99f, .loss = 0.3f, .collision = -0.1f, .gravity = 0.1f, .diffusion = 1.0f, .falldown = 1,
     .hardness = 0, .weight = 1, .temperature = 295.15f, .heatConduct = 88, .properties = TYPE_GAS,
     .lowTemperature = 194.65f, .lowTemperatureTransition = PT_DRIC},
    // Other gases
    {.type = PT_BOYL, .name = "BOYL", .colour = 0x0A3200, .menuSection = SC_GAS, .advection = 1.0f,
     .airDrag = 0.01f, .airLoss = 0.99f, .loss = 0.3f, .collision = -0.1f, .diffusion = 0.18f, .hardness = 1,
     .weight = 1, .temperature = 297.15f, .heatConduct = 42, .properties = TYPE_GAS},
    {.type = PT_CAUS, .name = "CAUS", .colour = 0x80FFA0, .menuSection = SC_GAS, .advection = 2.0f,
     .airLoss = 0.99f, .loss = 0.3f, .collision = -0.1f, .diffusion = 1.5f, .hardness = 0, .weight = 1,
     .temperature = 295.15f, .heatConduct = 70, .properties = TYPE_GAS | PROP_DEADLY},
    {.type = PT_FOG, .name = "FOG", .colour = 0xAAAAAA, .menuSection = SC_GAS, .advection = 0.8f,
     .airLoss = 0.4f, .loss = 0.7f, .collision = -0.1f, .diffusion = 0.99f, .weight = 1,
     .temperature = 243.15f, .heatConduct = 100, .properties = TYPE_GAS | PROP_LIFE_DEC,
     .highTemperature = 373.15f, .highTemperatureTransition = PT_WTRV},
    {.type = PT_GAS, .name = "GAS", .colour = 0xE0FF20, .menuSection = SC_GAS, .advection = 1.0f,
     .airDrag = 0.01f, .airLoss = 0.99f, .loss = 0.3f, .collision = -0.1f, .diffusion = 0.75f,
     .hotAir = 0.001f, .flammable = 600, .hardness = 1, .weight = 1, .temperature = 297.15f,
     .heatConduct = 42, .properties = TYPE_GAS | PROP_NEUTPASS, .highPressure = 6.0f,
     .highPressureTransition = PT_OIL, .highTemperature = 573.0f, .highTemperatureTransition = PT_FIRE},
    {.type = PT_RFRG, .name = "RFRG", .colour = 0x72D2D4, .menuSection = SC_GAS, .advection = 1.2f,
     .airLoss = 0.99f, .loss = 0.3f, .collision = -0.1f, .diffusion = 1.3f, .hotAir = 0.0001f, .hardness = 20,
     .weight = 1, .temperature = 295.15f, .heatConduct = 3, .properties = TYPE_GAS | PROP_DEADLY,
     .highPressure = 2.0f, .highPressureTransition = PT_RFGL},
    {.type = PT_SMKE, .name = "SMKE", .colour = 0x222222, .menuSection = SC_GAS, .advection = 0.9f,
     .airDrag = 0.04f, .airLoss = 0.97f, .loss = 0.2f, .gravity = -0.1f, .hotAir = 0.001f, .falldown = 1,
     .hardness = 1, .weight = 1, .temperature = 615.15f, .heatConduct = 88,
     .properties = TYPE_GAS | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC, .highTemperature = 625.0f,
     .highTemperatureTransition = PT_FIRE},
    // Soap
    {.type = PT_SOAP, .name = "SOAP", .colour = 0xF5F5DC, .menuSection = SC_LIQUID, .advection = 0.6f,
     .airDrag = 0.01f, .airLoss = 0.98f, .loss = 0.95f, .gravity = 0.1f, .falldown = 2, .hardness = 20,
     .weight = 35, .temperature = 293.15f, .heatConduct = 29,
     .properties = TYPE_LIQUID | PROP_NEUTPENETRATE | PROP_LIFE_DEC},
    // Acid
    {.type = PT_ACID, .name = "ACID", .colour = 0xED55FF, .menuSection = SC_LIQUID, .advection = 0.6f,
     .airDrag = 0.01f, .airLoss = 0.98f, .loss = 0.95f, .gravity = 0.1f, .falldown = 2, .flammable = 40,
     .hardness = 0, .photonReflectWavelengths = 0x1FE001FE, .weight = 10, .temperature = 295.15f,
     .heatConduct = 34, .properties = TYPE_LIQUID | PROP_DEADLY},
    // Salt, distilled and carbonated water
    {.type = PT_DSTW, .name = "DSTW", .colour = 0x1020C0, .menuSection = SC_LIQUID, .advection = 0.6f,
     .airDrag = 0.01f, .airLoss = 0.98f, .loss = 0.95f, .gravity = 0.1f, .falldown = 2, .hardness = 20,
     .weight = 30, .temperature = 293.15f, .heatConduct = 23, .properties = TYPE_LIQUID | PROP_NEUTPASS,
     .lowTemperature = 273.15f, .lowTemperatureTransition = PT_ICEI, .highTemperature = 373.0f,
     .highTemperatureTransition = PT_WTRV},
    {.type = PT_SLTW, .name = "SLTW", .colour = 0x4050F0, .menuSection = SC_LIQUID, .advection = 0.6f,
     .airDrag = 0.01f, .airLoss = 0.98f, .loss = 0.95f, .gravity = 0.1f, .falldown = 2, .hardness = 20,
     .weight = 35, .temperature = 295.15f, .heatConduct = 75,
     .properties = TYPE_LIQUID | PROP_CONDUCTS | PROP_NEUTPENETRATE | PROP_LIFE_DEC,
     .lowTemperature = 252.05f, .lowTemperatureTransition = PT_ICEI, .highTemperature = 383.0f,
     .highTemperatureTransition = ST},
    {.type = PT_CBNW, .name = "BUBW", .colour = 0x2030D0, .menuSection = SC_LIQUID, .advection = 0.6f,
     .airDrag = 0.01f, .airLoss = 0.98f, .loss = 0.95f, .gravity = 0.1f, .falldown = 2, .hardness = 20,
     .weight = 30, .temperature = 293.15f, .heatConduct = 29,
     .properties = TYPE_LIQUID | PROP_CONDUCTS | PROP_NEUTPENETRATE | PROP_LIFE_DEC,
     .lowTemperature = 273.15f, .lowTemperatureTransition = PT_ICEI, .highTemperature = 373.0f,
     .highTemperatureTransition = PT_WTRV},
    // Gel and mercury
    {.type = PT_GEL, .name = "GEL", .colour = 0xFF9900, .menuSection = SC_LIQUID, .advection = 0.6f,
     .airDrag = 0.01f, .airLoss = 0.98f, .loss = 0.95f, .gravity = 0.1f, .falldown = 2, .hardness = 20,
     .weight = 35, .temperature = 293.15f, .heatConduct = 29,
     .properties = TYPE_LIQUID | PROP_NEUTPENETRATE | PROP_LIFE_DEC},
    {.type = PT_MERC, .name = "MERC", .colour = 0x736B6D, .menuSection = SC_LIQUID, .advection = 0.4f,
     .airDrag = 0.04f, .airLoss = 0.94f, .loss = 0.8f, .gravity = 0.3f, .falldown = 2, .hardness = 20,
     .weight = 91, .temperature = 295.15f, .heatConduct = 251,
     .properties = TYPE_LIQUID | PROP_CONDUCTS | PROP_NEUTABSORB | PROP_LIFE_DEC},
    // Glow and bizarre matter
    {.type = PT_GLOW, .name = "GLOW", .colour = 0x445464, .menuSection = SC_LIQUID, .advection = 0.3f,
     .airDrag = 0.02f, .airLoss = 0.98f, .loss = 0.8f, .gravity = 0.15f, .falldown = 2, .hardness = 2,
     .weight = 40, .temperature = 315.15f, .heatConduct = 44, .properties = TYPE_LIQUID | PROP_LIFE_DEC},
    {.type = PT_BIZR, .name = "BIZR", .colour = 0x00FF77, .menuSection = SC_LIQUID, .advection = 0.6f,
     .airDrag = 0.01f, .airLoss = 0.98f, .loss = 0.95f, .gravity = 0.1f, .falldown = 2, .hardness = 20,
     .weight = 30, .temperature = 295.15f, .heatConduct = 29, .properties = TYPE_LIQUID,
     .lowTemperature = 100.0f, .lowTemperatureTransition = PT_BIZRG, .highTemperature = 400.0f,
     .highTemperatureTransition = PT_BIZRS},
    {.type = PT_BIZRG, .name = "BIZG", .colour = 0x00FFBB, .menuSection = SC_CRACKER2, .advection = 1.0f,
     .airDrag = 0.01f, .airLoss = 0.99f, .loss = 0.3f, .collision = -0.1f, .diffusion = 2.75f, .hardness = 1,
     .weight = 1, .temperature = 95.15f, .heatConduct = 42, .properties = TYPE_GAS, .highTemperature = 100.0f,
     .highTemperatureTransition = PT_BIZR},
    {.type = PT_BIZRS, .name = "BIZS", .colour = 0x00E455, .menuSection = SC_CRACKER2, .airLoss = 0.9f,
     .loss = 0.0f, .hardness = 1, .weight = 100, .temperature = 595.15f, .heatConduct = 251,
     .lowTemperature = 400.0f, .lowTemperatureTransition = PT_BIZR},
    // Freezing and cryogenic matter
    {.type = PT_FRZZ, .name = "FRZZ", .colour = 0xC0E0FF, .menuSection = SC_POWDERS, .advection = 0.7f,
     .airDrag = 0.01f, .airLoss = 0.96f, .loss = 0.9f, .collision = -0.1f, .gravity = 0.05f,
     .diffusion = 0.01f, .hotAir = -0.00005f, .falldown = 1, .hardness = 20, .temperature = 253.15f,
     .heatConduct = 46, .properties = TYPE_PART, .highPressure = 1.8f, .highPressureTransition = PT_SNOW,
     .lowTemperature = 50.0f, .lowTemperatureTransition = PT_ICEI, .highTemperature = 273.15f,
     .highTemperatureTransition = PT_FRZW},
    {.type = PT_FRZW, .name = "FRZW", .colour = 0x1020C0, .menuSection = SC_CRACKER2, .advection = 0.6f,
     .airDrag = 0.01f, .airLoss = 0.98f, .loss = 0.95f, .gravity = 0.1f, .falldown = 2, .hardness = 20,
     .weight = 30, .temperature = 120.0f, .heatConduct = 29, .properties = TYPE_LIQUID | PROP_LIFE_DEC,
     .lowTemperature = 53.0f, .lowTemperatureTransition = PT_ICEI},
    {.type = PT_SNOW, .name = "SNOW", .colour = 0xC0E0FF, .menuSection = SC_POWDERS, .advection = 0.7f,
     .airDrag = 0.01f, .airLoss = 0.96f, .loss = 0.9f, .collision = -0.1f, .gravity = 0.05f,
     .diffusion = 0.01f, .hotAir = -0.00005f, .falldown = 1, .hardness = 20,
     .photonReflectWavelengths = 0x3FFFFFF, .temperature = 265.15f, .heatConduct = 46,
     .properties = TYPE_PART | PROP_NEUTPASS, .highTemperature = 252.05f, .highTemperatureTransition = ST},
    {.type = PT_LNTG, .name = "LN2", .colour = 0x80A0DF, .menuSection = SC_LIQUID, .advection = 0.6f,
     .airDrag = 0.01f, .airLoss = 0.98f, .loss = 0.95f, .gravity = 0.1f, .falldown = 2, .hardness = 0,
     .weight = 30, .temperature = 70.15f, .heatConduct = 70, .properties = TYPE_LIQUID,
     .lowTemperature = 63.0f, .lowTemperatureTransition = PT_NICE, .highTemperature = 77.0f,
     .highTemperatureTransition = PT_NONE},
    {.type = PT_LO2, .name = "LOXY", .colour = 0x80A0EF, .menuSection = SC_LIQUID, .advection = 0.6f,
     .airDrag = 0.01f, .airLoss = 0.98f, .loss = 0.95f, .gravity = 0.1f, .falldown = 2, .flammable = 5000,
     .hardness = 0, .weight = 30, .temperature = 80.0f, .heatConduct = 70, .properties = TYPE_LIQUID,
     .highTemperature = 90.1f, .highTemperatureTransition = PT_O2},
    // Plain liquids
    {.type = PT_OIL, .name = "OIL", .colour = 0x404010, .menuSection = SC_LIQUID, .advection = 0.6f,
     .airDrag = 0.01f, .airLoss = 0.98f, .loss = 0.95f, .gravity = 0.1f, .falldown = 2, .flammable = 20,
     .hardness = 5, .weight = 20, .temperature = 295.15f, .heatConduct = 42,
     .properties = TYPE_LIQUID | PROP_NEUTPASS, .highTemperature = 333.0f,
     .highTemperatureTransition = PT_GAS},
    {.type = PT_DESL, .name = "DESL", .colour = 0x440000, .menuSection = SC_LIQUID, .advection = 1.0f,
     .airDrag = 0.01f, .airLoss = 0.98f, .loss = 0.95f, .gravity = 0.1f, .falldown = 2, .flammable = 2,
     .hardness = 5, .weight = 15, .temperature = 295.15f, .heatConduct = 42, .properties = TYPE_LIQUID,
     .highPressure = 5.0f, .highPressureTransition = PT_FIRE, .highTemperature = 335.0f,
     .highTemperatureTransition = PT_FIRE},
    {.type = PT_MWAX, .name = "MWAX", .colour = 0xE0E0AA, .menuSection = SC_LIQUID, .advection = 0.3f,
     .airDrag = 0.02f, .airLoss = 0.95f, .loss = 0.8f, .gravity = 0.15f, .hotAir = 0.000001f, .falldown = 2,
     .flammable = 5, .hardness = 2, .weight = 25, .temperature = 323.15f, .heatConduct = 44,
     .properties = TYPE_LIQUID, .lowTemperature = 318.0f, .lowTemperatureTransition = PT_WAX,
     .highTemperature = 673.0f, .highTemperatureTransition = PT_FIRE},
    {.type = PT_PSTE, .name = "PSTE", .colour = 0xAA99AA, .menuSection = SC_LIQUID, .advection = 0.6f,
     .airDrag = 0.01f, .airLoss = 0.98f, .loss = 0.95f, .gravity = 0.1f, .falldown = 2, .hardness = 20,
     .weight = 31, .temperature = 293.15f, .heatConduct = 29, .properties = TYPE_LIQUID, .highPressure = 0.5f,
     .highPressureTransition = PT_PSTS, .highTemperature = 747.0f, .highTemperatureTransition = PT_BRCK},
    {.type = PT_PSTS, .name = "PSTS", .colour = 0x776677, .menuVisible = 0, .menuSection = SC_CRACKER,
     .airLoss = 0.0f, .loss = 0.0f, .hardness = 20, .weight = 100, .temperature = 293.15f, .heatConduct = 29,
     .lowPressure = 0.5f, .lowPressureTransition = PT_PSTE},
    {.type = PT_RFGL, .name = "RFGL", .colour = 0x84C2CF, .menuVisible = 0, .menuSection = SC_LIQUID,
     .advection = 0.6f, .airDrag = 0.01f, .airLoss = 0.98f, .loss = 0.95f, .gravity = 0.1f, .falldown = 2,
     .hardness = 20, .weight = 10, .temperature = 295.15f, .heatConduct = 3,
     .properties = TYPE_LIQUID | PROP_DEADLY, .lowPressure = 2.0f, .lowPressureTransition = PT_RFRG},
    {.type = PT_LAVA, .name = "LAVA", .colour = 0xE05010, .menuSection = SC_LIQUID, .advection = 0.3f,
     .airDrag = 0.02f, .airLoss = 0.95f, .loss = 0.8f, .gravity = 0.15f, .hotAir = 0.0003f, .falldown = 2,
     .hardness = 2, .photonReflectWavelengths = 0x3FF00000, .weight = 45, .temperature = 1795.15f,
     .heatConduct = 60, .properties = TYPE_LIQUID | PROP_LIFE_DEC, .lowTemperature = 9999.0f,
     .lowTemperatureTransition = ST},
    // Plain powders
    {.type = PT_DUST, .name = "DUST", .colour = 0xFFE0A0, .menuSection = SC_POWDERS, .advection = 0.7f,
     .airDrag = 0.02f, .airLoss = 0.96f, .loss = 0.8f, .gravity = 0.1f, .falldown = 1, .flammable = 10,
     .photonReflectWavelengths = 0x3FFFFFC0, .weight = 85, .temperature = 295.15f, .heatConduct = 70,
     .properties = TYPE_PART, .noGraphics = true},
    {.type = PT_DYST, .name = "DYST", .colour = 0xBBB0A0, .menuVisible = 0, .menuSection = SC_POWDERS,
     .advection = 0.7f, .airDrag = 0.02f, .airLoss = 0.96f, .loss = 0.8f, .gravity = 0.1f, .falldown = 1,
     .flammable = 20, .weight = 80, .temperature = 295.15f, .heatConduct = 70, .properties = TYPE_PART,
     .highTemperature = 473.0f, .highTemperatureTransition = PT_DUST},
    {.type = PT_SAND, .name = "SAND", .colour = 0xFFD090, .menuSection = SC_POWDERS, .advection = 0.4f,
     .airDrag = 0.04f, .airLoss = 0.94f, .loss = 0.95f, .collision = -0.1f, .gravity = 0.3f, .falldown = 1,
     .meltable = 5, .hardness = 1, .weight = 90, .temperature = 295.15f, .heatConduct = 150,
     .properties = TYPE_PART, .highTemperature = 1973.0f, .highTemperatureTransition = PT_LAVA},
    {.type = PT_SALT, .name = "SALT", .colour = 0xFFFFFF, .menuSection = SC_POWDERS, .advection = 0.4f,
     .airDrag = 0.04f, .airLoss = 0.94f, .loss = 0.95f, .collision = -0.1f, .gravity = 0.3f, .falldown = 1,
     .meltable = 5, .hardness = 1, .weight = 75, .temperature = 295.15f, .heatConduct = 110,
     .properties = TYPE_PART, .highTemperature = 1173.0f, .highTemperatureTransition = PT_LAVA},
    {.type = PT_SAWD, .name = "SAWD", .colour = 0xF0F0A0, .menuSection = SC_POWDERS, .advection = 0.7f,
     .airDrag = 0.02f, .airLoss = 0.96f, .loss = 0.8f, .gravity = 0.1f, .falldown = 1, .flammable = 10,
     .weight = 18, .temperature = 295.15f, .heatConduct = 70, .properties = TYPE_PART | PROP_NEUTPASS,
     .noGraphics = true},
    {.type = PT_BGLA, .name = "BGLA", .colour = 0x606060, .menuSection = SC_POWDERS, .advection = 0.4f,
     .airDrag = 0.04f, .airLoss = 0.94f, .loss = 0.95f, .collision = -0.1f, .gravity = 0.3f, .falldown = 1,
     .meltable = 5, .hardness = 0, .weight = 90, .temperature = 295.15f, .heatConduct = 150,
     .properties = TYPE_PART | PROP_HOT_GLOW, .highTemperature = 1973.0f,
     .highTemperatureTransition = PT_LAVA},
    {.type = PT_CNCT, .name = "CNCT", .colour = 0xC0C0C0, .menuSection = SC_POWDERS, .advection = 0.4f,
     .airDrag = 0.04f, .airLoss = 0.94f, .loss = 0.95f, .collision = -0.1f, .gravity = 0.3f, .falldown = 1,
     .meltable = 2, .hardness = 2, .weight = 55, .temperature = 295.15f, .heatConduct = 100,
     .properties = TYPE_PART | PROP_HOT_GLOW, .highTemperature = 1123.0f,
     .highTemperatureTransition = PT_LAVA},
    {.type = PT_BCOL, .name = "BCOL", .colour = 0x333333, .menuSection = SC_POWDERS, .advection = 0.4f,
     .airDrag = 0.04f, .airLoss = 0.94f, .loss = 0.95f, .collision = -0.1f, .gravity = 0.3f, .falldown = 1,
     .hardness = 2, .photonReflectWavelengths = 0x0, .weight = 90, .temperature = 295.15f, .heatConduct = 150,
     .properties = TYPE_PART},
    {.type = PT_PQRT, .name = "PQRT", .colour = 0x88BBBB, .menuSection = SC_POWDERS, .advection = 0.4f,
     .airDrag = 0.04f, .airLoss = 0.94f, .loss = 0.95f, .collision = -0.1f, .gravity = 0.27f, .falldown = 1,
     .hardness = 0, .weight = 90, .temperature = 295.15f, .heatConduct = 3,
     .properties = TYPE_PART | PROP_HOT_GLOW, .highTemperature = 2573.15f,
     .highTemperatureTransition = PT_LAVA},
    // Reactive powders
    {.type = PT_CLST, .name = "CLST", .colour = 0xE4A4A4, .menuSection = SC_POWDERS, .advection = 0.7f,
     .airDrag = 0.02f, .airLoss = 0.94f, .loss = 0.95f, .gravity = 0.2f, .falldown = 1, .meltable = 2,
     .hardness = 2, .weight = 55, .temperature = 295.15f, .heatConduct = 70, .properties = TYPE_PART,
     .highTemperature = 1256.0f, .highTemperatureTransition = PT_LAVA},
    {.type = PT_ANAR, .name = "ANAR", .colour = 0xFFFFEE, .menuSection = SC_POWDERS, .advection = -0.7f,
     .airDrag = -0.02f, .airLoss = 0.96f, .loss = 0.8f, .collision = 0.1f, .gravity = -0.1f, .falldown = 1,
     .weight = 85, .temperature = 295.15f, .heatConduct = 70, .properties = TYPE_PART},
    {.type = PT_GRAV, .name = "GRAV", .colour = 0x202020, .menuSection = SC_POWDERS, .advection = 0.7f,
     .airDrag = 0.0f, .falldown = 1, .flammable = 10, .weight = 85, .temperature = 295.15f, .heatConduct = 70,
     .properties = TYPE_PART | PROP_LIFE_DEC},
    {.type = PT_BRMT, .name = "BRMT", .colour = 0x705060, .menuSection = SC_POWDERS, .advection = 0.4f,
     .airDrag = 0.04f, .airLoss = 0.94f, .loss = 0.95f, .collision = -0.1f, .gravity = 0.3f, .falldown = 1,
     .meltable = 2, .hardness = 2, .weight = 90, .temperature = 295.15f, .heatConduct = 211,
     .properties = TYPE_PART | PROP_CONDUCTS | PROP_HOT_GLOW | PROP_LIFE_DEC, .highTemperature = 1273.0f,
     .highTemperatureTransition = ST},
    {.type = PT_BREC, .name = "BREL", .colour = 0x707060, .menuSection = SC_POWDERS, .advection = 0.4f,
     .airDrag = 0.04f, .airLoss = 0.94f, .loss = 0.95f, .collision = -0.1f, .gravity = 0.18f, .falldown = 1,
     .meltable = 2, .hardness = 2, .weight = 90, .temperature = 295.15f, .heatConduct = 211,
     .properties = TYPE_PART | PROP_CONDUCTS | PROP_HOT_GLOW | PROP_LIFE_DEC},
};
// clang-format on

TEST(ElementRecordsTest, RecordsHoldTheirValues)
{
    // Compares the rows of records with a freshly built list. Rows use designated initializers, so
    // a field left out takes the default of ExpectedRecord, and the fields that are given must
    // follow the order of its declaration or the row will not compile.
    const std::vector<Element> list = BuildElementList();
    // Guards against a row pasted twice with its type left unchanged. Without it, the type the
    // copy was meant for would go unchecked without notice.
    std::set<int> seen;
    // The loop follows the rows and not the list, so a type without a row is not reported here.
    // Some rows depend on each other: RBDM turns into LRBD at 312 and LRBD turns back at 311, and
    // PSTE and PSTS share the pressure 0.5. Moving one limit usually means looking at its partner.
    for (const ExpectedRecord &row : records)
    {
        // Both bounds are tested before the type is used as an index, and ASSERT stops the test
        // because the next line already reads list at that position.
        ASSERT_GE(row.type, 0);
        // The cast keeps the comparison signed. Compared with the unsigned size directly, a
        // negative type would be converted to a huge number.
        ASSERT_LT(row.type, int(list.size()));
        // The label shows the identifier from the built record, while the row gives the displayed
        // name, and the two need not agree: the PT_BANG row expects "TNT", PT_PLEX expects "C-4"
        // and PT_H2 expects "HYGN".
        const std::string label = Label(row.type, list[row.type]);
        // EXPECT lets the loop go on after a repeated row, so the row is still compared and the
        // later ones are still reached.
        EXPECT_TRUE(seen.insert(row.type).second) << label << " listed twice";
        // The record from the list is the actual side and the row the expected one. For OIL, for
        // example, the row asks for a high temperature limit of 333.0f with PT_GAS as the target.
        ExpectRecord(list[row.type], row, label);
        // A type listed in records must bring its own description. The literal has to stay the
        // same as the default text of Element, which the next test pins; if only the default were
        // reworded, this check would pass for a type that never set one.
        EXPECT_FALSE(SameText(list[row.type].Description, "No description")) << label;
    }
}

// Pins what a default-constructed Element holds. The first test compares the unclaimed slots of a
// simulation with such an object, so these values are what it relies on. A deliberate change to a
// default in Element has to be repeated here.
TEST(ElementRecordsTest, UnclaimedRecordHoldsTheBaseDefaults)
{
    const Element plain;
    // EXPECT_STREQ compares the characters and not the addresses. It also copes with a null
    // pointer, reporting a mismatch where a std::string comparison would be undefined.
    EXPECT_STREQ(plain.Identifier, "DEFAULT_INVALID");
    EXPECT_STREQ(plain.Description, "No description");
    // Null is the expected state for a type without an update function, so code that calls Update
    // has to allow for it.
    EXPECT_EQ(plain.Update, nullptr);
    // Unlike the other two function members, Graphics starts out with a real function and not with
    // null. A type that sets nothing still has something to point at.
    EXPECT_EQ(plain.Graphics, &Element::FallbackGraphics);
    EXPECT_EQ(plain.IconGenerator, nullptr);
    // The row spells out only what sets a plain record apart: no type number, an empty name,
    // hidden and disabled. Its remaining fields come from the defaults of ExpectedRecord, so this
    // call also ties those defaults to the ones in Element. The type -1 could not appear in
    // records, where negative numbers are refused.
    ExpectRecord(plain, {.type = -1, .name = "", .menuVisible = 0, .enabled = 0}, "plain record");
}

// Together the checks leave just one possible table. It must hold each offset whose |dx| + |dy| is
// at most 12, sorted by distance, then by dy, then by dx. That is the order you get from walking
// dy in an outer and dx in an inner loop, both upwards, and then sorting by distance without
// disturbing ties.
TEST(ElementRecordsTest, ElectrodeOffsetsRunNearestFirstInGenerationOrder)
{
    // Bound by reference, so the test reads the table the element itself exposes and not a copy.
    const auto &offsets = Element_ETRD::DistanceOffsets;
    // Distance 0 has one offset and each distance d above it has 4d, so up to 12 there are 1 + 4 *
    // (1 + 2 + ... + 12) = 1 + 4 * 78 = 313. ASSERT is used because the last lines of the test
    // read entries 0 to 2 directly.
    ASSERT_EQ(offsets.size(), 313u);
    // With the exact count and the distance limit, distinct pairs prove that the table is
    // complete: 313 different offsets within distance 12 are all there are, so none can be
    // missing.
    std::set<std::pair<int, int>> distinct;
    for (std::size_t k = 0; k < offsets.size(); k++)
    {
        const ElectrodeOffset &o = offsets[k];
        // The trace belongs to the loop body and ends with each pass, so a failure names its own
        // entry only. The checks after the loop run without one.
        SCOPED_TRACE("entry " + std::to_string(k));
        // The stored distance counts steps along the axes and is not the straight-line length: dx
        // = -3 and dy = 4 must give 7, not 5. The check recomputes it, because the sorting checks
        // below rely on this field.
        EXPECT_EQ(o.distance, std::abs(o.dx) + std::abs(o.dy));
        // The limit belongs with the size of 313. A larger reach needs both numbers changed: a
        // limit of 13 would add 4 * 13 = 52 entries and make 365.
        EXPECT_LE(o.distance, 12);
        // The ordering check would also catch a repeat that directly follows its twin, but only
        // the set finds one elsewhere in a table that is out of order.
        EXPECT_TRUE(distinct.insert({o.dx, o.dy}).second);
        // The first entry has no predecessor. As k is unsigned, k - 1 would wrap round to the
        // largest value and read far outside the table.
        if (k == 0)
            continue;
        // Comparing neighbours is enough: the order is transitive, so if each entry comes after
        // the one before it, the whole table is sorted.
        const ElectrodeOffset &p = offsets[k - 1];
        // Distances may repeat but not fall, so a search that walks the table from the front meets
        // the nearer offsets first and can stop at its first hit without missing a closer one.
        EXPECT_LE(p.distance, o.distance);
        // Ties are the common case, as distance 12 alone fills the 48 entries from index 265 to
        // 312. Where the distance grows, dy and dx start again from their low end, so they are
        // compared only within one distance.
        if (p.distance == o.distance)
        {
            // Both comparisons are strict, so two equal neighbours fail too. At equal distance and
            // equal dy, the two dx values can differ only in sign: for distance 3 and dy = -1 the
            // entry with dx = -2 must come before the one with dx = 2. The order decides which of
            // several equally near offsets is met first.
            EXPECT_TRUE(p.dy < o.dy || (p.dy == o.dy && p.dx < o.dx));
        }
    }
    // Distance 0 allows only dx = 0 and dy = 0, so the table starts with the position itself. Code
    // that looks for other particles has to skip or allow for this entry.
    EXPECT_EQ(offsets[0].distance, 0);
    // Entries 1 and 2 repeat by hand what the loop implies, as a plain example of the tie rule.
    // The four offsets at distance 1 come as (0, -1), (-1, 0), (1, 0) and (0, 1), written as dx
    // and dy.
    EXPECT_EQ(offsets[1].dx, 0);
    EXPECT_EQ(offsets[1].dy, -1);
    // The entry with dy = 0 comes after the one with dy = -1, although its dx is smaller. This
    // would fail if dx were made the first key in place of dy.
    EXPECT_EQ(offsets[2].dx, -1);
    EXPECT_EQ(offsets[2].dy, 0);
}
} // namespace
