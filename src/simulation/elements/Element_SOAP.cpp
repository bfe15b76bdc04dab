#include "simulation/elements/Element_SOAP.h"

#include "simulation/elements/ElementTypes.h"

Element_SOAP::Element_SOAP()
{
    Identifier = "DEFAULT_PT_SOAP";
    Name = "SOAP";
    MenuVisible = 1;
    Enabled = 1;
}
