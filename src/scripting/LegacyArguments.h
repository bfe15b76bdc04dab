// Argument helpers shared by the functions of the legacy table `sbx`.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <cstdio>

#include "scripting/LuaHeaders.h"

// The magnitude of an integer argument, in 64 bits: the int minimum has no 32-bit
// magnitude and would otherwise stay negative and slip past every upper bound.
inline std::int64_t LegacyAbsolute(int value)
{
    return value < 0 ? -std::int64_t(value) : std::int64_t(value);
}

// Raises a Lua error with a printf-formatted message (Lua's own formatter knows no
// 64-bit integers). Nothing with a destructor may be alive in the caller.
__attribute__((format(printf, 2, 3))) inline int LegacyRaise(lua_State *L, const char *format, ...)
{
    char message[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(message, sizeof message, format, arguments);
    va_end(arguments);
    return luaL_error(L, "%s", message);
}

// A number narrowed to a float that saturates to the infinities beyond the float range.
inline float LegacyToFloat(lua_Number value)
{
    if (value > 3.4028234663852886e38)
        return __builtin_huge_valf();
    if (value < -3.4028234663852886e38)
        return -__builtin_huge_valf();
    return float(value);
}
