#include "scripting/ElementGraphicsScript.h"

int ElementGraphicsHooks[PT_NUM] = {};

// Without a script engine no type has a hook; a call changes nothing and asks for no
// caching, as a failed script does.
int RunElementGraphicsScript(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                             int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                             int *fireB, int index)
{
    return 0;
}
