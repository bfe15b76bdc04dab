// Looking element types up by name, as scripts and the property tool do.
#include "LifecycleFixture.h"

namespace
{
class ElementIdByNameTest : public LifecycleTest
{
protected:
    void SetUp() override
    {
        LifecycleTest::SetUp();
        sim->elements[PT_DUST].Name = "DUST";
        sim->elements[PT_WATR].Name = "WATR";
        sim->elements[PT_PLEX].Name = "PLEX";
        sim->elements[PT_C5].Name = "C5";
        // The names are deliberately crossed with the constants: "BHOL" has to find PT_NBHL, which
        // shows that the Name field decides and not the identifier.
        sim->elements[PT_BHOL].Name = "VACU";
        sim->elements[PT_NBHL].Name = "BHOL";
        for (int type : {int(PT_DUST), int(PT_WATR), int(PT_PLEX), int(PT_C5), int(PT_BHOL), int(PT_NBHL)})
            sim->elements[type].Enabled = 1;
    }
};

TEST_F(ElementIdByNameTest, NamesMatchWhateverTheirCase)
{
    struct Case
    {
        const char *name;
        int type;
    };
    // "c4" finds PT_PLEX although that record is named "PLEX", and "none" gives 0. Prefixes such
    // as "DUS" and longer words such as "DUSTY" give -1, since the whole name must match.
    const Case cases[] = {
        {"DUST", PT_DUST}, {"dust", PT_DUST}, {"WaTr", PT_WATR}, {"vacu", PT_BHOL}, {"C5", PT_C5},
        {"c4", PT_PLEX},   {"C4", PT_PLEX},   {"plex", PT_PLEX}, {"none", 0},       {"NONE", 0},
        {"", -1},          {"DUS", -1},       {"DUSTY", -1},     {"BHOL", PT_NBHL}, {"DEFAULT_PT_DUST", -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(sim->ElementIdByName(c.name), c.type) << '"' << c.name << '"';
}

TEST_F(ElementIdByNameTest, DisabledAndUnnamedTypesAreNotFound)
{
    sim->elements[PT_DUST].Enabled = 0;
    EXPECT_EQ(sim->ElementIdByName("DUST"), -1);
    // An empty name never matches, not even an empty query; nor does a null one.
    sim->elements[PT_WATR].Name = nullptr;
    EXPECT_EQ(sim->ElementIdByName("WATR"), -1);
    // The explicit length keeps the zero byte and the two letters after it in the query.
    EXPECT_EQ(sim->ElementIdByName(std::string("DU\0ST", 5)), -1);
}

TEST_F(ElementIdByNameTest, ScriptClaimedTypesAreFoundAndTheFirstNameWins)
{
    sim->elements[200].Name = "MYEL";
    EXPECT_EQ(sim->ElementIdByName("myel"), -1); // not enabled yet
    sim->elements[200].Enabled = 1;
    EXPECT_EQ(sim->ElementIdByName("myel"), 200);
    // Type 199 is named after 200 yet is the one returned: with equal names the lower type number
    // wins, whatever the order in which they were claimed.
    sim->elements[199].Name = "MYEL";
    sim->elements[199].Enabled = 1;
    EXPECT_EQ(sim->ElementIdByName("MYEL"), 199);
}
} // namespace
