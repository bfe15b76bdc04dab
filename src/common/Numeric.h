// Float sign, clamping and scaling to a byte: the small numeric helpers used
// throughout the core, the renderer and the screens.
#pragma once

// -1 for a negative value, 1 for a positive one, 0 for zero (either sign) and NaN.
inline int FloatSign(float v)
{
    if (v < 0.0f)
        return -1;
    if (v > 0.0f)
        return 1;
    return 0;
}

// low below the range, high from high on, else v. The low test comes first, so an
// empty range (low > high) gives low for values under it; NaN passes through.
inline float Clamp(float v, float low, float high)
{
    if (v < low)
        return low;
    if (v >= high)
        return high;
    return v;
}

// Maps low..high onto 0..255, truncating; 0 below, 255 above. NaN and an empty
// range give 0 instead of an undefined conversion.
inline int ScaleToByte(float v, float low, float high)
{
    if (low > v)
        return 0;
    if (v > high)
        return 255;
    const float scaled = (v - low) * 255.0f / (high - low);
    if (!(scaled >= 0.0f))
        return 0;
    if (scaled >= 255.0f)
        return 255;
    return int(scaled);
}
