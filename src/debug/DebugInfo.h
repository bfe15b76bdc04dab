// The base of the game screen's debug overlays. Each overlay owns one bit of the game
// controller's debugFlags mask; while its bit is set the controller draws it once a frame
// and hands it the game's key presses.
#pragma once

#include <cstdint>

#include "common/Point.h"

class DebugInfo
{
public:
    explicit DebugInfo(std::uint32_t id) : ID(id) {}
    virtual ~DebugInfo() = default;
    DebugInfo(const DebugInfo &) = delete;
    DebugInfo &operator=(const DebugInfo &) = delete;

    virtual void Draw() {}
    // mousePosition in window pixels; false when the overlay handled the key.
    virtual bool KeyPress(int key, std::uint16_t character, bool shift, bool ctrl, bool alt, ui::Point mousePosition)
    {
        return true;
    }

    std::uint32_t ID;
};
