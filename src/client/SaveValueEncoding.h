// The byte encodings of single values in the current save format: fan velocities, air values,
// ambient heat, and a float-to-int truncation that stays defined for any float.
#pragma once

#include <cmath>
#include <cstdint>

// Truncates toward zero like a cast, saturating outside the int range; NaN gives 0.
inline int TruncateToInt(float value)
{
    if (std::isnan(value))
        return 0;
    if (value >= 2147483647.0f)
        return 2147483647;
    if (value <= -2147483648.0f)
        return -2147483647 - 1;
    return static_cast<int>(value);
}

inline int ClampToByte(int value)
{
    return value < 0 ? 0 : (value > 255 ? 255 : value);
}

// Fan velocity, pixels per frame: velocity × 64 + 127.5, truncated and clamped to a byte.
inline unsigned char EncodeFanVelocity(float velocity)
{
    return static_cast<unsigned char>(ClampToByte(TruncateToInt(velocity * 64.0f + 127.5f)));
}
inline float DecodeFanVelocity(unsigned char stored)
{
    return (stored - 127) / 64.0f;
}

// Pressure and air velocity: clamped to ±255, then (value + 256) × 128 in 16 bits.
inline std::uint16_t EncodeAirValue(float value)
{
    if (std::isnan(value))
        value = 0.0f;
    value = value < -255.0f ? -255.0f : (value > 255.0f ? 255.0f : value);
    return static_cast<std::uint16_t>(TruncateToInt((value + 256.0f) * 128.0f));
}
inline float DecodeAirValue(std::uint16_t stored)
{
    return stored / 128.0f - 256.0f;
}

// Ambient heat: whole kelvin, rounded, low 16 bits.
inline std::uint16_t EncodeAmbientHeat(float kelvin)
{
    return static_cast<std::uint16_t>(static_cast<unsigned>(TruncateToInt(kelvin + 0.5f)) & 0xFFFF);
}
inline float DecodeAmbientHeat(std::uint16_t stored)
{
    return stored;
}
