#include "simulation/MenuSection.h"

MenuSectionInfo *BuildMenuSectionTable(int *count)
{
    *count = SC_TOTAL;
    return new MenuSectionInfo[SC_TOTAL]();
}
