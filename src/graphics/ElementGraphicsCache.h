// One entry of the renderer's per-type cache of element graphics results.
#pragma once

// Ten ints in this order; an entry is valid once ready is non-zero. The pipe graphics
// read the entry of the stored type.
struct ElementGraphicsCache
{
    int ready;
    int pixelMode;
    int colourA, colourR, colourG, colourB;
    int fireA, fireR, fireG, fireB;
};
