// Particle records, per-pixel counts, SOAP links, the minimum version and the old-version fix-ups.
#include <gtest/gtest.h>

#include "SaveTestSupport.h"
#include "client/GameSave.h"
#include "client/LegacyFireworkColours.h"
#include "client/OldVersionFixups.h"
#include "client/ParticleEncoding.h"
#include "simulation/SimulationConfig.h"
#include "simulation/elements/ElementTypes.h"

using namespace savetest;

namespace
{
// Pins down how particles become bytes and come back, first one record at a time, then inside
// whole saves, where pixel counts, bond links and the minimum version join in. The RecordCases
// table serves both directions: one test writes its particles and compares bytes, the next reads
// those bytes and compares fields. Tests of damaged or old input build documents by hand with Doc.
// With changes its own copy of a particle, so a table row names just the fields that matter.
Particle With(Particle p, void (*change)(Particle &))
{
    change(p);
    return p;
}

// Must stay above RecordCases, whose initialisers copy it: objects in one source file are
// initialised in order of definition.
const Particle Dust = MakeParticle(PT_DUST, 0, 0);

// One particle and the exact bytes it is stored as: the type, a 16-bit descriptor with its low
// byte first, the temperature in one or two bytes, then the optional fields the descriptor marks,
// in the order life, tmp, ctype, dcolour, vx, vy, tmp2, pavg0 and pavg1.
struct RecordCase
{
    const char *name;
    Particle particle;
    Bytes record;
};

// The first descriptor byte marks two-byte temperature (0x01), life (0x02, 0x04), tmp (0x08,
// 0x10), ctype (0x20), dcolour (0x40) and vx (0x80); the second marks vy (0x01), four-byte ctype
// (0x02), tmp2 (0x04, 0x08), four-byte tmp (0x10) and the pavg pair (0x20). A one-byte temperature
// is a signed offset from 294.15: 295.15 gives 1, 167.16 gives 0x81 (-127). From an offset of 127
// the temperature itself is stored, 421 as 0xA5, 0x01. Velocities are v × 16 + 127 limited to a
// byte: 20 becomes 255, -1 becomes 111.
const RecordCase RecordCases[] = {
    {"one degree above base", MakeParticle(PT_DUST, 0, 0, 295.15f), {PT_DUST, 0, 0, 1}},
    {"highest one-byte temperature", MakeParticle(PT_DUST, 0, 0, 421.14f), {PT_DUST, 0, 0, 127}},
    {"first two-byte temperature above", MakeParticle(PT_DUST, 0, 0, 421.15f), {PT_DUST, 1, 0, 0xA5, 0x01}},
    {"first two-byte temperature below", MakeParticle(PT_DUST, 0, 0, 167.15f), {PT_DUST, 1, 0, 167, 0}},
    {"lowest one-byte temperature", MakeParticle(PT_DUST, 0, 0, 167.16f), {PT_DUST, 0, 0, 0x81}},
    {"life", With(Dust, [](Particle &p) { p.life = 200; }), {PT_DUST, 0x02, 0, 0, 200}},
    {"two-byte life", With(Dust, [](Particle &p) { p.life = 300; }), {PT_DUST, 0x06, 0, 0, 0x2C, 0x01}},
    {"life above 16 bits", With(Dust, [](Particle &p) { p.life = 70000; }), {PT_DUST, 0x06, 0, 0, 255, 255}},
    {"negative life", With(Dust, [](Particle &p) { p.life = -5; }), {PT_DUST, 0x02, 0, 0, 0}},
    {"four-byte tmp",
     With(Dust, [](Particle &p) { p.tmp = 0x12345678; }),
     {PT_DUST, 0x18, 0x10, 0, 0x78, 0x56, 0x12, 0x34}},
    {"negative tmp",
     With(Dust, [](Particle &p) { p.tmp = -1; }),
     {PT_DUST, 0x18, 0x10, 0, 255, 255, 255, 255}},
    {"two-byte tmp", With(Dust, [](Particle &p) { p.tmp = 0x1234; }), {PT_DUST, 0x18, 0, 0, 0x34, 0x12}},
    {"one-byte ctype", With(Dust, [](Particle &p) { p.ctype = 5; }), {PT_DUST, 0x20, 0, 0, 5}},
    {"four-byte ctype",
     With(Dust, [](Particle &p) { p.ctype = 0x00ABCDEF; }),
     {PT_DUST, 0x20, 0x02, 0, 0xEF, 0x00, 0xAB, 0xCD}},
    {"transparent decoration", With(Dust, [](Particle &p) { p.dcolour = 0x00FF00FF; }), {PT_DUST, 0, 0, 0}},
    {"decoration",
     With(Dust, [](Particle &p) { p.dcolour = 0x80112233; }),
     {PT_DUST, 0x40, 0, 0, 0x80, 0x11, 0x22, 0x33}},
    {"tiny velocity", With(Dust, [](Particle &p) { p.vx = 0.0005f; }), {PT_DUST, 0, 0, 0}},
    {"velocities",
     With(Dust, [](Particle &p) { p.vx = 20.0f, p.vy = -1.0f; }),
     {PT_DUST, 0x80, 0x01, 0, 255, 111}},
    {"tmp2", With(Dust, [](Particle &p) { p.tmp2 = 0x1234; }), {PT_DUST, 0, 0x0C, 0, 0x34, 0x12}},
    {"tmp2 above 16 bits", With(Dust, [](Particle &p) { p.tmp2 = 0x10000; }), {PT_DUST, 0, 0x04, 0, 0}},
    {"pavg",
     With(Dust, [](Particle &p) { p.pavg0 = 300.7f, p.pavg1 = -2.0f; }),
     {PT_DUST, 0, 0x20, 0, 0x2C, 0x01, 0xFE, 0xFF}},
    {"glass pavg", MakeParticle(PT_GLAS, 0, 0), {PT_GLAS, 0, 0, 0}},
    {"every field",
     With(MakeParticle(PT_DUST, 0, 0, 1000.0f),
          [](Particle &p)
          {
              // This row sets descriptor bits 0 to 13 and gives the longest record of the table,
              // 27 bytes. Four-byte values store the low half low byte first but the high half
              // high byte first, so 0x12345678 is 78 56 12 34. The truncation test takes the
              // table's last row, so new rows belong above this one.
              p.life = 300, p.tmp = 0x12345678, p.ctype = 0x00ABCDEF, p.dcolour = 0xFF010203, p.vx = 1.0f,
              p.vy = -1.0f, p.tmp2 = 0x1234, p.pavg0 = 1.0f, p.pavg1 = 2.0f;
          }),
     {PT_DUST, 0xFF, 0x3F, 0xE8, 0x03, 0x2C, 0x01, 0x78, 0x56, 0x12, 0x34, 0xEF, 0x00, 0xAB,
      0xCD,    0xFF, 0x01, 0x02, 0x03, 143,  111,  0x34, 0x12, 1,    0,    2,    0}},
};

TEST(ParticleEncodingTest, RecordsHoldExactlyTheFieldsTheirDescriptorNames)
{
    for (const RecordCase &c : RecordCases)
    {
        Particle p = c.particle;
        if (p.type == PT_GLAS)
            p.pavg0 = p.pavg1 = 5.0f; // GLAS keeps scratch values there
        Bytes record;
        AppendParticleRecord(record, p);
        EXPECT_EQ(record, c.record) << c.name;
        EXPECT_LE(record.size(), size_t(MAX_PARTICLE_RECORD_SIZE)) << c.name;
    }
}

TEST(ParticleEncodingTest, RecordsReadBackAsTheirBytesAllow)
{
    for (const RecordCase &c : RecordCases)
    {
        Particle read{};
        const unsigned char *cursor = c.record.data();
        ASSERT_TRUE(ReadParticleRecord(cursor, c.record.data() + c.record.size(), read)) << c.name;
        // The reader must move the cursor exactly past what it used, since records carry no length
        // and are read back to back.
        EXPECT_EQ(cursor, c.record.data() + c.record.size()) << c.name;
        const Particle &p = c.particle;
        EXPECT_EQ(read.type, p.type) << c.name;
        // Life is limited when written: 70000 comes back as 65535 and -5 as 0.
        EXPECT_EQ(read.life, std::clamp(p.life, 0, 65535)) << c.name;
        EXPECT_EQ(read.tmp, p.tmp) << c.name;
        EXPECT_EQ(read.ctype, p.ctype) << c.name;
        EXPECT_EQ(read.dcolour, p.dcolour >> 24 ? p.dcolour : 0) << c.name;
        EXPECT_EQ(read.tmp2, p.tmp2 & 0xFFFF) << c.name;
        // Temperatures are stored in whole degrees, so 421.15 is kept as 421. The margin is half a
        // degree plus a little for float error.
        EXPECT_NEAR(read.temp, p.temp, 0.51f) << c.name;
    }
    // Values whose stored form is coarser than memory.
    Particle read{};
    // The descriptor 0x2180 marks vx, vy and the pavg pair. Byte 255 reads as (255 - 127) / 16 =
    // 8, so the 20 stored that way in the table is not recovered, and 0xFFFE reads as unsigned
    // 65534, not -2.
    const Bytes fast = {PT_DUST, 0x80, 0x21, 0, 255, 111, 0x2C, 0x01, 0xFE, 0xFF};
    const unsigned char *cursor = fast.data();
    ASSERT_TRUE(ReadParticleRecord(cursor, fast.data() + fast.size(), read));
    EXPECT_EQ(read.vx, 8.0f);
    EXPECT_EQ(read.vy, -1.0f);
    EXPECT_EQ(read.pavg0, 300.0f);
    EXPECT_EQ(read.pavg1, 65534.0f);
}

TEST(ParticleEncodingTest, RecordRunningPastItsFieldIsRejected)
{
    const Bytes whole = RecordCases[std::size(RecordCases) - 1].record;
    // Ends the data after 0 to 26 of the 27 bytes. The rest still lies in the buffer, so a reader
    // that ignored the given end would succeed here and fail the test.
    for (size_t length = 0; length < whole.size(); length++)
    {
        Particle read{};
        const unsigned char *cursor = whole.data();
        EXPECT_FALSE(ReadParticleRecord(cursor, whole.data() + length, read)) << length;
    }
}

TEST(ParticleEncodingTest, ParticlesAreStoredPixelByPixelInIndexOrder)
{
    GameSave save(2, 2);
    AddParticle(save, MakeParticle(PT_DUST, 5, 5));
    AddParticle(save, MakeParticle(PT_WATR, 2.4f, 0.6f)); // pixel (2, 1)
    AddParticle(save, MakeParticle(PT_STNE, 4.6f, 5.2f)); // pixel (5, 5), after the dust
    AddParticle(save, MakeParticle(0, 1, 1));             // an empty slot
    AddParticle(save, MakeParticle(PT_SAND, -2, 3));      // outside: not written
    AddParticle(save, MakeParticle(PT_SAND, 3, 7.5f));    // rounds to y 8: outside
    const WrittenDocument doc(Serialise(save));
    const Bytes positions = doc.BinaryOf("partsPos");
    ASSERT_EQ(positions.size(), 8u * 8 * 3);
    Bytes expected(8 * 8 * 3, 0);
    // A pixel has a 3-byte count, high byte first, in row order, so the low byte for pixel (2, 1)
    // is at (1 × 8 + 2) × 3 + 2 = 32.
    expected[(1 * 8 + 2) * 3 + 2] = 1;
    expected[(5 * 8 + 5) * 3 + 2] = 2;
    EXPECT_EQ(positions, expected);
    // Records follow pixel order, not the order of adding: the water comes first for its smaller
    // y. Within pixel (5, 5) the dust has the lower index and precedes the stone.
    EXPECT_EQ(doc.BinaryOf("parts"), (Bytes{PT_WATR, 0, 0, 0, PT_DUST, 0, 0, 0, PT_STNE, 0, 0, 0}));

    auto reread = ReadExpanded(Serialise(save));
    ASSERT_EQ(reread->particlesCount, 3);
    EXPECT_EQ(reread->particles[0].type, PT_WATR);
    EXPECT_EQ(reread->particles[0].x, 2.0f);
    EXPECT_EQ(reread->particles[0].y, 1.0f);
    EXPECT_EQ(reread->particles[1].type, PT_DUST);
    EXPECT_EQ(reread->particles[2].type, PT_STNE);
    EXPECT_EQ(reread->particles[2].x, 5.0f);
}

TEST(ParticleEncodingTest, EveryFieldSurvivesASaveRoundTrip)
{
    GameSave save(4, 4);
    // The values below have exact stored forms, which is why the test can compare without a
    // margin: -2.5 × 16 + 127 = 87 and 3.0625 × 16 + 127 = 176 are whole bytes, 1234 is a whole
    // degree, and 65535 is the most that 16 bits hold.
    Particle p = MakeParticle(PT_DUST, 7, 9, 1234.0f);
    p.life = 12345;
    p.tmp = -123456789;
    p.ctype = 0x7F00FF01;
    p.dcolour = 0xFF804020;
    p.vx = -2.5f;
    p.vy = 3.0625f;
    p.tmp2 = 0xBEEF;
    p.pavg0 = 100.0f;
    p.pavg1 = 65535.0f;
    AddParticle(save, p);
    auto reread = RoundTrip(save);
    ASSERT_EQ(reread->particlesCount, 1);
    const Particle &r = reread->particles[0];
    EXPECT_EQ(r.type, p.type);
    EXPECT_EQ(r.x, 7.0f);
    EXPECT_EQ(r.y, 9.0f);
    EXPECT_EQ(r.temp, 1234.0f);
    EXPECT_EQ(r.life, 12345);
    EXPECT_EQ(r.tmp, -123456789);
    EXPECT_EQ(r.ctype, 0x7F00FF01);
    EXPECT_EQ(r.dcolour, 0xFF804020u);
    EXPECT_EQ(r.vx, -2.5f);
    EXPECT_EQ(r.vy, 3.0625f);
    EXPECT_EQ(r.tmp2, 0xBEEF);
    EXPECT_EQ(r.pavg0, 100.0f);
    EXPECT_EQ(r.pavg1, 65535.0f);
    EXPECT_EQ(r.flags, 0u);
}

// Bonds are stored by record number, so they follow the particles to their new entries.
TEST(ParticleEncodingTest, SoapBondsFollowTheirParticlesToNewEntries)
{
    GameSave save(2, 2);
    AddParticle(save, MakeParticle(PT_SOAP, 5, 5)); // entry 2 after reading
    AddParticle(save, MakeParticle(PT_SOAP, 1, 1)); // entry 0
    AddParticle(save, MakeParticle(PT_SOAP, 3, 3)); // entry 1
    AddParticle(save, MakeParticle(PT_SOAP, 6, 6)); // entry 3, bonded to a particle not saved
    // In ctype, bit 2 says that tmp holds the index of the next particle, and bit 4 that tmp2
    // holds the index of the previous one. Here particle 0 bonds forward to 1, and 1 back to 0.
    save.particles[0].tmp = 1;
    save.particles[0].ctype = 2;
    save.particles[1].tmp2 = 0;
    save.particles[1].ctype = 4;
    save.particles[2].ctype = 6; // stale bond bits, no bond
    // The save has no particle 9, nor the 500 below, so neither bond is written and both particles
    // come back with ctype 0.
    save.particles[2].tmp = 9;
    save.particles[3].ctype = 2;
    save.particles[3].tmp = 500;
    const WrittenDocument doc(Serialise(save));
    // A link takes 3 bytes, high byte first, and holds the partner's record number plus one, with
    // 0 for none. The particle at (5, 5) is record 2 and its partner record 0, so the third link
    // is 1. A backward bond has no link of its own; reading restores it from the forward one.
    EXPECT_EQ(doc.BinaryOf("soapLinks"), (Bytes{0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}));

    auto reread = ReadExpanded(Serialise(save));
    ASSERT_EQ(reread->particlesCount, 4);
    const Particle *p = reread->particles.get();
    EXPECT_EQ(p[2].tmp, 0);
    EXPECT_EQ(p[2].ctype, 2);
    EXPECT_EQ(p[0].tmp2, 2);
    EXPECT_EQ(p[0].ctype, 4);
    EXPECT_EQ(p[1].ctype, 0);
    EXPECT_EQ(p[3].ctype, 0);
}

TEST(ParticleEncodingTest, ShortOrWrongSoapLinksOnlyEndTheBonding)
{
    Bytes positions(48, 0);
    positions[2] = 3; // three SOAP particles at pixel (0, 0)
    const Bytes parts = {PT_SOAP, 0, 0, 0, PT_SOAP, 0, 0, 0, PT_SOAP, 0, 0, 0};
    // First links to record 2, second to record 9 (no such record), third has no link left.
    const Doc doc =
        Doc().Binary("parts", parts).Binary("partsPos", positions).Binary("soapLinks", {0, 0, 2, 0, 0, 9, 0});
    auto save = ReadExpanded(SaveFile(doc.Build()));
    ASSERT_EQ(save->particlesCount, 3);
    EXPECT_EQ(save->particles[0].tmp, 1);
    EXPECT_EQ(save->particles[0].ctype, 2);
    EXPECT_EQ(save->particles[1].tmp2, 0);
    // Just bit 4 is set: the bond from the first particle stands, although this particle's own
    // link leads nowhere.
    EXPECT_EQ(save->particles[1].ctype, 4);
    EXPECT_EQ(save->particles[2].ctype, 0);
}

TEST(ParticleEncodingTest, ParticlesRaiseTheMinimumVersion)
{
    struct Case
    {
        const char *name;
        std::vector<Particle> particles;
        int major, minor;
        // The save's fromNewerVersion expected after writing: set for 92.0, but not for 91.5.
        bool newer;
    };
    const Particle rpel = With(MakeParticle(PT_RPEL, 0, 0), [](Particle &p) { p.ctype = 1; });
    const Particle nwhl = With(MakeParticle(PT_NWHL, 1, 0), [](Particle &p) { p.tmp = 1; });
    const Particle invis = With(MakeParticle(PT_INVIS, 2, 0), [](Particle &p) { p.tmp = 1; });
    const Particle fray = With(MakeParticle(PT_FRAY, 2, 0), [](Particle &p) { p.tmp = 1; });
    // An element can need a newer version by itself, as HEAC does, or just with a field set, as
    // RPEL does with ctype. RPEL and NWHL give 91.5 in both orders, so a later particle with a
    // smaller need must not lower the result; 90.2 remains when nothing raises it.
    const Case cases[] = {
        {"nothing new",
         {MakeParticle(PT_DUST, 0, 0), MakeParticle(PT_RPEL, 1, 0), MakeParticle(PT_INVIS, 2, 0)},
         90,
         2,
         false},
        {"RPEL with ctype", {rpel}, 91, 4, false},
        {"NWHL with tmp after RPEL", {rpel, nwhl}, 91, 5, false},
        {"RPEL after NWHL", {nwhl, rpel}, 91, 5, false},
        {"HEAC", {MakeParticle(PT_HEAC, 0, 0)}, 92, 0, true},
        {"LSNS after NWHL", {nwhl, MakeParticle(PT_LSNS, 3, 0)}, 92, 0, true},
        {"INVIS with tmp", {invis}, 92, 0, true},
        {"FRAY with tmp", {fray}, 92, 0, true},
    };
    for (const Case &c : cases)
    {
        GameSave save(1, 1);
        for (const Particle &p : c.particles)
            AddParticle(save, p);
        const WrittenDocument doc(Serialise(save));
        EXPECT_EQ(doc.MembersOf("minimumVersion"),
                  (std::vector<std::pair<std::string, int>>{{"major", c.major}, {"minor", c.minor}}))
            << c.name;
        EXPECT_EQ(save.fromNewerVersion, c.newer) << c.name;
    }
    // A save needing 92.0 is still readable here.
    GameSave save(1, 1);
    AddParticle(save, MakeParticle(PT_HEAC, 0, 0));
    EXPECT_EQ(RoundTrip(save)->particles[0].type, PT_HEAC);
}

TEST(ParticleEncodingTest, ParticlesOfOlderVersionsAreBroughtUpToDate)
{
    struct Case
    {
        const char *name;
        int version;
        Particle before;
        Particle after;
    };
    auto make = [](int type, void (*change)(Particle &)) { return With(MakeParticle(type, 0, 0), change); };
    // Some fix-ups pack old fields into ctype: glowing dust turns tmp2 0x34, tmp 0x12 and ctype 1
    // into 0x341201, and the converter's tmp 3 and type 1 become 0x301. A firework's tmp less 4
    // picks a row of LegacyFireworkColours: 44 gives row 40, 0x0100FF, and 900 stops at the last
    // row, 0xFF0000. Soap loses bond bits 2 and 4 even at version 92; reading a save sets them
    // again from soapLinks. The piston rows gain life 1 at 86, a fixed temperature at 86 and 90,
    // and nothing at 91.
    const Case cases[] = {
        {"glowing dust", 80,
         make(PT_DUST, [](Particle &p) { p.life = 5, p.tmp = 0x12, p.tmp2 = 0x34, p.ctype = 1; }),
         make(PT_EMBR, [](Particle &p) { p.life = 5, p.tmp = 1, p.tmp2 = 0x34, p.ctype = 0x341201; })},
        {"dust of version 81", 81, make(PT_DUST, [](Particle &p) { p.life = 5; }),
         make(PT_DUST, [](Particle &p) { p.life = 5; })},
        {"photon", 89, MakeParticle(PT_PHOT, 0, 0), make(PT_PHOT, [](Particle &p) { p.flags = 8; })},
        {"photon of version 90", 90, MakeParticle(PT_PHOT, 0, 0), MakeParticle(PT_PHOT, 0, 0)},
        {"stick figure", 87, make(PT_STKM2, [](Particle &p) { p.ctype = 236; }),
         make(PT_STKM2, [](Particle &p) { p.ctype = 256; })},
        {"fighter of version 88", 88, make(PT_FIGH, [](Particle &p) { p.ctype = 236; }),
         make(PT_FIGH, [](Particle &p) { p.ctype = 236; })},
        {"firework", 80, make(PT_FIRW, [](Particle &p) { p.tmp = 44; }),
         make(PT_EMBR, [](Particle &p) { p.tmp = 1, p.ctype = 0x0100FF; })},
        {"late firework", 80, make(PT_FIRW, [](Particle &p) { p.tmp = 900; }),
         make(PT_EMBR, [](Particle &p) { p.tmp = 1, p.ctype = 0xFF0000; })},
        {"firework stage 1", 80, make(PT_FIRW, [](Particle &p) { p.tmp = 1; }),
         make(PT_FIRW, [](Particle &p) { p.tmp = 1; })},
        {"delay", 90, MakeParticle(PT_DLAY, 0, 0, 300.0f), MakeParticle(PT_DLAY, 0, 0, 299.0f)},
        {"converter", 90, make(PT_CONV, [](Particle &p) { p.tmp = 3, p.ctype = PT_DUST; }),
         make(PT_CONV, [](Particle &p) { p.ctype = 0x301; })},
        {"vine", 90, MakeParticle(PT_VINE, 0, 0), make(PT_VINE, [](Particle &p) { p.tmp = 1; })},
        {"filter out of range", 88, make(PT_FILT, [](Particle &p) { p.tmp = 4, p.ctype = 7; }),
         make(PT_FILT, [](Particle &p) { p.tmp = 6; })},
        {"filter in range", 88, make(PT_FILT, [](Particle &p) { p.tmp = 3, p.ctype = 7; }),
         make(PT_FILT, [](Particle &p) { p.tmp = 3; })},
        {"bomb", 80, make(PT_BOMB, [](Particle &p) { p.tmp = 1, p.ctype = 5; }), MakeParticle(PT_EMBR, 0, 0)},
        {"bomb spark", 80, make(PT_BOMB, [](Particle &p) { p.tmp = 2; }),
         make(PT_EMBR, [](Particle &p) { p.tmp = 2; })},
        {"quartz", 88, make(PT_QRTZ, [](Particle &p) { p.tmp = 7, p.ctype = 9; }),
         make(PT_QRTZ, [](Particle &p) { p.tmp = 9, p.tmp2 = 7; })},
        {"soap", 92, make(PT_SOAP, [](Particle &p) { p.ctype = 7; }),
         make(PT_SOAP, [](Particle &p) { p.ctype = 1; })},
        {"crayon", 90, make(PT_CRAY, [](Particle &p) { p.tmp2 = 2, p.ctype = PT_DUST; }),
         make(PT_CRAY, [](Particle &p) { p.ctype = 0x201; })},
        {"old piston", 86, make(PT_PSTN, [](Particle &p) { p.ctype = 1; }),
         make(PT_PSTN, [](Particle &p) { p.ctype = 1, p.life = 1, p.temp = 283.15f; })},
        {"piston", 90, make(PT_PSTN, [](Particle &p) { p.ctype = 1; }),
         make(PT_PSTN, [](Particle &p) { p.ctype = 1, p.temp = 283.15f; })},
        {"current piston", 91, make(PT_PSTN, [](Particle &p) { p.ctype = 1; }),
         make(PT_PSTN, [](Particle &p) { p.ctype = 1; })},
    };
    for (const Case &c : cases)
    {
        Particle p = c.before;
        ApplyOldVersionFixups(p, c.version);
        EXPECT_EQ(p.type, c.after.type) << c.name;
        EXPECT_EQ(p.life, c.after.life) << c.name;
        EXPECT_EQ(p.ctype, c.after.ctype) << c.name;
        EXPECT_EQ(p.tmp, c.after.tmp) << c.name;
        EXPECT_EQ(p.tmp2, c.after.tmp2) << c.name;
        EXPECT_EQ(p.flags, c.after.flags) << c.name;
        EXPECT_FLOAT_EQ(p.temp, c.after.temp) << c.name;
    }
}

TEST(ParticleEncodingTest, FixUpsApplyByTheVersionInTheHeader)
{
    Bytes positions(48, 0);
    positions[2] = 1;
    // One dust record with life 5. Both files share this body, so the header's version alone
    // decides whether the dust becomes an ember.
    const Doc doc = Doc().Binary("parts", {PT_DUST, 0x02, 0, 0, 5}).Binary("partsPos", positions);
    EXPECT_EQ(ReadExpanded(SaveFile(doc.Build(), Header{80}))->particles[0].type, PT_EMBR);
    EXPECT_EQ(ReadExpanded(SaveFile(doc.Build(), Header{81}))->particles[0].type, PT_DUST);
}

TEST(ParticleEncodingTest, FireworkColourRampPassesItsFixedRows)
{
    // These rows lie 40 apart, 39 at the end, and a channel changes by at most 255 between them.
    // That is about 6.5 a row, hence the step limit of 7 below.
    const std::pair<int, std::array<unsigned char, 3>> rows[] = {{0, {255, 0, 255}},   {40, {1, 0, 255}},
                                                                 {80, {0, 254, 255}},  {120, {0, 255, 0}},
                                                                 {160, {255, 253, 0}}, {199, {255, 0, 0}}};
    for (const auto &[row, colour] : rows)
        EXPECT_EQ(LegacyFireworkColours[row], colour) << row;
    // Between fixed rows the ramp moves smoothly.
    for (int row = 1; row < LEGACY_FIREWORK_COLOUR_COUNT; row++)
        for (int c = 0; c < 3; c++)
            EXPECT_LE(std::abs(LegacyFireworkColours[row][c] - LegacyFireworkColours[row - 1][c]), 7) << row;
}

TEST(ParticleEncodingTest, InconsistentParticleDataMakesTheSaveCorrupt)
{
    Bytes positions(48, 0);
    positions[2] = 2; // two particles at pixel (0, 0)
    struct Case
    {
        const char *name;
        Doc doc;
        std::string err;
    };
    // The first case has bytes for just one of the two counted records. In the second, the last
    // descriptor marks life (0x02) but the data ends before the life byte. The third has 47
    // position bytes where 4 × 4 pixels need 48.
    const Case cases[] = {
        {"fewer records than counted",
         Doc().Binary("parts", {PT_DUST, 0, 0, 0}).Binary("partsPos", positions), ""},
        {"record cut short",
         Doc().Binary("parts", {PT_DUST, 0, 0, 0, PT_DUST, 0x02, 0, 0}).Binary("partsPos", positions), ""},
        {"short positions", Doc().Binary("parts", {PT_DUST, 0, 0, 0}).Binary("partsPos", Bytes(47, 0)),
         "Not enough particle position data\n"},
    };
    for (const Case &c : cases)
    {
        testing::internal::CaptureStderr();
        const ParseException e = ReadFailure(SaveFile(c.doc.Build()));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.err) << c.name;
        EXPECT_EQ(e.result, 1) << c.name;
        EXPECT_EQ(e.message, "Save data corrupt") << c.name;
    }
}

TEST(ParticleEncodingTest, MoreParticlesThanTheStoreHoldsMakeTheSaveCorrupt)
{
    Bytes positions(48, 0);
    const unsigned count = NPART + 1;
    positions[0] = count >> 16;
    positions[1] = (count >> 8) & 0xFF;
    positions[2] = count & 0xFF;
    Bytes parts;
    // Supplies a full record for each counted particle, so the failure comes from their number and
    // not from records running out.
    for (unsigned i = 0; i < count; i++)
        parts.insert(parts.end(), {PT_DUST, 0, 0, 0});
    const ParseException e =
        ReadFailure(SaveFile(Doc().Binary("parts", parts).Binary("partsPos", positions).Build()));
    EXPECT_EQ(e.message, "Save data corrupt");
}
} // namespace
