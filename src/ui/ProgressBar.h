// A percentage bar with a status text over it; a progress of −1 (unknown) shows a
// 40-pixel block moving along the bar instead of a fill.
#pragma once

#include <string>

#include "ui/Component.h"

namespace ui
{
class ProgressBar : public Component
{
public:
    int progress;              // percent, or −1 for unknown
    float blockPosition = 0;   // 0 to 100: where the moving block is
    std::string statusText;

    ProgressBar(Point position, Point size, int progress, std::string status);
    ~ProgressBar() override;

    // Moves the block on by dt, back to the start past 100.
    void Tick(float dt) override;
    void Draw(const Point &screenPos) override;

    // Stores at most 100; negative values are kept.
    void SetProgress(int value);
    int GetProgress() const { return progress; }
    void SetStatus(const std::string &status) { statusText = status; }
    std::string GetStatus() const { return statusText; }
};
} // namespace ui
