/*
 * Lends workspaces by nesting depth; leases must end in reverse order, since the destructor clears
 * its own workspace but only decrements depth.
 */
#include "simulation/FloodWorkspace.h"

void VisitedMap::Allocate()
{
    if (flags.empty())
        flags.assign(std::size_t(XRES) * YRES, 0);
}

void VisitedMap::Reset()
{
    for (int index : marked)
        flags[index] = 0;
    marked.clear();
}

FloodWorkspaces::Lease::~Lease()
{
    workspace.stack.Clear();
    workspace.visited.Reset();
    owner.depth--;
}

FloodWorkspaces::Lease FloodWorkspaces::Acquire()
{
    // A level is added only at a new greatest depth, then reused.
    if (depth == int(levels.size()))
        levels.push_back(std::make_unique<Workspace>());
    Workspace &workspace = *levels[depth];
    workspace.visited.Allocate();
    depth++;
    return Lease(*this, workspace);
}
