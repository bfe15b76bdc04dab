// Record values of the solids, force, special, radioactive and hidden types and of the element
// classes STNE to YEST, and TRON's trail colour table.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementList.h"
#include "simulation/elements/ElementTypes.h"
#include "simulation/elements/Element_TRON.h"
#include "simulation/elements/ExpectedRecord.h"

namespace
{
// clang-format off
const ExpectedRecord expectedRecords[] = {
    // Filter
    {.type = PT_FILT, .name = "FILT", .colour = 0x000056, .menuSection = SC_SOLIDS, .airLoss = 0.9f,
     .loss = 0.0f, .hardness = 1, .weight = 100, .temperature = 295.15f, .heatConduct = 251,
     .properties = TYPE_SOLID | PROP_LIFE_DEC | PROP_NOAMBHEAT,
     .description = "Filter for photons, changes the color."},
    // Pipes
    {.type = PT_PIPE, .name = "PIPE", .colour = 0x444444, .menuSection = SC_FORCE, .airLoss = 0.95f,
     .loss = 0.0f, .hardness = 0, .weight = 100, .heatConduct = 0, .properties = TYPE_SOLID | PROP_LIFE_DEC,
     .highPressure = 10.0f, .highPressureTransition = PT_BRMT,
     .description = "PIPE, moves particles around. Once the BRCK generates, erase some for the exit. Then "
                    "the PIPE generates and is usable."},
    // Pistons and frames
    {.type = PT_PSTN, .name = "PSTN", .colour = 0xAA9999, .menuSection = SC_FORCE, .airLoss = 0.9f,
     .loss = 0.0f, .hardness = 0, .weight = 100, .temperature = 283.15f, .heatConduct = 0,
     .description = "Piston, extends and pushes particles."},
    {.type = PT_FRME, .name = "FRME", .colour = 0x999988, .menuSection = SC_FORCE, .airLoss = 0.9f,
     .loss = 0.0f, .hardness = 0, .weight = 100, .temperature = 295.15f, .heatConduct = 0,
     .description = "Frame, can be used with pistons to push many particles."},
    // Force emitters
    {.type = PT_ACEL, .name = "ACEL", .colour = 0x0099CC, .menuSection = SC_FORCE, .airLoss = 0.9f,
     .loss = 0.0f, .hardness = 1, .weight = 100, .temperature = 295.15f, .heatConduct = 251,
     .description = "Accelerator, speeds up nearby elements."},
    {.type = PT_DCEL, .name = "DCEL", .colour = 0x99CC00, .menuSection = SC_FORCE, .airLoss = 0.9f,
     .loss = 0.0f, .hardness = 1, .weight = 100, .temperature = 295.15f, .heatConduct = 251,
     .description = "Decelerator, slows down nearby elements."},
    {.type = PT_GBMB, .name = "GBMB", .colour = 0x1144BB, .menuSection = SC_FORCE, .advection = 0.6f,
     .airDrag = 0.01f, .airLoss = 0.98f, .loss = 0.95f, .gravity = 0.1f, .falldown = 1, .hardness = 20,
     .weight = 30, .temperature = 293.15f, .heatConduct = 29,
     .properties = TYPE_PART | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC,
     .description = "Gravity bomb. Sticks to the first object it touches then produces a strong gravity "
                    "push."},
    {.type = PT_FRAY, .name = "FRAY", .colour = 0x00BBFF, .menuSection = SC_FORCE, .airLoss = 0.9f,
     .loss = 0.0f, .hardness = 1, .weight = 100, .temperature = 293.15f, .heatConduct = 0,
     .description = "Force Emitter. Pushes or pulls objects based on its temperature. Use like ARAY."},
    {.type = PT_RPEL, .name = "RPEL", .colour = 0x99CC00, .menuSection = SC_FORCE, .airLoss = 0.9f,
     .loss = 0.0f, .hardness = 1, .weight = 100, .temperature = 293.15f, .heatConduct = 0,
     .properties = TYPE_SOLID | PROP_DRAWONCTYPE,
     .description = "Repels or attracts particles based on its temperature."},
    {.type = PT_DMG, .name = "DMG", .colour = 0x88FF88, .menuSection = SC_FORCE, .airDrag = 0.01f,
     .airLoss = 0.98f, .loss = 0.95f, .gravity = 0.1f, .falldown = 1, .hardness = 20, .weight = 30,
     .temperature = 293.15f, .heatConduct = 29, .properties = TYPE_PART | PROP_SPARKSETTLE,
     .description = "Generates damaging pressure and breaks any elements it hits."},
    // Shields
    {.type = PT_SHLD1, .name = "SHLD", .colour = 0xAAAAAA, .menuSection = SC_SOLIDS, .loss = 0.0f,
     .hardness = 1, .weight = 100, .temperature = 295.15f, .heatConduct = 0,
     .properties = TYPE_SOLID | PROP_LIFE_DEC, .highPressure = 7.0f, .highPressureTransition = PT_NONE,
     .description = "Shield, spark it to grow."},
    {.type = PT_SHLD2, .name = "SHD2", .colour = 0x777777, .menuVisible = 0, .menuSection = SC_CRACKER2,
     .loss = 0.0f, .hardness = 1, .weight = 100, .temperature = 295.15f, .heatConduct = 0,
     .properties = TYPE_SOLID | PROP_LIFE_DEC, .highPressure = 15.0f, .highPressureTransition = PT_NONE,
     .description = "Shield lvl 2."},
    {.type = PT_SHLD3, .name = "SHD3", .colour = 0x444444, .menuVisible = 0, .menuSection = SC_CRACKER2,
     .loss = 0.0f, .hardness = 1, .weight = 100, .temperature = 295.15f, .heatConduct = 0,
     .properties = TYPE_SOLID | PROP_LIFE_DEC, .highPressure = 25.0f, .highPressureTransition = PT_NONE,
     .description = "Shield lvl 3."},
    {.type = PT_SHLD4, .name = "SHD4", .colour = 0x212121, .menuVisible = 0, .menuSection = SC_CRACKER2,
     .loss = 0.0f, .hardness = 1, .weight = 100, .temperature = 295.15f, .heatConduct = 0,
     .properties = TYPE_SOLID | PROP_LIFE_DEC, .highPressure = 40.0f, .highPressureTransition = PT_NONE,
     .description = "Shield lvl 4."},
    // Metals and heat conductor
    {.type = PT_BMTL, .name = "BMTL", .colour = 0x505070, .menuSection = SC_SOLIDS, .airLoss = 0.9f,
     .loss = 0.0f, .meltable = 1, .hardness = 1, .weight = 100, .temperature = 295.15f, .heatConduct = 251,
     .properties = TYPE_SOLID | PROP_CONDUCTS | PROP_HOT_GLOW | PROP_LIFE_DEC, .highPressure = 1.0f,
     .highPressureTransition = ST, .highTemperature = 1273.0f, .highTemperatureTransition = PT_LAVA,
     .description = "Breakable metal. Common conductive building material, can melt and break under "
                    "pressure."},
    {.type = PT_IRON, .name = "IRON", .colour = 0x707070, .menuSection = SC_SOLIDS, .airLoss = 0.9f,
     .loss = 0.0f, .meltable = 1, .hardness = 50, .weight = 100, .temperature = 295.15f, .heatConduct = 251,
     .properties = TYPE_SOLID | PROP_CONDUCTS | PROP_HOT_GLOW | PROP_LIFE_DEC, .highTemperature = 1687.0f,
     .highTemperatureTransition = PT_LAVA,
     .description = "Rusts with salt, can be used for electrolysis of WATR."},
    {.type = PT_GOLD, .name = "GOLD", .colour = 0xDCAD2C, .menuSection = SC_SOLIDS, .airLoss = 0.9f,
     .loss = 0.0f, .meltable = 1, .hardness = 0, .photonReflectWavelengths = 0x3C038100, .weight = 100,
     .temperature = 295.15f, .heatConduct = 251,
     .properties = TYPE_SOLID | PROP_CONDUCTS | PROP_NEUTPASS | PROP_HOT_GLOW | PROP_LIFE_DEC,
     .highTemperature = 1337.0f, .highTemperatureTransition = PT_LAVA,
     .description = "Corrosion resistant metal, will reverse corrosion of iron."},
    {.type = PT_HEAC, .name = "HEAC", .colour = 0xCB6351, .menuSection = SC_SOLIDS, .airLoss = 0.9f,
     .loss = 0.0f, .meltable = 1, .hardness = 0, .weight = 100, .temperature = 295.15f, .heatConduct = 251,
     .highTemperature = 1887.15f, .description = "Rapid heat conductor."},
    // Glass, quartz, ceramic and brick
    {.type = PT_GLAS, .name = "GLAS", .colour = 0x404040, .menuSection = SC_SOLIDS, .airLoss = 0.9f,
     .loss = 0.0f, .hardness = 0, .weight = 100, .temperature = 295.15f, .heatConduct = 150,
     .properties = TYPE_SOLID | PROP_NEUTPASS | PROP_HOT_GLOW | PROP_SPARKSETTLE, .highTemperature = 1973.0f,
     .highTemperatureTransition = PT_LAVA,
     .description = "Glass. Meltable. Shatters under pressure, and refracts photons."},
    {.type = PT_BRCK, .name = "BRCK", .colour = 0x808080, .menuSection = SC_SOLIDS, .airLoss = 0.9f,
     .loss = 0.0f, .hardness = 1, .weight = 100, .temperature = 295.15f, .heatConduct = 251,
     .properties = TYPE_SOLID | PROP_HOT_GLOW, .highPressure = 8.8f, .highPressureTransition = PT_STNE,
     .highTemperature = 1223.0f, .highTemperatureTransition = PT_LAVA,
     .description = "Brick, breakable building material."},
    {.type = PT_QRTZ, .name = "QRTZ", .colour = 0xAADDDD, .menuSection = SC_SOLIDS, .airLoss = 0.9f,
     .loss = 0.0f, .hardness = 0, .weight = 100, .temperature = 295.15f, .heatConduct = 3,
     .properties = TYPE_SOLID | PROP_HOT_GLOW | PROP_LIFE_DEC, .highTemperature = 2573.15f,
     .highTemperatureTransition = PT_LAVA,
     .description = "Quartz, breakable mineral. Conducts but becomes brittle at lower temperatures."},
    {.type = PT_CRMC, .name = "CRMC", .colour = 0xD6D1D4, .menuSection = SC_SOLIDS, .airLoss = 0.0f,
     .loss = 0.0f, .hardness = 5, .weight = 100, .temperature = 295.15f, .heatConduct = 35,
     .properties = TYPE_SOLID | PROP_NEUTPASS, .highTemperature = 2887.15f, .highTemperatureTransition = ST,
     .description = "Ceramic. Gets stronger under pressure."},
    // Plant and sponge
    {.type = PT_PLNT, .name = "PLNT", .colour = 0x0CAC00, .menuSection = SC_SOLIDS, .airLoss = 0.95f,
     .loss = 0.0f, .flammable = 20, .hardness = 10, .photonReflectWavelengths = 0x7C000, .weight = 100,
     .temperature = 295.15f, .heatConduct = 65, .properties = TYPE_SOLID | PROP_NEUTPENETRATE | PROP_LIFE_DEC,
     .highTemperature = 573.0f, .highTemperatureTransition = PT_FIRE,
     .description = "Plant, drinks water and grows."},
    {.type = PT_SPNG, .name = "SPNG", .colour = 0xFFBE30, .menuSection = SC_SOLIDS, .airLoss = 0.0f,
     .loss = 0.0f, .flammable = 20, .weight = 100, .temperature = 295.15f, .heatConduct = 251,
     .highTemperature = 2730.0f, .highTemperatureTransition = PT_FIRE,
     .description = "Sponge, absorbs water. Is not a moving solid."},
    // Ices
    {.type = PT_ICEI, .name = "ICE", .colour = 0xA0C0FF, .menuSection = SC_SOLIDS, .airLoss = 0.9f,
     .loss = 0.0f, .hotAir = -0.0003f, .hardness = 20, .weight = 100, .temperature = 245.15f,
     .heatConduct = 46, .properties = TYPE_SOLID | PROP_NEUTPASS | PROP_LIFE_DEC, .highPressure = 0.8f,
     .highPressureTransition = PT_SNOW, .highTemperature = 252.05f, .highTemperatureTransition = ST,
     .description = "Crushes under pressure. Cools down air."},
    {.type = PT_NICE, .name = "NICE", .colour = 0xC0E0FF, .menuSection = SC_SOLIDS, .airLoss = 0.9f,
     .loss = 0.0f, .hotAir = -0.0005f, .hardness = 20, .weight = 100, .temperature = 35.0f, .heatConduct = 46,
     .highTemperature = 63.1f, .highTemperatureTransition = PT_LNTG,
     .description = "Nitrogen Ice. Very cold, will melt into LN2 when heated only slightly."},
    {.type = PT_DRIC, .name = "DRIC", .colour = 0xE0E0E0, .menuSection = SC_SOLIDS, .airLoss = 0.9f,
     .loss = 0.0f, .hotAir = -0.0005f, .hardness = 20, .weight = 100, .temperature = 172.65f,
     .heatConduct = 2, .highTemperature = 195.65f, .highTemperatureTransition = PT_CO2,
     .description = "Dry Ice, formed when CO2 is cooled."},
    {.type = PT_RIME, .name = "RIME", .colour = 0xCCCCCC, .menuSection = SC_SOLIDS, .airLoss = 0.0f,
     .loss = 0.0f, .weight = 100, .temperature = 243.15f, .heatConduct = 100, .highTemperature = 273.15f,
     .highTemperatureTransition = PT_WATR,
     .description = "Solid, created when steam cools rapidly and goes through sublimation."},
    // Coal, goo and spawn points
    {.type = PT_GOO, .name = "GOO", .colour = 0x804000, .menuSection = SC_SOLIDS, .airLoss = 0.97f,
     .loss = 0.5f, .hardness = 12, .photonReflectWavelengths = 0x3FFAAA00, .weight = 100,
     .temperature = 295.15f, .heatConduct = 75,
     .properties = TYPE_SOLID | PROP_NEUTPENETRATE | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC,
     .description = "Deforms and disappears under pressure."},
    {.type = PT_COAL, .name = "COAL", .colour = 0x222222, .menuSection = SC_SOLIDS, .airLoss = 0.9f,
     .loss = 0.0f, .hardness = 20, .photonReflectWavelengths = 0x0, .weight = 100, .temperature = 295.15f,
     .heatConduct = 200, .description = "Coal, Burns very slowly. Gets red when hot."},
    {.type = PT_SPAWN2, .name = "SPWN2", .colour = 0xAAAAAA, .menuVisible = 0, .menuSection = SC_SOLIDS,
     .loss = 0.0f, .hardness = 1, .weight = 100, .temperature = 295.15f, .heatConduct = 0,
     .description = "STK2 spawn point."},
    {.type = PT_SPAWN, .name = "SPWN", .colour = 0xAAAAAA, .menuVisible = 0, .menuSection = SC_SOLIDS,
     .loss = 0.0f, .hardness = 1, .weight = 100, .temperature = 295.15f, .heatConduct = 0,
     .description = "STKM spawn point."},
    // Stick figures
    {.type = PT_STKM, .name = "STKM", .colour = 0xFFE0A0, .menuSection = SC_SPECIAL, .advection = 0.5f,
     .airLoss = 0.2f, .hardness = 0, .temperature = 309.75f, .heatConduct = 0, .properties = PROP_NOCTYPEDRAW,
     .highTemperature = 620.0f, .highTemperatureTransition = PT_FIRE,
     .description = "Stickman. Don't kill him! Control with the arrow keys."},
    {.type = PT_STKM2, .name = "STK2", .colour = 0x6464FF, .menuSection = SC_SPECIAL, .advection = 0.5f,
     .airLoss = 0.2f, .hardness = 0, .temperature = 309.75f, .heatConduct = 0, .properties = PROP_NOCTYPEDRAW,
     .highTemperature = 620.0f, .highTemperatureTransition = PT_FIRE,
     .description = "Second stickman. Don't kill him! Control with wasd."},
    {.type = PT_FIGH, .name = "FIGH", .colour = 0xFFE0A0, .menuSection = SC_SPECIAL, .advection = 0.5f,
     .airLoss = 0.2f, .hardness = 0, .temperature = 309.75f, .heatConduct = 0, .properties = PROP_NOCTYPEDRAW,
     .highTemperature = 620.0f, .highTemperatureTransition = PT_FIRE,
     .description = "Fighter. Tries to kill stickmen. You must first give it an element to kill him with."},
    // Portals
    {.type = PT_PRTI, .name = "PRTI", .colour = 0xEB5917, .menuSection = SC_SPECIAL, .airLoss = 0.9f,
     .loss = 0.0f, .hotAir = -0.005f, .hardness = 0, .weight = 100, .temperature = 295.15f, .heatConduct = 0,
     .description = "Portal IN. Particles go in here. Also has temperature dependent channels. (same as "
                    "WIFI)"},
    {.type = PT_PRTO, .name = "PRTO", .colour = 0x0020EB, .menuSection = SC_SPECIAL, .airLoss = 0.9f,
     .loss = 0.0f, .hotAir = 0.005f, .hardness = 0, .weight = 100, .temperature = 295.15f, .heatConduct = 0,
     .description = "Portal OUT. Particles come out here. Also has temperature dependent channels. (same "
                    "as WIFI)"},
    // Clones and converter
    {.type = PT_CLNE, .name = "CLNE", .colour = 0xFFD010, .menuSection = SC_SPECIAL, .airLoss = 0.9f,
     .loss = 0.0f, .hardness = 1, .weight = 100, .temperature = 295.15f, .heatConduct = 251,
     .properties = TYPE_SOLID | PROP_DRAWONCTYPE | PROP_NOCTYPEDRAW,
     .description = "Clone. Duplicates any particles it touches."},
    {.type = PT_CONV, .name = "CONV", .colour = 0x0AAB0A, .menuSection = SC_SPECIAL, .airLoss = 0.9f,
     .loss = 0.0f, .hardness = 1, .weight = 100, .temperature = 295.15f, .heatConduct = 251,
     .properties = TYPE_SOLID | PROP_DRAWONCTYPE | PROP_NOCTYPEDRAW,
     .description = "Converter. Converts everything into whatever it first touches."},
    {.type = PT_BCLN, .name = "BCLN", .colour = 0xFFD040, .menuSection = SC_SPECIAL, .airLoss = 0.97f,
     .loss = 0.5f, .hardness = 12, .weight = 100, .temperature = 295.15f, .heatConduct = 251,
     .properties = TYPE_SOLID | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC | PROP_DRAWONCTYPE | PROP_NOCTYPEDRAW,
     .description = "Breakable Clone."},
    // Holes and singularity
    {.type = PT_BHOL, .name = "VACU", .colour = 0x303030, .menuSection = SC_SPECIAL, .airLoss = 0.95f,
     .loss = 0.0f, .hotAir = -0.01f, .hardness = 0, .weight = 100, .temperature = 365.15f, .heatConduct = 255,
     .description = "Vacuum, sucks in other particles and heats up."},
    {.type = PT_SING, .name = "SING", .colour = 0x242424, .menuSection = SC_NUCLEAR, .advection = 0.7f,
     .airDrag = 0.36f, .airLoss = 0.96f, .loss = 0.8f, .collision = 0.1f, .gravity = 0.12f, .hotAir = -0.001f,
     .falldown = 1, .hardness = 0, .weight = 86, .temperature = 295.15f, .heatConduct = 70,
     .properties = TYPE_PART | PROP_LIFE_DEC,
     .description = "Singularity. Creates huge amounts of negative pressure and destroys everything."},
    {.type = PT_NBHL, .name = "BHOL", .colour = 0x202020, .menuSection = SC_SPECIAL, .airLoss = 0.9f,
     .loss = 0.0f, .hardness = 0, .weight = 100, .temperature = 295.15f, .heatConduct = 186,
     .description = "Black hole, sucks in particles using gravity. (Requires Newtonian gravity)"},
    {.type = PT_NWHL, .name = "WHOL", .colour = 0xFFFFFF, .menuSection = SC_SPECIAL, .airLoss = 0.9f,
     .loss = 0.0f, .hardness = 0, .weight = 100, .temperature = 295.15f, .heatConduct = 186,
     .description = "White hole, pushes away other particles with gravity. (Requires Newtonian gravity)"},
    // Nuclear matter
    {.type = PT_PLUT, .name = "PLUT", .colour = 0x407020, .menuSection = SC_NUCLEAR, .advection = 0.4f,
     .airDrag = 0.01f, .airLoss = 0.99f, .loss = 0.95f, .gravity = 0.4f, .falldown = 1, .hardness = 0,
     .photonReflectWavelengths = 0x1FCE00, .weight = 90, .temperature = 299.15f, .heatConduct = 251,
     .properties = TYPE_PART | PROP_NEUTPASS | PROP_RADIOACTIVE,
     .description = "Plutonium. Heavy, fissile particles. Generates neutrons under pressure."},
    {.type = PT_DEUT, .name = "DEUT", .colour = 0x00153F, .menuSection = SC_NUCLEAR, .advection = 0.6f,
     .airDrag = 0.01f, .airLoss = 0.98f, .loss = 0.95f, .gravity = 0.1f, .falldown = 2, .hardness = 20,
     .weight = 31, .temperature = 293.15f, .heatConduct = 251, .properties = TYPE_LIQUID | PROP_NEUTPASS,
     .description = "Deuterium oxide. Volume changes with temp, radioactive with neutrons."},
    {.type = PT_ISOZ, .name = "ISOZ", .colour = 0xAA30D0, .menuSection = SC_NUCLEAR, .advection = 0.6f,
     .airDrag = 0.01f, .airLoss = 0.98f, .loss = 0.95f, .gravity = 0.1f, .falldown = 2, .hardness = 0,
     .weight = 24, .temperature = 293.15f, .heatConduct = 29, .properties = TYPE_LIQUID | PROP_NEUTPENETRATE,
     .lowTemperature = 160.0f, .lowTemperatureTransition = PT_ISZS,
     .description = "Isotope-Z. Radioactive liquid, decays into photons when touching PHOT or under "
                    "negative pressure."},
    {.type = PT_ISZS, .name = "ISZS", .colour = 0x662089, .menuSection = SC_NUCLEAR, .airLoss = 0.9f,
     .loss = 0.0f, .hotAir = -0.0007f, .meltable = 1, .hardness = 1, .weight = 100, .temperature = 140.0f,
     .heatConduct = 251, .highTemperature = 300.0f, .highTemperatureTransition = PT_ISOZ,
     .description = "Solid form of ISOZ, slowly decays into PHOT."},
    {.type = PT_POLO, .name = "POLO", .colour = 0x506030, .menuSection = SC_NUCLEAR, .advection = 0.4f,
     .airDrag = 0.01f, .airLoss = 0.99f, .loss = 0.95f, .gravity = 0.4f, .falldown = 1, .meltable = 1,
     .hardness = 0, .photonReflectWavelengths = 0xFF200, .weight = 90, .temperature = 388.15f,
     .heatConduct = 251,
     .properties = TYPE_PART | PROP_NEUTPASS | PROP_DEADLY | PROP_RADIOACTIVE | PROP_LIFE_DEC,
     .highTemperature = 526.95f, .highTemperatureTransition = PT_LAVA,
     .description = "Polonium, highly radioactive. Decays into NEUT and heats up."},
    // Exotic matter and antimatter
    {.type = PT_AMTR, .name = "AMTR", .colour = 0x808080, .menuSection = SC_NUCLEAR, .advection = 0.7f,
     .airDrag = 0.02f, .airLoss = 0.96f, .loss = 0.8f, .gravity = 0.1f, .diffusion = 1.0f, .hardness = 0,
     .weight = 100, .temperature = 295.15f, .heatConduct = 70, .properties = TYPE_GAS,
     .description = "Anti-Matter, destroys a majority of particles."},
    {.type = PT_EXOT, .name = "EXOT", .colour = 0x247BFE, .menuSection = SC_NUCLEAR, .advection = 0.3f,
     .airDrag = 0.02f, .airLoss = 0.95f, .loss = 0.8f, .gravity = 0.15f, .hotAir = 0.0003f, .falldown = 2,
     .hardness = 2, .weight = 46, .temperature = 293.15f, .heatConduct = 250,
     .properties = TYPE_LIQUID | PROP_NEUTPASS,
     .description = "Exotic matter. Explodes with excess exposure to electrons. Has many other odd "
                    "reactions."},
    {.type = PT_BVBR, .name = "BVBR", .colour = 0x005000, .menuSection = SC_NUCLEAR, .advection = 0.3f,
     .airDrag = 0.02f, .airLoss = 0.95f, .loss = 0.8f, .gravity = 0.15f, .falldown = 1, .hardness = 0,
     .weight = 67, .heatConduct = 164, .properties = TYPE_PART | PROP_LIFE_DEC,
     .description = "Broken vibranium."},
    // Eraser, diamond and hidden types
    {.type = PT_NONE, .name = "", .colour = 0x000000, .menuSection = SC_SPECIAL, .loss = 0.0f, .hardness = 1,
     .weight = 100, .temperature = 295.15f, .heatConduct = 0, .properties = 0,
     .description = "Erases particles."},
    {.type = PT_DMND, .name = "DMND", .colour = 0xCCFFFF, .menuSection = SC_SPECIAL, .airLoss = 0.9f,
     .loss = 0.0f, .hardness = 0, .weight = 100, .temperature = 295.15f, .heatConduct = 186,
     .description = "Diamond. Indestructible."},
    {.type = PT_MORT, .name = "MORT", .colour = 0xE0E0E0, .menuSection = SC_CRACKER2, .collision = -0.99f,
     .diffusion = 0.01f, .hotAir = 0.002f, .hardness = 0, .weight = -1, .temperature = 299.15f,
     .heatConduct = 60, .properties = TYPE_GAS, .description = "Steam Train."},
    {.type = PT_LOVE, .name = "LOVE", .colour = 0xFF30FF, .menuSection = SC_CRACKER2, .airLoss = 0.0f,
     .loss = 0.0f, .hardness = 0, .weight = 100, .temperature = 373.0f, .heatConduct = 40,
     .description = "Love..."},
    {.type = PT_116, .name = "EQVE", .colour = 0xFFE0A0, .menuVisible = 0, .menuSection = SC_CRACKER2,
     .advection = 0.7f, .airDrag = 0.02f, .airLoss = 0.96f, .loss = 0.8f, .gravity = 0.1f, .falldown = 1,
     .weight = 85, .temperature = 295.15f, .heatConduct = 70, .properties = TYPE_PART,
     .description = "A failed shared velocity test."},
    {.type = PT_LOLZ, .name = "LOLZ", .colour = 0x569212, .menuSection = SC_CRACKER2, .airLoss = 0.0f,
     .loss = 0.0f, .hardness = 0, .weight = 100, .temperature = 373.0f, .heatConduct = 40,
     .description = "Lolz"},
    // Water and steam
    {.type = PT_WATR, .name = "WATR", .colour = 0x2030D0, .menuSection = SC_LIQUID, .advection = 0.6f,
     .airDrag = 0.01f, .airLoss = 0.98f, .loss = 0.95f, .gravity = 0.1f, .falldown = 2, .hardness = 20,
     .weight = 30, .temperature = 293.15f, .heatConduct = 29,
     .properties = TYPE_LIQUID | PROP_CONDUCTS | PROP_NEUTPASS | PROP_LIFE_DEC, .lowTemperature = 273.15f,
     .lowTemperatureTransition = PT_ICEI, .highTemperature = 373.0f, .highTemperatureTransition = PT_WTRV,
     .description = "Water. Conducts electricity, freezes, and extinguishes fires."},
    {.type = PT_WTRV, .name = "WTRV", .colour = 0xA0A0FF, .menuSection = SC_GAS, .advection = 1.0f,
     .airDrag = 0.01f, .airLoss = 0.99f, .loss = 0.3f, .collision = -0.1f, .gravity = -0.1f,
     .diffusion = 0.75f, .hotAir = 0.0003f, .hardness = 4, .weight = 1, .temperature = 395.15f,
     .heatConduct = 48, .properties = TYPE_GAS, .lowTemperature = 371.0f, .lowTemperatureTransition = ST,
     .description = "Steam. Produced from hot water."},
    // Switch, wire-world wire, wireless transmitter and Tesla coil
    {.type = PT_SWCH, .name = "SWCH", .colour = 0x103B11, .menuSection = SC_ELEC, .airDrag = 0.0f,
     .airLoss = 0.9f, .loss = 0.0f, .hardness = 1, .weight = 100, .temperature = 295.15f, .heatConduct = 251,
     .description = "Only conducts when switched on. (PSCN switches on, NSCN switches off)"},
    {.type = PT_TESC, .name = "TESC", .colour = 0x707040, .menuSection = SC_ELEC, .airDrag = 0.0f,
     .airLoss = 0.9f, .loss = 0.0f, .hardness = 1, .weight = 100, .temperature = 295.15f, .heatConduct = 251,
     .properties = TYPE_SOLID | PROP_CONDUCTS | PROP_HOT_GLOW | PROP_LIFE_DEC,
     .description = "Tesla coil! Creates lightning when sparked."},
    {.type = PT_WIFI, .name = "WIFI", .colour = 0x40A060, .menuSection = SC_ELEC, .airDrag = 0.0f,
     .airLoss = 0.9f, .loss = 0.0f, .hardness = 2, .weight = 100, .temperature = 295.15f, .heatConduct = 0,
     .highPressure = 15.0f, .highPressureTransition = PT_BRMT,
     .description = "Wireless transmitter, transfers spark to any other wifi on the same temperature "
                    "channel."},
    {.type = PT_WIRE, .name = "WWLD", .colour = 0xFFCC00, .menuSection = SC_ELEC, .airDrag = 0.0f,
     .airLoss = 0.0f, .loss = 0.0f, .hardness = 0, .weight = 100, .temperature = 295.15f, .heatConduct = 250,
     .description = "WireWorld wires, conducts based on a set of GOL-like rules."},
    // Temperature sensor and storage
    {.type = PT_STOR, .name = "STOR", .colour = 0x50DFDF, .menuSection = SC_POWERED, .airDrag = 0.0f,
     .airLoss = 0.9f, .loss = 0.0f, .hardness = 1, .weight = 100, .temperature = 295.15f, .heatConduct = 0,
     .properties = TYPE_SOLID | PROP_NOCTYPEDRAW,
     .description = "Storage. Captures and stores a single particle. Releases when charged with PSCN, "
                    "also passes to PIPE."},
    {.type = PT_TSNS, .name = "TSNS", .colour = 0xFD00D5, .menuSection = SC_SENSOR, .airDrag = 0.0f,
     .airLoss = 0.96f, .loss = 0.0f, .hardness = 1, .weight = 100, .temperature = 295.15f, .heatConduct = 0,
     .description = "Temperature sensor, creates a spark when there's a nearby particle with a greater "
                    "temperature."},
    // Viruses
    {.type = PT_VIRS, .name = "VIRS", .colour = 0xFE11F6, .menuSection = SC_LIQUID, .advection = 0.6f,
     .airDrag = 0.01f, .airLoss = 0.98f, .loss = 0.95f, .gravity = 0.1f, .falldown = 2, .hardness = 20,
     .weight = 31, .temperature = 345.15f, .heatConduct = 251, .properties = TYPE_LIQUID | PROP_DEADLY,
     .lowTemperature = 305.0f, .lowTemperatureTransition = PT_VRSS, .highTemperature = 673.0f,
     .highTemperatureTransition = PT_VRSG, .description = "Virus. Turns everything it touches into virus."},
    {.type = PT_VRSS, .name = "VRSS", .colour = 0xD408CD, .menuVisible = 0, .menuSection = SC_SOLIDS,
     .airDrag = 0.0f, .airLoss = 0.9f, .loss = 0.0f, .hardness = 1, .weight = 100, .temperature = 295.15f,
     .heatConduct = 251, .properties = TYPE_SOLID | PROP_DEADLY, .highTemperature = 305.0f,
     .highTemperatureTransition = PT_VIRS,
     .description = "Solid Virus. Turns everything it touches into virus."},
    {.type = PT_VRSG, .name = "VRSG", .colour = 0xFE68FE, .menuVisible = 0, .menuSection = SC_GAS,
     .advection = 1.0f, .airDrag = 0.01f, .airLoss = 0.99f, .loss = 0.3f, .collision = -0.1f,
     .diffusion = 0.75f, .flammable = 500, .hardness = 0, .weight = 1, .temperature = 795.15f,
     .heatConduct = 251, .properties = TYPE_GAS | PROP_DEADLY, .lowTemperature = 673.0f,
     .lowTemperatureTransition = PT_VIRS,
     .description = "Gas Virus. Turns everything it touches into virus."},
    // TRON
    {.type = PT_TRON, .name = "TRON", .colour = 0xA9FF00, .menuSection = SC_SPECIAL, .airDrag = 0.0f,
     .airLoss = 0.9f, .loss = 0.0f, .hardness = 0, .weight = 100, .temperature = 0.0f, .heatConduct = 40,
     .properties = TYPE_SOLID | PROP_LIFE_DEC | PROP_LIFE_KILL,
     .description = "Smart particles, Travels in straight lines and avoids obstacles. Grows with time."},
    // Vibranium
    {.type = PT_VIBR, .name = "VIBR", .colour = 0x005000, .menuSection = SC_NUCLEAR, .airDrag = 0.0f,
     .airLoss = 0.85f, .loss = 0.0f, .hardness = 0, .weight = 100, .heatConduct = 251,
     .properties = TYPE_SOLID | PROP_LIFE_DEC,
     .description = "Vibranium. Stores energy and releases it in violent explosions."},
    // Warp, void and vent
    {.type = PT_VOID, .name = "VOID", .colour = 0x790B0B, .menuSection = SC_SPECIAL, .airDrag = 0.0f,
     .loss = 0.0f, .hotAir = -0.0003f, .hardness = 0, .weight = 100, .temperature = 295.15f,
     .heatConduct = 251, .description = "Hole, will drain away any particles."},
    {.type = PT_WHOL, .name = "VENT", .colour = 0xEFEFEF, .menuSection = SC_SPECIAL, .airDrag = 0.0f,
     .airLoss = 0.95f, .loss = 0.0f, .hotAir = 0.01f, .hardness = 0, .weight = 100, .temperature = 279.15f,
     .heatConduct = 255, .description = "Air vent, creates pressure and pushes other particles away."},
    {.type = PT_WARP, .name = "WARP", .colour = 0x101010, .menuSection = SC_NUCLEAR, .advection = 0.8f,
     .airDrag = 0.0f, .airLoss = 0.9f, .loss = 0.7f, .collision = -0.1f, .diffusion = 3.0f, .weight = 1,
     .temperature = 295.15f, .heatConduct = 100, .properties = TYPE_GAS | PROP_LIFE_DEC | PROP_LIFE_KILL,
     .description = "Displaces other elements."},
    // Wood, vine, yeast and wax
    {.type = PT_WOOD, .name = "WOOD", .colour = 0xC0A040, .menuSection = SC_SOLIDS, .airDrag = 0.0f,
     .airLoss = 0.9f, .loss = 0.0f, .flammable = 20, .hardness = 15, .weight = 100, .temperature = 295.15f,
     .heatConduct = 164, .properties = TYPE_SOLID | PROP_NEUTPENETRATE, .highTemperature = 873.0f,
     .highTemperatureTransition = PT_FIRE, .description = "Wood, flammable."},
    {.type = PT_WAX, .name = "WAX", .colour = 0xF0F0BB, .menuSection = SC_SOLIDS, .airDrag = 0.0f,
     .airLoss = 0.9f, .loss = 0.0f, .hardness = 10, .weight = 100, .temperature = 295.15f, .heatConduct = 44,
     .highTemperature = 319.0f, .highTemperatureTransition = PT_MWAX,
     .description = "Wax. Melts at moderately high temperatures."},
    {.type = PT_YEST, .name = "YEST", .colour = 0xEEE0C0, .menuSection = SC_POWDERS, .advection = 0.7f,
     .airDrag = 0.02f, .airLoss = 0.96f, .loss = 0.8f, .gravity = 0.1f, .falldown = 1, .flammable = 15,
     .weight = 80, .temperature = 295.15f, .heatConduct = 70, .properties = TYPE_PART,
     .highTemperature = 373.0f, .highTemperatureTransition = PT_DYST,
     .description = "Yeast, grows when warm (~37C)."},
    {.type = PT_VINE, .name = "VINE", .colour = 0x079A00, .menuSection = SC_SOLIDS, .airDrag = 0.0f,
     .airLoss = 0.95f, .loss = 0.0f, .flammable = 20, .hardness = 10, .weight = 100, .temperature = 295.15f,
     .heatConduct = 65, .highTemperature = 573.0f, .highTemperatureTransition = PT_FIRE,
     .description = "Vine, can grow along WOOD."},
    // Stone, thermite, uranium, titanium and tungsten
    {.type = PT_STNE, .name = "STNE", .colour = 0xA0A0A0, .menuSection = SC_POWDERS, .advection = 0.4f,
     .airDrag = 0.04f, .airLoss = 0.94f, .loss = 0.95f, .collision = -0.1f, .gravity = 0.3f, .falldown = 1,
     .meltable = 5, .hardness = 1, .weight = 90, .temperature = 295.15f, .heatConduct = 150,
     .properties = TYPE_PART, .highTemperature = 983.0f, .highTemperatureTransition = PT_LAVA,
     .description = "Heavy particles. Meltable."},
    {.type = PT_URAN, .name = "URAN", .colour = 0x707020, .menuSection = SC_NUCLEAR, .advection = 0.4f,
     .airDrag = 0.01f, .airLoss = 0.99f, .loss = 0.95f, .gravity = 0.4f, .falldown = 1, .hardness = 0,
     .photonReflectWavelengths = 0x3FC000, .weight = 90, .temperature = 325.15f, .heatConduct = 251,
     .properties = TYPE_PART | PROP_RADIOACTIVE,
     .description = "Uranium. Heavy particles. Generates heat under pressure."},
    {.type = PT_THRM, .name = "THRM", .colour = 0xA08090, .menuSection = SC_EXPLOSIVE, .advection = 0.4f,
     .airDrag = 0.04f, .airLoss = 0.94f, .loss = 0.95f, .collision = -0.1f, .gravity = 0.3f, .falldown = 1,
     .meltable = 2, .hardness = 2, .weight = 90, .temperature = 295.15f, .heatConduct = 211,
     .properties = TYPE_PART, .description = "Thermite. Burns at extremely high temperature."},
    {.type = PT_TTAN, .name = "TTAN", .colour = 0x909090, .menuSection = SC_SOLIDS, .airDrag = 0.0f,
     .airLoss = 0.9f, .loss = 0.0f, .meltable = 1, .hardness = 50, .weight = 100, .temperature = 295.15f,
     .heatConduct = 251, .properties = TYPE_SOLID | PROP_CONDUCTS | PROP_HOT_GLOW | PROP_LIFE_DEC,
     .highTemperature = 1941.0f, .highTemperatureTransition = PT_LAVA,
     .description = "Titanium. Higher melting temperature than most other metals, blocks all air pressure."},
    {.type = PT_TUNG, .name = "TUNG", .colour = 0x505050, .menuSection = SC_ELEC, .airDrag = 0.0f,
     .airLoss = 0.9f, .loss = 0.0f, .meltable = 1, .hardness = 1, .weight = 100, .temperature = 295.15f,
     .heatConduct = 251, .properties = TYPE_SOLID | PROP_CONDUCTS | PROP_LIFE_DEC, .highTemperature = 3695.0f,
     .description = "Tungsten. Brittle metal with a very high melting point."},
    // Thunder
    {.type = PT_THDR, .name = "THDR", .colour = 0xFFFFA0, .menuSection = SC_EXPLOSIVE, .airDrag = 0.0f,
     .loss = 0.3f, .collision = -0.99f, .gravity = 0.6f, .diffusion = 0.62f, .hardness = 0, .weight = 1,
     .temperature = 9273.15f, .heatConduct = 1, .properties = TYPE_PART,
     .description = "Lightning! Very hot, inflicts damage upon most materials, and transfers current to "
                    "metals."},
};
// clang-format on

std::string Text(const char *text)
{
    // Building a std::string from a null pointer is undefined, and the text is only wanted for a
    // failure label, so null becomes a readable word. A type numbered 7 without an identifier
    // would be labelled "type 7 ((null))", with the outer brackets coming from the caller.
    return text ? text : "(null)";
}

// Compares the rows above with the element list, one row at a time. A field that a row leaves out
// takes ExpectedRecord's default and is handed on like a written one: TUNG gives a highTemperature
// of 3695 but no transition, so the default transition is what its row expects. The loop goes
// through the rows and not through the list, so a type without a row is not looked at here, and a
// deliberate change to a record needs the same change in its row.
TEST(ElementRecordsBTest, RecordsHoldTheirValues)
{
    // The list is built once and needs no simulation, so this is a plain TEST without a fixture.
    // It is kept in a local variable because the loop holds references into it.
    const std::vector<Element> list = BuildElementList();
    // Types met so far, to notice a row that was copied and left with its old type.
    std::set<int> seen;
    for (const ExpectedRecord &row : expectedRecords)
    {
        // These two bounds are ASSERTs and not EXPECTs because the next step indexes the vector,
        // which doesn't check its index. A type outside the list ends the whole test here,
        // including the rows still to come, instead of reading past the end.
        ASSERT_GE(row.type, 0);
        // The size is cast to int so that both sides of the comparison are signed. The limit is
        // exclusive: with a list of 200 entries, 199 is the last type that passes.
        ASSERT_LT(row.type, int(list.size()));
        // The type number is the position in the list; the row's name is never used to find a
        // record. That matters because names and types cross over: PT_BHOL is called "VACU" while
        // "BHOL" is the name of PT_NBHL, and PT_WHOL is called "VENT" while "WHOL" is the name of
        // PT_NWHL. Look rows up by their .type when editing the table.
        const Element &element = list[row.type];
        // Made from the number and the identifier found in the list, not from the row's expected
        // name, so a failure still points to the right element when the name itself is what
        // differs.
        const std::string label = "type " + std::to_string(row.type) + " (" + Text(element.Identifier) + ")";
        // insert reports in second whether the type was new. A type already in the set gives
        // false, so the later of two rows fails, even if both hold correct values. As an EXPECT it
        // lets the row's values be compared all the same.
        EXPECT_TRUE(seen.insert(row.type).second) << label << ": listed twice";
        // Every record of these Parts is checked for its description, the default one included.
        ExpectedRecord expected = row;
        // The test is for a null pointer, not for an empty text: a row that gives "" would expect
        // an empty description. The text is filled into the copy made just above, since the rows
        // themselves are const. It must match the description that a record without one of its own
        // carries, letter for letter.
        if (!expected.description)
            expected.description = "No description";
        // The comparison itself is left to the shared helper, which gets the completed copy and
        // not the row, so that a filled-in description counts too. The label goes along so that
        // its messages can name the element.
        ExpectRecord(element, expected, label);
    }
}

// Entry k of the table is the full-strength colour of hue 16 * k degrees. The test picks entries
// where the value is easy to work out by hand, then checks how the table ends and that the entries
// are plain RGB values.
TEST(ElementRecordsBTest, TronColoursAreTheHuesOfSixteenDegreeSteps)
{
    // Read straight from the class by reference, so neither an element list nor a simulation is
    // needed.
    const auto &colours = Element_TRON::colourTable;
    // Entry 0 is 0 * 16 = 0 degrees, pure red: the starting point, which would differ if the hues
    // were shifted by a step.
    EXPECT_EQ(colours[0], 0xFF0000);  // hue 0
    // 5 * 16 = 80 degrees lies between yellow at 60 and green at 120. Green is full, and red has
    // fallen to 255 * (120 - 80) / 60 = 170 by exact arithmetic; the table holds 0xA9, which is
    // 169. The expected values are exact, so a table worked out with different rounding fails
    // here. The same 0xA9FF00 stands as .colour in TRON's row above.
    EXPECT_EQ(colours[5], 0xA9FF00);  // hue 80, TRON's own colour
    // 8 * 16 = 128 degrees is 8 past pure green, so red is gone and blue has begun to rise: 255 *
    // 8 / 60 = 34, which is 0x22.
    EXPECT_EQ(colours[8], 0x00FF22);  // hue 128
    // 15 * 16 = 240 degrees, pure blue. Together with entry 0 it fixes both the step size and the
    // direction round the colour circle.
    EXPECT_EQ(colours[15], 0x0000FF); // hue 240
    // 22 * 16 = 352 degrees, 8 short of a full turn, and the last multiple of 16 below 360. Red is
    // full and blue is nearly gone: 255 * 8 / 60 = 34 by exact arithmetic, while the table holds
    // 0x21, which is 33, one lower as with entry 5.
    EXPECT_EQ(colours[22], 0xFF0021); // hue 352
    // 23 * 16 would be 368, more than a full turn. From there on the table doesn't wrap round to
    // red but repeats entry 22 up to its end, so a change to the step size also moves the 22 and
    // 23 used here.
    for (int k = 23; k < Element_TRON::ColourCount; k++)
        EXPECT_EQ(colours[k], colours[22]) << "entry " << k;
    // The mask keeps the bits above the lowest 24, so a result of 0 means the entry holds red,
    // green and blue and nothing else. A stray alpha byte such as 0xFF000000 would fail, and so
    // would a negative value. This loop covers the entries whose exact colours are not spelled out
    // above.
    for (int k = 0; k < Element_TRON::ColourCount; k++)
        EXPECT_EQ(colours[k] & ~0xFFFFFF, 0) << "entry " << k;
}
} // namespace
