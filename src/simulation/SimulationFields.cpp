// The electricity flood of the conductive walls and the gravity a particle feels.
#include <cmath>
#include <vector>

#include "simulation/NewtonianGravity.h"
#include "simulation/Simulation.h"

namespace
{
bool ConductsElectricity(int wall)
{
    switch (wall)
    {
    case WL_WALLELEC:
    case WL_EWALL:
    case WL_DETECT:
    case WL_ALLOWLIQUID:
    case WL_ALLOWALLELEC:
    case WL_EHOLE:
        return true;
    default:
        return false;
    }
}

// A flood that reaches a cell above this level does not enter it again.
constexpr int ELECTRIC_REFLOOD_LEVEL = 7;
constexpr unsigned char ELECTRIC_FLOOD_LEVEL = 16;

// One pending call of the span flood: the stack replays the recursive visiting
// order (spans upwards before downwards, left to right) without recursion.
struct ElectricFloodFrame
{
    enum Phase : unsigned char
    {
        Enter,
        Upwards,
        BeginDownwards,
        Downwards,
    };
    short x, y;
    short x1, x2;
    short next; // the next column of the span to look beyond
    Phase phase;
};
} // namespace

void Simulation::FloodElectricMap(int x, int y)
{
    auto conducts = [this](int cx, int cy)
    { return cx >= 0 && cx < XCELLS && cy >= 0 && cy < YCELLS && ConductsElectricity(wallMap[cy][cx]); };
    auto level = [this](int cx, int cy) { return int(electricityMap[cy][cx]); };
    // A one-cell-wide vertical wire at column cx of row cy.
    auto wireAt = [&](int cx, int cy)
    { return !conducts(cx - 1, cy) && conducts(cx, cy) && !conducts(cx + 1, cy); };
    auto lineAt = [&](int cx, int cy)
    { return conducts(cx - 1, cy) && conducts(cx, cy) && conducts(cx + 1, cy); };

    if (!conducts(x, y))
        return;
    using Frame = ElectricFloodFrame;
    std::vector<Frame> stack;
    stack.reserve(64);
    stack.push_back({short(x), short(y), 0, 0, 0, Frame::Enter});
    while (!stack.empty())
    {
        Frame &f = stack.back();
        const int fy = f.y;
        switch (f.phase)
        {
        case Frame::Enter:
        {
            if (!conducts(f.x, fy) || level(f.x, fy) > ELECTRIC_REFLOOD_LEVEL)
            {
                stack.pop_back();
                break;
            }
            int x1 = f.x;
            while (x1 > 0 && conducts(x1 - 1, fy) && level(x1 - 1, fy) <= ELECTRIC_REFLOOD_LEVEL)
                x1--;
            int x2 = f.x;
            while (x2 < XCELLS - 1 && conducts(x2 + 1, fy) && level(x2 + 1, fy) <= ELECTRIC_REFLOOD_LEVEL)
                x2++;
            for (int cx = x1; cx <= x2; cx++)
                electricityMap[fy][cx] = ELECTRIC_FLOOD_LEVEL;
            f.x1 = short(x1);
            f.x2 = short(x2);
            f.next = short(x1);
            // A wire running up into a crossing line jumps over it.
            if (x1 == x2 && fy > 1 && lineAt(f.x, fy - 1) && wireAt(f.x, fy - 2))
            {
                f.phase = Frame::BeginDownwards;
                stack.push_back({f.x, short(fy - 2), 0, 0, 0, Frame::Enter});
                break;
            }
            f.phase = fy > 0 ? Frame::Upwards : Frame::BeginDownwards;
            break;
        }
        case Frame::Upwards:
        {
            int child = -1;
            while (child < 0 && f.next <= f.x2)
            {
                const int xx = f.next++;
                if (!conducts(xx, fy - 1) || level(xx, fy - 1) > ELECTRIC_REFLOOD_LEVEL)
                    continue;
                // A line does not turn into a wire that crosses it.
                if (f.x1 < xx && xx < f.x2 && fy < YCELLS - 1 && wireAt(xx, fy - 1) && wireAt(xx, fy + 1))
                    continue;
                child = xx;
            }
            if (child < 0)
                f.phase = Frame::BeginDownwards;
            else
                stack.push_back({short(child), short(fy - 1), 0, 0, 0, Frame::Enter});
            break;
        }
        case Frame::BeginDownwards:
            if (f.x1 == f.x2 && fy < YCELLS - 2 && lineAt(f.x, fy + 1) && wireAt(f.x, fy + 2))
            {
                // The last thing this call does, so the jump takes its place.
                f = Frame{f.x, short(fy + 2), 0, 0, 0, Frame::Enter};
                break;
            }
            if (fy < YCELLS - 1)
            {
                f.next = f.x1;
                f.phase = Frame::Downwards;
            }
            else
                stack.pop_back();
            break;
        case Frame::Downwards:
        {
            int child = -1;
            while (child < 0 && f.next <= f.x2)
            {
                const int xx = f.next++;
                if (!conducts(xx, fy + 1) || level(xx, fy + 1) > ELECTRIC_REFLOOD_LEVEL)
                    continue;
                if (f.x1 < xx && xx < f.x2 && wireAt(xx, fy + 1) && wireAt(xx, fy - 1))
                    continue;
                child = xx;
            }
            if (child < 0)
                stack.pop_back();
            else
                stack.push_back({short(child), short(fy + 1), 0, 0, 0, Frame::Enter});
            break;
        }
        }
    }
}

void Simulation::GravityAt(int x, int y, float particleGravity, float newtonianGravity, float *gx, float *gy)
{
    // The parameter is the Newtonian factor; the gravity object is this->newtonianGravity.
    *gx = 0.0f;
    *gy = 0.0f;
    if (InArea(x, y))
    {
        const int cell = (y / CELL) * XCELLS + x / CELL;
        *gx = newtonianGravity * this->newtonianGravity->gravityX[cell];
        *gy = newtonianGravity * this->newtonianGravity->gravityY[cell];
    }
    switch (gravityMode)
    {
    case 1: // none
        break;
    case 2: // radial, towards the centre of the area
        if (x != XRES / 2 || y != YRES / 2)
        {
            const float dx = float(x - XRES / 2);
            const float dy = float(y - YRES / 2);
            const float h = std::sqrt(dx * dx + dy * dy);
            *gx -= particleGravity * dx / h;
            *gy -= particleGravity * dy / h;
        }
        break;
    default: // vertical
        *gy += particleGravity;
        break;
    }
}
