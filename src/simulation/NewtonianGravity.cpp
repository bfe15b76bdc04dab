#include "simulation/NewtonianGravity.h"

#include <cstring>

NewtonianGravity::NewtonianGravity()
    : massMap(new float[XCELLS * YCELLS]()), gravityMagnitude(new float[XCELLS * YCELLS]()),
      gravityY(new float[XCELLS * YCELLS]()), gravityX(new float[XCELLS * YCELLS]()), walls(nullptr), enabled(0)
{
}

NewtonianGravity::~NewtonianGravity()
{
    delete[] massMap;
    delete[] gravityMagnitude;
    delete[] gravityY;
    delete[] gravityX;
}

void NewtonianGravity::Clear()
{
    std::memset(massMap, 0, sizeof(float) * XCELLS * YCELLS);
    std::memset(gravityMagnitude, 0, sizeof(float) * XCELLS * YCELLS);
    std::memset(gravityY, 0, sizeof(float) * XCELLS * YCELLS);
    std::memset(gravityX, 0, sizeof(float) * XCELLS * YCELLS);
}

void NewtonianGravity::BuildMask()
{
}
