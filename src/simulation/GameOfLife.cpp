#include "simulation/GameOfLife.h"

GolType *BuildGolTypeTable(int *count)
{
    *count = NGOL;
    return new GolType[NGOL]();
}

int (*BuildGolRuleTable(int *count))[10]
{
    *count = NGOL + 1;
    return new int[NGOL + 1][10]();
}

int *BuildGolIdTable(int *count)
{
    *count = NGOL;
    return new int[NGOL]();
}
