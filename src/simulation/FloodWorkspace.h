// Scratch memory of the scan-line flood fills: a stack of pending pixels and a visited
// map, kept by the Simulation between calls so a fill does not allocate megabytes each
// time. A fill started while another runs (a spark drawn by a particle fill floods INST)
// gets a workspace of its own.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "simulation/SimulationConfig.h"

// Pending pixels as (column, row) pairs of 16-bit values.
class CoordStack
{
public:
    // Entries a fill may hold; reaching it ends the fill as an overflow.
    static constexpr int Limit = 1440000;

    bool Empty() const { return entries.empty(); }
    int Size() const { return int(entries.size()); }
    void Push(int x, int y) { entries.push_back({std::uint16_t(x), std::uint16_t(y)}); }
    void Pop(int &x, int &y)
    {
        x = entries.back().x;
        y = entries.back().y;
        entries.pop_back();
    }
    void Clear() { entries.clear(); }

private:
    struct Entry
    {
        std::uint16_t x;
        std::uint16_t y;
    };
    std::vector<Entry> entries;
};

// One flag per pixel of the area; only the flags set since the last Reset are cleared.
class VisitedMap
{
public:
    bool Test(int x, int y) const { return flags[y * XRES + x] != 0; }
    void Mark(int x, int y)
    {
        unsigned char &flag = flags[y * XRES + x];
        if (!flag)
        {
            flag = 1;
            marked.push_back(y * XRES + x);
        }
    }
    void Reset();
    void Allocate();

private:
    std::vector<unsigned char> flags;
    std::vector<int> marked;
};

class FloodWorkspaces
{
public:
    struct Workspace
    {
        CoordStack stack;
        VisitedMap visited;
    };

    // Holds one workspace for the duration of a fill and returns it cleared.
    class Lease
    {
    public:
        Lease(FloodWorkspaces &owner, Workspace &workspace) : owner(owner), workspace(workspace) {}
        Lease(const Lease &) = delete;
        Lease &operator=(const Lease &) = delete;
        ~Lease();

        CoordStack &Stack() { return workspace.stack; }
        VisitedMap &Visited() { return workspace.visited; }

    private:
        FloodWorkspaces &owner;
        Workspace &workspace;
    };

    // An empty stack and an all-clear visited map. Throws std::bad_alloc when the memory
    // cannot be had.
    Lease Acquire();

private:
    std::vector<std::unique_ptr<Workspace>> levels;
    int depth = 0;
};
