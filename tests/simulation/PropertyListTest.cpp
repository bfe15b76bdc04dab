// The particle and element property lists through which scripts and the property
// tool address fields by name.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "simulation/Element.h"
#include "simulation/Particle.h"

namespace
{
// Entries are compared by index, so inserting, dropping or reordering one fails here even when
// every name still resolves. The kind is checked as well: life is listed with the particle type
// kind, just like type and ctype, and not as a plain integer.
TEST(PropertyListTest, ParticleListNamesEveryFieldInToolOrder)
{
    struct Row
    {
        const char *name;
        PropertyKind kind;
        std::ptrdiff_t offset;
    };
    // The offsets come from offsetof, so moving a field inside Particle leaves this test passing
    // as long as the list follows it. Only the order of the list is fixed by these rows.
    const Row rows[] = {
        {"type", PropertyKindParticleType, offsetof(Particle, type)},
        {"life", PropertyKindParticleType, offsetof(Particle, life)},
        {"ctype", PropertyKindParticleType, offsetof(Particle, ctype)},
        {"x", PropertyKindFloat, offsetof(Particle, x)},
        {"y", PropertyKindFloat, offsetof(Particle, y)},
        {"vx", PropertyKindFloat, offsetof(Particle, vx)},
        {"vy", PropertyKindFloat, offsetof(Particle, vy)},
        {"temp", PropertyKindFloat, offsetof(Particle, temp)},
        {"flags", PropertyKindUInteger, offsetof(Particle, flags)},
        {"tmp", PropertyKindInteger, offsetof(Particle, tmp)},
        {"tmp2", PropertyKindInteger, offsetof(Particle, tmp2)},
        {"dcolour", PropertyKindUInteger, offsetof(Particle, dcolour)},
        {"pavg0", PropertyKindFloat, offsetof(Particle, pavg0)},
        {"pavg1", PropertyKindFloat, offsetof(Particle, pavg1)},
    };
    const std::vector<ParticleProperty> list = Particle::GetPropertyList();
    // This has to stop the test on a mismatch, because the loop runs over the list and would read
    // past the end of rows if the list were longer.
    ASSERT_EQ(list.size(), std::size(rows));
    for (std::size_t k = 0; k < list.size(); k++)
    {
        SCOPED_TRACE(rows[k].name);
        EXPECT_EQ(list[k].Name, rows[k].name);
        EXPECT_EQ(list[k].Type, rows[k].kind);
        EXPECT_EQ(list[k].Offset, rows[k].offset);
    }
}

// Every field is reached through its offset: writing 4 bytes there changes that
// field and no other.
TEST(PropertyListTest, ParticleOffsetsReachDistinctFields)
{
    for (const ParticleProperty &property : Particle::GetPropertyList())
    {
        SCOPED_TRACE(property.Name);
        // Value-initialised so that the bytes outside the written field are zero; the count below
        // relies on that.
        Particle p{};
        // Each of the four bytes is 0x5A, so none of them can be missed by a count of nonzero
        // bytes, whatever the byte order. A marker such as 1 would show up as a single byte.
        const int marker = 0x5A5A5A5A;
        // Copying bytes works alike for the integer and float fields, with no typed pointer to a
        // field of another type.
        std::memcpy(reinterpret_cast<char *>(&p) + property.Offset, &marker, sizeof(marker));
        int nonzero = 0;
        for (std::size_t byte = 0; byte < sizeof(p); byte++)
            nonzero += reinterpret_cast<const unsigned char *>(&p)[byte] != 0;
        EXPECT_EQ(nonzero, 4);
    }
}

// The 33 entries cover 31 distinct fields: Colour and Color share one, and State has none. As with
// the particle list, the position of each entry counts, not just its presence.
TEST(PropertyListTest, ElementListHasItsThirtyThreeEntries)
{
    struct Row
    {
        const char *name;
        PropertyKind kind;
        std::ptrdiff_t offset; // -1: no storage
    };
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
    // Element is not assumed to be a standard-layout type, for which offsetof is only
    // conditionally supported, so the warning is silenced around this table alone.
    const Row rows[] = {
        {"Name", PropertyKindString, offsetof(Element, Name)},
        {"Colour", PropertyKindColour, offsetof(Element, Colour)},
        {"Color", PropertyKindColour, offsetof(Element, Colour)},
        {"MenuVisible", PropertyKindInteger, offsetof(Element, MenuVisible)},
        {"MenuSection", PropertyKindInteger, offsetof(Element, MenuSection)},
        {"Advection", PropertyKindFloat, offsetof(Element, Advection)},
        {"AirDrag", PropertyKindFloat, offsetof(Element, AirDrag)},
        {"AirLoss", PropertyKindFloat, offsetof(Element, AirLoss)},
        {"Loss", PropertyKindFloat, offsetof(Element, Loss)},
        {"Collision", PropertyKindFloat, offsetof(Element, Collision)},
        {"Gravity", PropertyKindFloat, offsetof(Element, Gravity)},
        {"Diffusion", PropertyKindFloat, offsetof(Element, Diffusion)},
        {"HotAir", PropertyKindFloat, offsetof(Element, HotAir)},
        {"Falldown", PropertyKindInteger, offsetof(Element, Falldown)},
        {"Flammable", PropertyKindInteger, offsetof(Element, Flammable)},
        {"Explosive", PropertyKindInteger, offsetof(Element, Explosive)},
        {"Meltable", PropertyKindInteger, offsetof(Element, Meltable)},
        {"Hardness", PropertyKindInteger, offsetof(Element, Hardness)},
        {"PhotonReflectWavelengths", PropertyKindUInteger, offsetof(Element, PhotonReflectWavelengths)},
        {"Weight", PropertyKindInteger, offsetof(Element, Weight)},
        {"Temperature", PropertyKindFloat, offsetof(Element, Temperature)},
        {"HeatConduct", PropertyKindUnsignedByte, offsetof(Element, HeatConduct)},
        {"Description", PropertyKindString, offsetof(Element, Description)},
        {"State", PropertyKindNone, -1},
        {"Properties", PropertyKindInteger, offsetof(Element, Properties)},
        {"LowPressure", PropertyKindFloat, offsetof(Element, LowPressure)},
        {"LowPressureTransition", PropertyKindInteger, offsetof(Element, LowPressureTransition)},
        {"HighPressure", PropertyKindFloat, offsetof(Element, HighPressure)},
        {"HighPressureTransition", PropertyKindInteger, offsetof(Element, HighPressureTransition)},
        {"LowTemperature", PropertyKindFloat, offsetof(Element, LowTemperature)},
        {"LowTemperatureTransition", PropertyKindInteger, offsetof(Element, LowTemperatureTransition)},
        {"HighTemperature", PropertyKindFloat, offsetof(Element, HighTemperature)},
        {"HighTemperatureTransition", PropertyKindInteger, offsetof(Element, HighTemperatureTransition)},
    };
#pragma GCC diagnostic pop
    const std::vector<ElementProperty> list = Element::GetPropertyList();
    ASSERT_EQ(list.size(), std::size(rows));
    for (std::size_t k = 0; k < list.size(); k++)
    {
        SCOPED_TRACE(rows[k].name);
        EXPECT_EQ(list[k].Name, rows[k].name);
        EXPECT_EQ(list[k].Type, rows[k].kind);
        // For State only the name and kind are compared; whatever offset the list gives it is left
        // unchecked.
        if (rows[k].offset >= 0)
        {
            EXPECT_EQ(list[k].Offset, rows[k].offset);
        }
    }
}

TEST(PropertyListTest, ColourAndColorWriteTheSameField)
{
    Element element;
    // The two start values differ on purpose. If neither name were in the list, equal start values
    // would let the comparison below pass without having found anything.
    std::ptrdiff_t colour = -1, color = -2;
    for (const ElementProperty &property : Element::GetPropertyList())
    {
        if (property.Name == "Colour")
            colour = property.Offset;
        if (property.Name == "Color")
            color = property.Offset;
    }
    // Stops the test before the write below, which would otherwise go to a negative offset if a
    // name had not been found.
    ASSERT_EQ(colour, color);
    const int blue = 0x0000FF;
    // Writes through the offset listed for Color and reads the member Colour back, which ties the
    // shared offset to the real field: equal offsets alone could both point at the wrong place.
    std::memcpy(reinterpret_cast<char *>(&element) + color, &blue, sizeof(blue));
    EXPECT_EQ(element.Colour, blue);
}
} // namespace
