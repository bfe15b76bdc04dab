// How the current save format stores particles: per-pixel counts ("partsPos"), variable-length
// records ("parts"), SOAP bonds by record number ("soapLinks") and the minimum program version the
// particles need.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "simulation/Particle.h"

class GameSave;

// Field descriptor bits of a particle record.
constexpr unsigned FIELD_TEMP_WIDE = 1u << 0; // two-byte temperature
constexpr unsigned FIELD_LIFE = 1u << 1;
constexpr unsigned FIELD_LIFE_WIDE = 1u << 2;
constexpr unsigned FIELD_TMP = 1u << 3;
constexpr unsigned FIELD_TMP_WIDE = 1u << 4;
constexpr unsigned FIELD_CTYPE = 1u << 5;
constexpr unsigned FIELD_DCOLOUR = 1u << 6;
constexpr unsigned FIELD_VX = 1u << 7;
constexpr unsigned FIELD_VY = 1u << 8;
constexpr unsigned FIELD_CTYPE_WIDE = 1u << 9; // upper three bytes of ctype
constexpr unsigned FIELD_TMP2 = 1u << 10;
constexpr unsigned FIELD_TMP2_WIDE = 1u << 11;
constexpr unsigned FIELD_TMP_WIDER = 1u << 12; // upper two bytes of tmp
constexpr unsigned FIELD_PAVG = 1u << 13;

constexpr int MAX_PARTICLE_RECORD_SIZE = 27;

struct SaveVersion
{
    int major;
    int minor;
};

// The three binary fields of a save's particles, with what the writer learnt on the way.
struct EncodedParticles
{
    std::vector<unsigned char> parts;
    std::vector<unsigned char> partsPos;
    std::vector<unsigned char> soapLinks;
    int recordCount = 0;
    int soapCount = 0;
    SaveVersion minimumVersion{90, 2};
    bool needsNewerVersion = false; // a particle needs version 92
};

// Appends one particle's record.
void AppendParticleRecord(std::vector<unsigned char> &out, const Particle &particle);
// Reads one record at the cursor into particle (x and y untouched); false when the record runs past end.
bool ReadParticleRecord(const unsigned char *&cursor, const unsigned char *end, Particle &particle);

// Raises the version to major.minor when that is newer.
void RaiseMinimumVersion(SaveVersion &version, int major, int minor);

// Encodes the first count particles of a save of blockWidth × blockHeight cells.
EncodedParticles EncodeParticles(const Particle *particles, int count, int blockWidth, int blockHeight);

// Fills save.particles and save.particlesCount from the fields of a save written by savedVersion;
// soapLinks may be empty. Throws ParseException when the data is short or inconsistent.
void DecodeParticles(GameSave &save, std::span<const unsigned char> parts,
                     std::span<const unsigned char> partsPos, std::span<const unsigned char> soapLinks,
                     int savedVersion);
