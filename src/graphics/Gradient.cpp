// Colour tables interpolated between colour stops.
#include <cstdlib>
#include <utility>

#include "graphics/Canvas.h"

// Sorts the caller's points and colours in place, then makes one pass over the entries, mixing the
// two stops around each. The result holds size red, green, blue triples from calloc, so it has to
// be released with free.
unsigned char *Canvas::GenerateGradient(Pixel *colours, float *points, int count, int size)
{
    if (size <= 0)
        return nullptr;
    auto *table = static_cast<unsigned char *>(std::calloc(size_t(size), 3));
    // Without stops the zeroed table goes back as it is, all black.
    if (!table || count <= 0)
        return table;
    // Bubble sort by position, keeping equal positions in their order.
    for (int pass = 0; pass < count - 1; pass++)
        for (int i = 0; i < count - 1 - pass; i++)
            if (points[i] > points[i + 1])
            {
                std::swap(points[i], points[i + 1]);
                std::swap(colours[i], colours[i + 1]);
            }
    if (count == 1)
    {
        for (int j = 0; j < size; j++)
        {
            table[j * 3] = PixR(colours[0]);
            table[j * 3 + 1] = PixG(colours[0]);
            table[j * 3 + 2] = PixB(colours[0]);
        }
        return table;
    }
    int left = 0, right = 1;
    // Entry j sits at j / size, so the last one falls a step short of 1: size 4 with red 0 at 0
    // and 200 at 1 gives 0, 50, 100, 150.
    const float step = 1.0f / float(size);
    for (int j = 0; j < size; j++)
    {
        const float t = float(j) * step;
        if (t > points[right] && right + 1 < count)
        {
            left++;
            right++;
        }
        const float span = points[right] - points[left];
        // Two stops at one position would divide by zero; the right one's colour is taken instead.
        float h = span != 0.0f ? (t - points[left]) / span : 1.0f;
        // Past the last stop its colour is held.
        if (h > 1.0f)
            h = 1.0f;
        auto mix = [&](int high, int low)
        { return (unsigned char)(int)(float)(high * h + low * (1.0f - h)); };
        table[j * 3] = mix(PixR(colours[right]), PixR(colours[left]));
        table[j * 3 + 1] = mix(PixG(colours[right]), PixG(colours[left]));
        table[j * 3 + 2] = mix(PixB(colours[right]), PixB(colours[left]));
    }
    return table;
}
