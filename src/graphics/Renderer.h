// Draws a simulation into the window frame.
#pragma once

class Simulation;

class Renderer
{
public:
    Simulation *sim = nullptr;
};
