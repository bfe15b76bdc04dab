// One slot of the particle store, and the property list scripts reach it through.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Particle flag bits.
constexpr unsigned FLAG_STAGNANT = 0x1;
constexpr unsigned FLAG_SKIPMOVE = 0x2;
constexpr unsigned FLAG_EQUALISED = 0x4;
constexpr unsigned FLAG_MOVABLE = 0x8;
constexpr unsigned FLAG_PHOTDECO = 0x8;
constexpr unsigned FLAG_PIPESKIP = 0x10000;

// Kinds of the fields named in the particle and element property lists.
enum PropertyKind
{
    PropertyKindParticleType = 0,
    PropertyKindColour = 1,
    PropertyKindInteger = 2,
    PropertyKindUInteger = 3,
    PropertyKindFloat = 4,
    PropertyKindString = 5,
    PropertyKindSignedByte = 6,
    PropertyKindUnsignedByte = 7,
    PropertyKindNone = 8,
};

struct ParticleProperty
{
    std::string Name;
    PropertyKind Type;
    std::ptrdiff_t Offset;
};

struct Particle
{
    int type;
    int life;
    int ctype;
    float x;
    float y;
    float vx;
    float vy;
    float temp;
    float pavg0;
    float pavg1;
    unsigned int flags;
    int tmp;
    int tmp2;
    unsigned int dcolour;

    static std::vector<ParticleProperty> GetPropertyList();
};

static_assert(sizeof(Particle) == 56, "Particle must stay a 56-byte record");
