// Renders saves to pictures with a simulation, renderer and canvas of its own: thumbnails for the
// request broker's worker, the save being placed in the game and the online preview. One instance
// serves every thread; its renders never overlap, and each is drawn on the calling thread alone.
#pragma once

#include <mutex>

#include "common/Singleton.h"

class Canvas;
class GameSave;
class ImageBuffer;
class Renderer;
class Simulation;

class SaveRenderer : public Singleton<SaveRenderer>
{
public:
    // Releases nothing: the three objects live until the process ends, so that a render still
    // running on a worker at exit never meets a destroyed simulation.
    virtual ~SaveRenderer();

    // A new picture of the save's whole area (4 pixels a cell, at most the simulation area), owned by
    // the caller; null when the save does not load. decorations false shows only opaque near-black
    // decoration, drawn black; fire first builds up the fire glow. A collapsed save is collapsed
    // again afterwards. Safe to call from any thread: the call holds the instance's lock throughout.
    ImageBuffer *Render(GameSave *save, bool decorations, bool fire);
    // The same from the bytes of a save; bytes that do not parse give a 64 x 64 black picture with a
    // white 'x' in it.
    ImageBuffer *RenderData(const char *data, int size, bool decorations, bool fire);

private:
    friend class Singleton<SaveRenderer>;
    SaveRenderer();

    Canvas *canvas;
    Simulation *simulation;
    Renderer *renderer;
    std::mutex renderLock; // held for the whole of every Render
};
