#include "simulation/elements/Element_QRTZ.h"

#include "simulation/elements/ElementTypes.h"

Element_QRTZ::Element_QRTZ()
{
    Identifier = "DEFAULT_PT_QRTZ";
    Name = "QRTZ";
    MenuVisible = 1;
    Enabled = 1;
}
