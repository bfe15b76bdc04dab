// The interpreters' base: the answers of an interpreter that overrides nothing, the log
// and the particle field lookup.
#include <gtest/gtest.h>

#include <cstddef>

#include "screens/game/GameModelFixture.h"
#include "scripting/CommandInterface.h"
#include "simulation/Particle.h"

// Adds nothing to GameModelTest; the derived name gives these tests a suite of their own, while
// the model and the recorded view calls come from what it inherits.
class CommandInterfaceTest : public GameModelTest
{
};

TEST_F(CommandInterfaceTest, TheBaseAnswersEveryEventAndRefusesEveryLine)
{
    // The first argument stays null, so the answers below have to come without it.
    CommandInterface base(nullptr, &MakeModel());
    EXPECT_TRUE(base.OnActiveToolChanged(0, nullptr));
    EXPECT_TRUE(base.OnMouseMove(1, 2, 3, 4));
    EXPECT_TRUE(base.OnMouseDown(1, 2, 1));
    EXPECT_TRUE(base.OnMouseUp(1, 2, 0, 1));
    EXPECT_TRUE(base.OnMouseWheel(1, 2, -1));
    EXPECT_TRUE(base.OnKeyPress(97, 'a', false, true, false));
    EXPECT_TRUE(base.OnKeyRelease(97, 'a', true, false, true));
    EXPECT_TRUE(base.OnMouseHeldTick());
    base.OnTick();
    // This check has to precede the refused command: the events leave the error text empty, and
    // ExecuteCommand then fills it.
    EXPECT_EQ(base.GetLastError(), "");
    EXPECT_EQ(base.ExecuteCommand("print(1)"), -1);
    EXPECT_EQ(base.GetLastError(), "No interpreter");
    // The hex escape ends at the 'o', which is no hex digit, so the string holds the byte 8
    // followed by "otemp", and it comes back unchanged.
    EXPECT_EQ(base.FormatCommand("!set \x08otemp"), "!set \x08otemp");
}

TEST_F(CommandInterfaceTest, LogLinesReachTheGameLog)
{
    CommandInterface base(nullptr, &MakeModel());
    Observe();
    // Drops what was recorded so far, so that the exact comparison below sees the three Log calls
    // alone.
    Take();
    // Notices stay on screen; errors and prints are echoed to standard output too.
    testing::internal::CaptureStdout();
    base.Log(LogNotice, "Loaded autorun.lua");
    base.Log(LogError, "an error");
    base.Log(LogPrint, "printed");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "an error\nprinted\n");
    EXPECT_EQ(Take(), (std::vector<std::string>{"view.NotifyLogChanged(Loaded autorun.lua)",
                                                "view.NotifyLogChanged(an error)",
                                                "view.NotifyLogChanged(printed)"}));
    EXPECT_EQ(model->GetLog().front(), "printed");
}

TEST_F(CommandInterfaceTest, ParticleFieldsByName)
{
    CommandInterface base(nullptr, &MakeModel());
    struct Case
    {
        const char *name;
        std::size_t offset;
        // The expected second output of the lookup: 4 for type, 3 for x, vy, temp and pavg1, 0 for
        // the others listed.
        int kind;
    } cases[] = {
        {"type", offsetof(Particle, type), 4},   {"life", offsetof(Particle, life), 0},
        {"ctype", offsetof(Particle, ctype), 0}, {"x", offsetof(Particle, x), 3},
        {"vy", offsetof(Particle, vy), 3},       {"temp", offsetof(Particle, temp), 3},
        {"pavg1", offsetof(Particle, pavg1), 3}, {"tmp2", offsetof(Particle, tmp2), 0},
        {"dcolor", offsetof(Particle, dcolour), 0}, {"dcolour", offsetof(Particle, dcolour), 0},
    };
    for (const Case &c : cases)
    {
        SCOPED_TRACE(c.name);
        // A start value that no case expects, so a lookup that forgets to write the kind fails.
        int kind = -7;
        EXPECT_EQ(base.GetParticlePropertyOffset(c.name, kind), static_cast<int>(c.offset));
        EXPECT_EQ(kind, c.kind);
    }
    // Names match by exact case. A miss returns -1 and must leave the caller's kind alone, which
    // the preset 42 shows.
    for (const char *unknown : {"Type", "flags", "TEMP", ""})
    {
        int kind = 42;
        EXPECT_EQ(base.GetParticlePropertyOffset(unknown, kind), -1) << unknown;
        EXPECT_EQ(kind, 42) << unknown;
    }
}
