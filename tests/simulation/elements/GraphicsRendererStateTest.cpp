// Every element's graphics function run over particles in many states with a renderer
// whose random stream and pipe particle are watched: the functions that touch either
// are exactly the ones whose element says so, since a frame drawn in bands works out
// only their looks in slot order on the drawing thread.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "graphics/Canvas.h"
#include "graphics/Renderer.h"
#include "simulation/Random.h"
#include "simulation/SharedSimulationTest.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementGraphicsCall.h"
#include "simulation/elements/ElementTypes.h"

namespace
{
constexpr unsigned char SCRATCH_FILL = 0x5A;

// A particle of the type as a brush would make it, and copies with one field set to each
// of a range of values that take the graphics functions down their different paths
// (counters and stored types among them: a pipe's stored element, an exotic's flicker).
std::vector<Particle> StatesOf(const Simulation &sim, int type)
{
    Particle base{};
    base.type = type;
    base.x = base.y = 10.0f;
    base.temp = sim.elements[type].Temperature;
    const int values[] = {0, 1, 2, 3, 4, 10, 100, 1000, 2000, 5000, 100000, -1, PT_GOLD, PT_EXOT, PT_PIPE, PT_WATR};
    const float temperatures[] = {0.0f, 295.15f, 1500.0f, 3000.0f, 9999.0f};
    std::vector<Particle> states{base};
    for (int value : values)
        for (int Particle::*field : {&Particle::life, &Particle::ctype, &Particle::tmp, &Particle::tmp2})
        {
            Particle p = base;
            p.*field = value;
            states.push_back(p);
        }
    for (float temp : temperatures)
    {
        Particle p = base;
        p.temp = temp;
        states.push_back(p);
        p.life = 0;
        p.tmp2 = 5000; // an exotic that flickers nearly always
        states.push_back(p);
    }
    return states;
}

struct Touches
{
    bool randomStream = false, pipeParticle = false, simulationStream = false;
};

// Whether drawing the particle drew from either stream or wrote the pipe particle.
Touches TouchesOf(Simulation &sim, Renderer &ren, const Particle &p)
{
    std::memset(&ren.pipeScratchParticle, SCRATCH_FILL, sizeof(Particle));
    RandomGenerator rendererBefore = ren.randomStream, simulationBefore = SimulationRandom();
    DrawParticle(sim, &ren, p);
    Touches touches;
    RandomGenerator rendererAfter = ren.randomStream, simulationAfter = SimulationRandom();
    touches.randomStream = rendererBefore.Next() != rendererAfter.Next();
    touches.simulationStream = simulationBefore.Next() != simulationAfter.Next();
    unsigned char untouched[sizeof(Particle)];
    std::memset(untouched, SCRATCH_FILL, sizeof(untouched));
    touches.pipeParticle = std::memcmp(untouched, &ren.pipeScratchParticle, sizeof(Particle)) != 0;
    return touches;
}
} // namespace

class GraphicsRendererStateTest : public SharedSimulationTest
{
};

TEST_F(GraphicsRendererStateTest, TheElementsWhoseGraphicsTouchTheRenderersStateSaySo)
{
    Canvas canvas;
    Renderer ren(&canvas, sim);
    int flagged = 0;
    for (int t = 1; t < PT_NUM; t++)
    {
        const Element &element = sim->elements[t];
        if (!element.Enabled || !element.Graphics)
            continue;
        SCOPED_TRACE(element.Name);
        Touches any;
        for (const Particle &p : StatesOf(*sim, t))
        {
            const Touches touches = TouchesOf(*sim, ren, p);
            any.randomStream |= touches.randomStream;
            any.pipeParticle |= touches.pipeParticle;
            any.simulationStream |= touches.simulationStream;
        }
        EXPECT_EQ(element.GraphicsUseRendererState, any.randomStream || any.pipeParticle)
            << "draws from the renderer's stream: " << any.randomStream << ", fills its pipe particle: "
            << any.pipeParticle;
        EXPECT_FALSE(any.simulationStream) << "drawing must leave the simulation's random sequence alone";
        flagged += element.GraphicsUseRendererState;
    }
    // The sparkle, the flicker and the two pipes.
    EXPECT_EQ(flagged, 4);
}
