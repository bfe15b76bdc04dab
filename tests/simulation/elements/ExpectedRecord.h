// Expected values of one element record, and the check that compares a record with them.
#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

#include "simulation/Element.h"

// Floats are compared by their bits: AirDrag's default is negative zero, which a script reads back.
inline std::uint32_t Bits(float value)
{
    return std::bit_cast<std::uint32_t>(value);
}

inline bool SameText(const char *a, const char *b)
{
    return a && b ? std::strcmp(a, b) == 0 : a == b;
}

// The member defaults are the base record's, except MenuVisible and Enabled, which every element
// of the table sets unless its record says otherwise; a record that stores a plain 0 AirDrag
// lists it.
struct ExpectedRecord
{
    int type;
    const char *name;
    int colour = 0xFF00FF;
    int menuVisible = 1;
    int menuSection = 0;
    int enabled = 1;
    float advection = 0.0f;
    float airDrag = -0.0f;
    float airLoss = 1.0f;
    float loss = 1.0f;
    float collision = 0.0f;
    float gravity = 0.0f;
    float diffusion = 0.0f;
    float hotAir = 0.0f;
    int falldown = 0;
    int flammable = 0;
    int explosive = 0;
    int meltable = 0;
    int hardness = 30;
    unsigned int photonReflectWavelengths = 0x3FFFFFFF;
    int weight = 50;
    float temperature = 273.15f;
    int heatConduct = 128;
    int properties = TYPE_SOLID;
    float lowPressure = -257.0f;
    int lowPressureTransition = NT;
    float highPressure = 257.0f;
    int highPressureTransition = NT;
    float lowTemperature = -1.0f;
    int lowTemperatureTransition = NT;
    float highTemperature = 10000.0f;
    int highTemperatureTransition = NT;
    const char *description = nullptr; // null: only checked to be set
    bool noGraphics = false;           // the record holds no graphics function at all
};

inline void ExpectRecord(const Element &e, const ExpectedRecord &x, const std::string &label)
{
    SCOPED_TRACE(label);
    EXPECT_TRUE(SameText(e.Name, x.name)) << e.Name;
    EXPECT_EQ(e.Colour, x.colour);
    EXPECT_EQ(e.MenuVisible, x.menuVisible);
    EXPECT_EQ(e.MenuSection, x.menuSection);
    EXPECT_EQ(e.Enabled, x.enabled);
    EXPECT_EQ(Bits(e.Advection), Bits(x.advection)) << "Advection " << e.Advection;
    EXPECT_EQ(Bits(e.AirDrag), Bits(x.airDrag)) << "AirDrag " << e.AirDrag;
    EXPECT_EQ(Bits(e.AirLoss), Bits(x.airLoss)) << "AirLoss " << e.AirLoss;
    EXPECT_EQ(Bits(e.Loss), Bits(x.loss)) << "Loss " << e.Loss;
    EXPECT_EQ(Bits(e.Collision), Bits(x.collision)) << "Collision " << e.Collision;
    EXPECT_EQ(Bits(e.Gravity), Bits(x.gravity)) << "Gravity " << e.Gravity;
    EXPECT_EQ(Bits(e.Diffusion), Bits(x.diffusion)) << "Diffusion " << e.Diffusion;
    EXPECT_EQ(Bits(e.HotAir), Bits(x.hotAir)) << "HotAir " << e.HotAir;
    EXPECT_EQ(e.Falldown, x.falldown);
    EXPECT_EQ(e.Flammable, x.flammable);
    EXPECT_EQ(e.Explosive, x.explosive);
    EXPECT_EQ(e.Meltable, x.meltable);
    EXPECT_EQ(e.Hardness, x.hardness);
    EXPECT_EQ(e.PhotonReflectWavelengths, x.photonReflectWavelengths);
    EXPECT_EQ(e.Weight, x.weight);
    EXPECT_EQ(Bits(e.Temperature), Bits(x.temperature)) << "Temperature " << e.Temperature;
    EXPECT_EQ(e.HeatConduct, x.heatConduct);
    if (x.description)
        EXPECT_TRUE(SameText(e.Description, x.description)) << e.Description;
    else
        EXPECT_NE(e.Description, nullptr);
    EXPECT_EQ(e.Properties, x.properties);
    EXPECT_EQ(Bits(e.LowPressure), Bits(x.lowPressure)) << "LowPressure " << e.LowPressure;
    EXPECT_EQ(e.LowPressureTransition, x.lowPressureTransition);
    EXPECT_EQ(Bits(e.HighPressure), Bits(x.highPressure)) << "HighPressure " << e.HighPressure;
    EXPECT_EQ(e.HighPressureTransition, x.highPressureTransition);
    EXPECT_EQ(Bits(e.LowTemperature), Bits(x.lowTemperature)) << "LowTemperature " << e.LowTemperature;
    EXPECT_EQ(e.LowTemperatureTransition, x.lowTemperatureTransition);
    EXPECT_EQ(Bits(e.HighTemperature), Bits(x.highTemperature)) << "HighTemperature " << e.HighTemperature;
    EXPECT_EQ(e.HighTemperatureTransition, x.highTemperatureTransition);
    EXPECT_EQ(e.Graphics == nullptr, x.noGraphics);
}
