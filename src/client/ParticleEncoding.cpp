// Particle records, per-pixel counts and SOAP links of the current save format.
#include "client/ParticleEncoding.h"

#include <cmath>
#include <iostream>

#include "client/GameSave.h"
#include "client/OldVersionFixups.h"
#include "client/SaveValueEncoding.h"
#include "simulation/SimulationConfig.h"
#include "simulation/elements/ElementTypes.h"

namespace
{
// SOAP keeps its forward bond in tmp (ctype bit 1) and its backward bond in tmp2 (ctype bit 2).
constexpr int SOAP_FORWARD_BOND = 2;
constexpr int SOAP_BACKWARD_BOND = 4;

// Centre of the one-byte temperature range; the byte holds a signed offset from it in whole
// degrees.
constexpr float ONE_BYTE_TEMP_BASE = 294.15f;

// Reads bytes in order; reading past the end gives 0 and marks the reader failed.
struct ByteReader
{
    const unsigned char *at;
    const unsigned char *end;
    bool ok = true;

    unsigned Byte()
    {
        if (at >= end)
        {
            ok = false;
            return 0;
        }
        return *at++;
    }
    unsigned Word() // low byte first
    {
        // Read in a statement of its own because the operands of | have no fixed order of
        // evaluation.
        const unsigned low = Byte();
        return low | Byte() << 8;
    }
};

void PutWord(std::vector<unsigned char> &out, unsigned value)
{
    out.push_back(value & 0xFF);
    out.push_back((value >> 8) & 0xFF);
}

void PutCount24(std::vector<unsigned char> &out, unsigned value) // most significant byte first
{
    out.push_back((value >> 16) & 0xFF);
    out.push_back((value >> 8) & 0xFF);
    out.push_back(value & 0xFF);
}

// Reads three bytes unchecked, so the caller must have made sure they exist.
unsigned GetCount24(const unsigned char *at)
{
    return at[0] << 16 | at[1] << 8 | at[2];
}

// The pixel a particle belongs to (its position rounded by truncation after adding one half), or -1
// when that lies outside the save's pixel area.
int PixelOf(const Particle &p, int pixelWidth, int pixelHeight)
{
    const float fx = p.x + 0.5f;
    const float fy = p.y + 0.5f;
    // Truncation goes towards zero, so sums between -1 and 0 still land in pixel 0: x = -1.2 gives
    // -0.7 and column 0. The test is written as a negated "inside" so that a NaN position, which
    // fails every comparison, is rejected before the casts.
    if (!(fx > -1.0f && fx < pixelWidth && fy > -1.0f && fy < pixelHeight))
        return -1;
    return static_cast<int>(fy) * pixelWidth + static_cast<int>(fx);
}

// Raises the version the save demands when a particle uses something older readers lack. Only the
// 92.0 cases also set needsNewerVersion. The newType test relies on the type numbers from PT_HEAC
// to PT_LSNS being contiguous.
void RaiseVersionFor(const Particle &p, EncodedParticles &encoded)
{
    const bool newType = p.type >= PT_HEAC && p.type <= PT_LSNS;
    if (p.type == PT_RPEL && p.ctype != 0)
        RaiseMinimumVersion(encoded.minimumVersion, 91, 4);
    else if (p.type == PT_NWHL && p.tmp != 0)
        RaiseMinimumVersion(encoded.minimumVersion, 91, 5);
    else if (newType || ((p.type == PT_INVIS || p.type == PT_FRAY) && p.tmp != 0))
    {
        RaiseMinimumVersion(encoded.minimumVersion, 92, 0);
        encoded.needsNewerVersion = true;
    }
}

[[noreturn]] void FailCorrupt()
{
    throw ParseException(ParseException::Corrupt, "Save data corrupt");
}
} // namespace

// Appends one record: type byte, two descriptor bytes, temperature, then just the fields whose
// descriptor bits are set. ReadParticleRecord takes the fields in this same order, so the two must
// change together. The shortest record is 4 bytes, which DecodeParticles relies on.
void AppendParticleRecord(std::vector<unsigned char> &out, const Particle &p)
{
    // Kept as an index, since push_back may move the buffer and would invalidate a pointer to the
    // descriptor.
    const size_t start = out.size();
    out.push_back(p.type & 0xFF);
    out.push_back(0); // descriptor, filled in at the end
    out.push_back(0);
    unsigned descriptor = 0;

    // Subtracting 293.65 is subtracting the base less one half, so floor rounds to the nearest
    // degree: 300.0 gives floor(6.35) = 6 and reads back as 300.15. The limit of 127 keeps the
    // offset within a signed byte.
    if (std::fabs(p.temp - ONE_BYTE_TEMP_BASE) < 127.0f)
        out.push_back(static_cast<unsigned char>(static_cast<int>(std::floor(p.temp - 293.65f))));
    else
    {
        descriptor |= FIELD_TEMP_WIDE;
        PutWord(out, static_cast<unsigned>(TruncateToInt(p.temp + 0.5f)));
    }

    if (p.life != 0)
    {
        // A negative life is written as 0 and one above 65535 as 65535, so these come back
        // changed.
        descriptor |= FIELD_LIFE;
        if (p.life < 0)
            out.push_back(0);
        else if (p.life <= 255)
            out.push_back(p.life);
        else
        {
            descriptor |= FIELD_LIFE_WIDE;
            PutWord(out, p.life > 65535 ? 65535 : p.life);
        }
    }

    if (p.tmp != 0)
    {
        // Takes one, two or four bytes. The four-byte order is low, second, top, third: 0x12345678
        // is written as 78 56 12 34.
        const unsigned tmp = p.tmp;
        descriptor |= FIELD_TMP;
        out.push_back(tmp & 0xFF);
        if (tmp & 0xFFFFFF00u)
        {
            descriptor |= FIELD_TMP_WIDE;
            out.push_back((tmp >> 8) & 0xFF);
            if (tmp & 0xFFFF0000u)
            {
                descriptor |= FIELD_TMP_WIDER;
                out.push_back((tmp >> 24) & 0xFF);
                out.push_back((tmp >> 16) & 0xFF);
            }
        }
    }

    if (p.ctype != 0)
    {
        // Unlike tmp there is no two-byte form: after the low byte come either no more or the
        // other three, highest first, so 0x12345678 is written as 78 12 34 56.
        const unsigned ctype = p.ctype;
        descriptor |= FIELD_CTYPE;
        out.push_back(ctype & 0xFF);
        if (ctype & 0xFFFFFF00u)
        {
            descriptor |= FIELD_CTYPE_WIDE;
            out.push_back((ctype >> 24) & 0xFF);
            out.push_back((ctype >> 16) & 0xFF);
            out.push_back((ctype >> 8) & 0xFF);
        }
    }

    // A colour whose top byte is zero is not saved, even if its lower bytes are set.
    if (p.dcolour >> 24)
    {
        descriptor |= FIELD_DCOLOUR;
        out.push_back((p.dcolour >> 24) & 0xFF);
        out.push_back((p.dcolour >> 16) & 0xFF);
        out.push_back((p.dcolour >> 8) & 0xFF);
        out.push_back(p.dcolour & 0xFF);
    }

    // Velocity is stored in sixteenths around 127: 1.5 gives 24 + 127.5 = 151.5, stored as 151,
    // which reads back as 24 / 16 = 1.5. A byte can express -7.9375 to 8.
    if (std::fabs(p.vx) > 0.001f)
    {
        descriptor |= FIELD_VX;
        out.push_back(ClampToByte(TruncateToInt(p.vx * 16.0f + 127.5f)));
    }
    if (std::fabs(p.vy) > 0.001f)
    {
        descriptor |= FIELD_VY;
        out.push_back(ClampToByte(TruncateToInt(p.vy * 16.0f + 127.5f)));
    }

    if (p.tmp2 != 0)
    {
        // Only the low 16 bits are kept. A SOAP's backward bond index may be larger, but
        // DecodeParticles sets it again from the links.
        const unsigned tmp2 = p.tmp2;
        descriptor |= FIELD_TMP2;
        out.push_back(tmp2 & 0xFF);
        if ((tmp2 >> 8) & 0xFF)
        {
            descriptor |= FIELD_TMP2_WIDE;
            out.push_back((tmp2 >> 8) & 0xFF);
        }
    }

    // These three keep scratch values in pavg that mean nothing once saved.
    const bool pavgIsScratch = p.type == PT_GLAS || p.type == PT_QRTZ || p.type == PT_TUNG;
    if ((p.pavg0 != 0.0f || p.pavg1 != 0.0f) && !pavgIsScratch)
    {
        descriptor |= FIELD_PAVG;
        // Each value becomes a 16-bit word that the reader takes as unsigned, so fractions are
        // lost.
        PutWord(out, static_cast<unsigned>(TruncateToInt(p.pavg0)));
        PutWord(out, static_cast<unsigned>(TruncateToInt(p.pavg1)));
    }

    out[start + 1] = descriptor & 0xFF;
    out[start + 2] = (descriptor >> 8) & 0xFF;
}

// Fills p from one record and moves the cursor past it. Fields without a descriptor bit are left
// untouched, so the caller must reset p first. Missing bytes read as 0 and are reported once, by
// the result; p is then partly filled and must not be used.
bool ReadParticleRecord(const unsigned char *&cursor, const unsigned char *end, Particle &p)
{
    ByteReader in{cursor, end};
    p.type = in.Byte();
    const unsigned descriptor = in.Word();

    // The single byte is signed: 0xF6 is -10 and gives 284.15.
    if (descriptor & FIELD_TEMP_WIDE)
        p.temp = in.Word();
    else
        p.temp = static_cast<signed char>(in.Byte()) + ONE_BYTE_TEMP_BASE;

    if (descriptor & FIELD_LIFE)
    {
        unsigned life = in.Byte();
        if (descriptor & FIELD_LIFE_WIDE)
            life |= in.Byte() << 8;
        p.life = life;
    }

    if (descriptor & FIELD_TMP)
    {
        unsigned tmp = in.Byte();
        if (descriptor & FIELD_TMP_WIDE)
        {
            tmp |= in.Byte() << 8;
            // The wider bit counts only together with the wide bit, as the writer sets them.
            if (descriptor & FIELD_TMP_WIDER)
            {
                tmp |= in.Byte() << 24;
                tmp |= in.Byte() << 16;
            }
        }
        p.tmp = static_cast<int>(tmp);
    }

    if (descriptor & FIELD_CTYPE)
    {
        unsigned ctype = in.Byte();
        if (descriptor & FIELD_CTYPE_WIDE)
        {
            ctype |= in.Byte() << 24;
            ctype |= in.Byte() << 16;
            ctype |= in.Byte() << 8;
        }
        p.ctype = static_cast<int>(ctype);
    }

    if (descriptor & FIELD_DCOLOUR)
    {
        unsigned colour = in.Byte() << 24;
        colour |= in.Byte() << 16;
        colour |= in.Byte() << 8;
        colour |= in.Byte();
        p.dcolour = colour;
    }

    if (descriptor & FIELD_VX)
        p.vx = (static_cast<int>(in.Byte()) - 127) / 16.0f;
    if (descriptor & FIELD_VY)
        p.vy = (static_cast<int>(in.Byte()) - 127) / 16.0f;

    if (descriptor & FIELD_TMP2)
    {
        unsigned tmp2 = in.Byte();
        if (descriptor & FIELD_TMP2_WIDE)
            tmp2 |= in.Byte() << 8;
        p.tmp2 = static_cast<int>(tmp2);
    }

    if (descriptor & FIELD_PAVG)
    {
        p.pavg0 = in.Word();
        p.pavg1 = in.Word();
    }

    cursor = in.at;
    return in.ok;
}

// Never lowers the version. A higher major brings its own minor, so 90.7 raised by 91.4 becomes
// 91.4, while 91.5 raised by 91.4 stays.
void RaiseMinimumVersion(SaveVersion &version, int major, int minor)
{
    if (major > version.major)
        version = {major, minor};
    else if (major == version.major && minor > version.minor)
        version.minor = minor;
}

// Builds the three blocks DecodeParticles reads: a 3-byte particle count per pixel, row by row;
// the records in that same pixel order; and one 3-byte link per SOAP record. Particles of type 0
// or outside the area are left out. A counting sort gives the order without comparing particles.
EncodedParticles EncodeParticles(const Particle *particles, int count, int blockWidth, int blockHeight)
{
    EncodedParticles encoded;
    const int pixelWidth = blockWidth * CELL;
    const int pixelHeight = blockHeight * CELL;
    const size_t pixels = static_cast<size_t>(pixelWidth) * pixelHeight;

    // Sort the particle indices by pixel, keeping index order within a pixel.
    std::vector<int> pixelOf(count, -1);
    // Counts go one slot above their pixel, so that the running sum below turns slot px into the
    // first record position of pixel px.
    std::vector<int> pixelStart(pixels + 1, 0);
    for (int i = 0; i < count; i++)
        if (particles[i].type != 0)
        {
            pixelOf[i] = PixelOf(particles[i], pixelWidth, pixelHeight);
            if (pixelOf[i] >= 0)
                pixelStart[pixelOf[i] + 1]++;
        }
    encoded.partsPos.reserve(pixels * 3);
    for (size_t px = 0; px < pixels; px++)
    {
        // The count must be written before the sum replaces it. Counts 2, 0, 3 start as slots 0,
        // 2, 0, 3 and end as 0, 2, 2, 5, the last being the number of records.
        PutCount24(encoded.partsPos, pixelStart[px + 1]);
        pixelStart[px + 1] += pixelStart[px];
    }
    std::vector<int> order(pixelStart[pixels]);
    std::vector<int> nextSlot(pixelStart.begin(), pixelStart.end() - 1);
    for (int i = 0; i < count; i++)
        if (pixelOf[i] >= 0)
            order[nextSlot[pixelOf[i]]++] = i;

    // Records in pixel order, numbered from 1.
    std::vector<int> recordOf(count, 0);
    std::vector<int> soapIndices;
    encoded.parts.reserve(order.size() * 8);
    for (int i : order)
    {
        const Particle &p = particles[i];
        recordOf[i] = ++encoded.recordCount;
        AppendParticleRecord(encoded.parts, p);
        RaiseVersionFor(p, encoded);
        if (p.type == PT_SOAP)
            soapIndices.push_back(i);
    }

    encoded.soapCount = static_cast<int>(soapIndices.size());
    // Needs a pass of its own: a partner may be later in pixel order, so its record number is
    // known only once every record is numbered.
    for (int i : soapIndices)
    {
        const Particle &p = particles[i];
        int link = 0;
        // The link stays 0, meaning no partner, without a forward bond, for an index beyond the
        // list, or when the partner was not saved.
        if ((p.ctype & SOAP_FORWARD_BOND) && p.tmp >= 0 && p.tmp < NPART)
            link = p.tmp < count ? recordOf[p.tmp] : 0;
        PutCount24(encoded.soapLinks, link);
    }
    return encoded;
}

// Rebuilds the particles in record order, so record number r becomes index r - 1. The save's block
// size must be set beforehand, because it decides how many pixel counts are read. Bad counts or
// records throw ParseException, while missing links merely leave SOAP unbonded.
void DecodeParticles(GameSave &save, std::span<const unsigned char> parts,
                     std::span<const unsigned char> partsPos, std::span<const unsigned char> soapLinks,
                     int savedVersion)
{
    const int pixelWidth = save.blockWidth * CELL;
    const int pixelHeight = save.blockHeight * CELL;
    if (partsPos.size() < static_cast<size_t>(pixelWidth) * pixelHeight * 3)
    {
        std::cerr << "Not enough particle position data" << std::endl;
        FailCorrupt();
    }

    const unsigned char *cursor = parts.data();
    const unsigned char *const end = parts.data() + parts.size();
    const unsigned char *counts = partsPos.data();
    int n = 0;
    for (int y = 0; y < pixelHeight; y++)
        for (int x = 0; x < pixelWidth; x++, counts += 3)
        {
            const unsigned here = GetCount24(counts);
            for (unsigned j = 0; j < here; j++)
            {
                // Checked before the entry is touched: the index must stay below NPART and the
                // shortest record must fit. Longer records are checked while being read.
                if (n >= NPART || end - cursor < 4)
                    FailCorrupt();
                save.particlesCount = n + 1;
                Particle &p = save.particles[n];
                p = Particle{};
                p.x = static_cast<float>(x);
                p.y = static_cast<float>(y);
                if (!ReadParticleRecord(cursor, end, p))
                    FailCorrupt();
                // Must run before the links are applied, since for SOAP it clears both bond bits.
                // It neither creates nor removes SOAP, so the links still match the records one
                // for one.
                ApplyOldVersionFixups(p, savedVersion);
                n++;
            }
        }

    if (soapLinks.empty() || n == 0)
        return;
    const unsigned char *link = soapLinks.data();
    const unsigned char *const linksEnd = soapLinks.data() + soapLinks.size();
    for (int a = 0; a < n; a++)
    {
        if (save.particles[a].type != PT_SOAP)
            continue;
        if (linksEnd - link < 3)
            break;
        const unsigned record = GetCount24(link);
        // Each SOAP uses up its link even when that is 0; otherwise every later link would go to
        // the wrong particle.
        link += 3;
        if (record == 0 || record - 1 >= static_cast<unsigned>(n))
            continue;
        const int b = static_cast<int>(record - 1);
        save.particles[a].tmp = b;
        save.particles[a].ctype |= SOAP_FORWARD_BOND;
        // Only forward bonds are stored; the partner's backward bond is derived here.
        save.particles[b].ctype |= SOAP_BACKWARD_BOND;
        save.particles[b].tmp2 = a;
    }
}
