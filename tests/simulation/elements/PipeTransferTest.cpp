// The pipe's stored-particle transfers: release into a particle record and the pass
// from one pipe to the next.
#include <gtest/gtest.h>

#include <climits>

#include "ElementUpdateFixture.h"
#include "simulation/elements/Element_PIPE.h"

namespace
{
using PipeTransferTest = ElementUpdateTest;

// Builds a pipe record on the stack, outside the particle list, so that ReleaseStored and
// PassStored can be called on plain records without a scene. The stored life is the 42 in tmp2,
// and the floats stand for the particle's tmp and ctype. Giving a type above 0xFF would spill into
// the pipe bits.
Particle StoredIn(int type, float pavg0, float pavg1)
{
    Particle pipe{};
    pipe.type = PT_PIPE;
    pipe.tmp = 0x300 | type; // pipe bits above the type byte stay
    pipe.temp = 350.0f;
    pipe.tmp2 = 42;
    pipe.pavg0 = pavg0;
    pipe.pavg1 = pavg1;
    return pipe;
}

TEST_F(PipeTransferTest, ReleaseWritesTheStoredFields)
{
    struct Case
    {
        int type;
        float pavg0, pavg1;
        int tmp, ctype;
        float vx; // expected: kept only for energy types
    } cases[] = {
        {PT_SAND, 7.9f, 3.0f, 7, 3, 0.0f},
        {PT_PHOT, 0.0f, 1073741824.0f, 0, 0x3FFFFFFF, 2.5f}, // 2^30 read back as all wavelengths
        {PT_PHOT, 0.0f, 255.0f, 0, 255, 2.5f},
        {PT_NEUT, -3.7f, 1e20f, -3, INT_MAX, 2.5f}, // out-of-range float saturates
    };
    for (const Case &c : cases)
    {
        Particle pipe = StoredIn(c.type, c.pavg0, c.pavg1);
        // The record starts with leftovers in velocity, tmp2, flags and decoration. Release must
        // clear the last three, zero the velocity except for energy types, and leave the position
        // to the caller.
        Particle out{};
        out.x = 12.0f;
        out.y = 13.0f;
        out.vx = 2.5f;
        out.vy = 2.5f;
        out.tmp2 = 9;
        out.flags = 5;
        out.dcolour = 0xFF00FF00;
        Element_PIPE::ReleaseStored(sim, pipe, out);
        EXPECT_EQ(out.type, c.type);
        EXPECT_FLOAT_EQ(out.temp, 350.0f);
        EXPECT_EQ(out.life, 42);
        // The float is cut towards zero: 7.9 gives 7 and -3.7 gives -3, not -4.
        EXPECT_EQ(out.tmp, c.tmp);
        EXPECT_EQ(out.ctype, c.ctype) << c.type;
        EXPECT_FLOAT_EQ(out.vx, c.vx);
        EXPECT_FLOAT_EQ(out.vy, c.vx);
        EXPECT_EQ(out.tmp2, 0);
        EXPECT_EQ(out.flags, 0u);
        EXPECT_EQ(out.dcolour, 0u);
        EXPECT_FLOAT_EQ(out.x, 12.0f);
        EXPECT_FLOAT_EQ(out.y, 13.0f);
        EXPECT_EQ(pipe.tmp, 0x300) << "the type byte empties, the other bits stay";
    }
}

TEST_F(PipeTransferTest, PassMovesTheContentUnchanged)
{
    Particle from = StoredIn(PT_WATR, 1.5f, 2.5f);
    Particle to{};
    // The receiver's bits differ from the sender's 0x300, so a copy of the whole tmp would show.
    to.tmp = 0x500;
    to.temp = 20.0f;
    Element_PIPE::PassStored(from, to);
    EXPECT_EQ(to.tmp, 0x500 | PT_WATR);
    EXPECT_EQ(from.tmp, 0x300);
    EXPECT_FLOAT_EQ(to.temp, 350.0f);
    EXPECT_EQ(to.tmp2, 42);
    // Between pipes the floats travel as they are; 1.5 would become 1 if the pass went through
    // integers as a release does.
    EXPECT_FLOAT_EQ(to.pavg0, 1.5f);
    EXPECT_FLOAT_EQ(to.pavg1, 2.5f);
}

TEST_F(PipeTransferTest, PortalTakesTheContentOfAStorNotTheStor)
{
    const int in = Place(PT_PRTI, 100, 100);
    const int stor = Place(PT_STOR, 101, 100);
    P(stor).tmp = PT_WATR;
    P(stor).tmp2 = 5;
    RunUpdate(in);
    EXPECT_EQ(P(stor).type, PT_STOR);
    EXPECT_EQ(P(stor).tmp, 0);
    // The content arrives as a particle record, so the STOR's tmp2 of 5 is a life again.
    EXPECT_EQ(sim->portalParts[3][3][0].type, PT_WATR);
    EXPECT_EQ(sim->portalParts[3][3][0].life, 5);
}
} // namespace
