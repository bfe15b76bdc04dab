/*
 * Converts colours between the two models in floating point, treating the hue circle as six
 * sectors of 60 degrees. HsvToRgb first sets the channels from the chroma alone and then adds the
 * grey level common to all three; RgbToHsv works back from the largest and smallest channel. Both
 * truncate their results to int.
 */
#include "common/ColourConversion.h"

#include <algorithm>
#include <cmath>

void HsvToRgb(int h, int s, int v, int *r, int *g, int *b)
{
    const float sector = float(h) * 0.016666668f; // h / 60
    const float chroma = (float(s) / 255.0f) * (float(v) / 255.0f);
    // The second channel is taken in double precision: in float, hues such as 16
    // degrees would lose one step (67 instead of 68).
    const double second = chroma * (1.0 - std::fabs(std::fmod(double(sector), 2.0) - 1.0));

    double red = 0.0, green = 0.0, blue = 0.0;
    bool matched = true;
    // For h 90 with s and v 255, sector is 1.5, chroma 1 and second 0.5, giving 127, 255, 0.
    if (sector < 1.0f)
        red = chroma, green = second;
    else if (sector < 2.0f)
        red = second, green = chroma;
    else if (sector < 3.0f)
        green = chroma, blue = second;
    else if (sector < 4.0f)
        green = second, blue = chroma;
    else if (sector < 5.0f)
        red = second, blue = chroma;
    else if (sector < 6.0f)
        red = chroma, blue = second;
    else
        matched = false;
    if (matched)
    {
        *r = int(red * 255.0);
        *g = int(green * 255.0);
        *b = int(blue * 255.0);
    }

    const int grey = int((float(v) / 255.0f - chroma) * 255.0f);
    *r += grey;
    *g += grey;
    *b += grey;
}

void RgbToHsv(int r, int g, int b, int *h, int *s, int *v)
{
    const float red = float(r) / 255.0f;
    const float green = float(g) / 255.0f;
    const float blue = float(b) / 255.0f;
    const float high = std::max({red, green, blue});
    const float low = std::min({red, green, blue});
    // Returning here also keeps the divisions below away from zero: high - low for greys, and high
    // itself for black.
    if (high == low)
    {
        *h = 0;
        *s = 0;
        *v = int(low * 255.0f);
        return;
    }

    // The hue is measured from the primary opposite the smallest channel.
    float difference;
    int base;
    // Pure green has red as its smallest channel, so difference is 1 and the hue (3 - 1) * 60 =
    // 120; pure blue gives -1 and 240.
    if (red == low)
        difference = green - blue, base = 3;
    else if (blue != low)
        difference = blue - red, base = 5;
    else
        difference = red - green, base = 1;
    *h = int((float(base) - difference / (high - low)) * 60.0f);
    *s = int((high - low) / high * 255.0f);
    *v = int(high * 255.0f);
}
