// The game screen's model: the game's Simulation, its Renderer on the engine's
// Canvas, the first brush and the element of each mouse-button slot.
#pragma once

#include <memory>

class Canvas;
class Renderer;
class Simulation;
class Brush;

class GameModel
{
public:
    // Slot 0 is the left button's element, slot 1 the right button's.
    static constexpr int SlotCount = 2;

    explicit GameModel(Canvas *canvas);
    virtual ~GameModel();
    GameModel(const GameModel &) = delete;
    GameModel &operator=(const GameModel &) = delete;

    Simulation *GetSimulation() { return simulation.get(); }
    Renderer *GetRenderer() { return renderer.get(); }
    Brush *GetBrush() { return brush.get(); }
    // The element painted by the slot; 0 erases.
    int GetSlotElement(int slot) const { return slotElements[slot]; }

private:
    std::unique_ptr<Simulation> simulation;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<Brush> brush;
    int slotElements[SlotCount];
};
