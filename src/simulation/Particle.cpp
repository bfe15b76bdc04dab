/*
 * Builds a table pairing field names with a kind and a byte offset inside Particle, so a caller
 * can reach a field from a record's address by name.
 */
#include "simulation/Particle.h"

#include <cstddef>

// In the order the property tool offers the fields.
std::vector<ParticleProperty> Particle::GetPropertyList()
{
    // The offsets follow the struct and not this order: pavg0 sits at byte 32, right after temp at
    // 28, though it is listed near the end. The kind must suit the field's type, since an offset
    // alone does not say how to read the bytes.
    return {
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
}
