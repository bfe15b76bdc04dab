#pragma once

#include <array>

#include "simulation/Element.h"

// One step of the nearest-electrode search: a pixel offset and its taxicab distance.
struct ElectrodeOffset
{
    int dx;
    int dy;
    int distance;
};

class Element_ETRD : public Element
{
public:
    Element_ETRD();

    static constexpr int MaxOffsetDistance = 12;
    static constexpr int OffsetCount = 313; // offsets with |dx| + |dy| <= 12

    // Every offset up to MaxOffsetDistance, nearest first; offsets of equal distance keep the
    // order dy -12..12 (outer), dx -12..12 (inner). Built at compile time: element tables are
    // built on several threads, so this shared list must never change once anyone can read it.
    static const std::array<ElectrodeOffset, OffsetCount> DistanceOffsets;

    static constexpr std::array<ElectrodeOffset, OffsetCount> BuildOffsetTable();

    // The nearest electrode at life 0 other than particle i by taxicab distance, or -1.
    // Counts the idle electrodes once a frame; afterwards walks DistanceOffsets nearest
    // first, and scans every particle only when that walk finds none.
    static int NearestElectrode(Simulation *sim, int i);
};

constexpr std::array<ElectrodeOffset, Element_ETRD::OffsetCount> Element_ETRD::BuildOffsetTable()
{
    // Emitting distance by distance, each in generation order, is a stable sort by distance.
    std::array<ElectrodeOffset, OffsetCount> table{};
    int count = 0;
    for (int distance = 0; distance <= MaxOffsetDistance; distance++)
        for (int dy = -MaxOffsetDistance; dy <= MaxOffsetDistance; dy++)
            for (int dx = -MaxOffsetDistance; dx <= MaxOffsetDistance; dx++)
                if ((dx < 0 ? -dx : dx) + (dy < 0 ? -dy : dy) == distance)
                    table[count++] = {dx, dy, distance};
    return table;
}
