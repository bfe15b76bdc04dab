// The stamps browser's window: full screen; Escape leaves it, and every frame lets the
// controller close it once a stamp has been chosen.
#pragma once

#include "ui/Window.h"

class LocalBrowserController;

class LocalBrowserView : public ui::Window
{
public:
    explicit LocalBrowserView(LocalBrowserController *controller);

    LocalBrowserController *GetController() const { return controller; }

    void OnTick(float dt) override;
    void OnKeyPress(int key, std::uint16_t character, bool shift, bool ctrl, bool alt) override;

private:
    LocalBrowserController *controller;
};
