// The one-time question after a first run on a large desktop chose scale 2.
#pragma once

#include <string>

// The question's text for a desktop of that size.
std::string LargeScreenMessage(int desktopWidth, int desktopHeight);

// Asks whether to keep the doubled window (a nested main loop) and sets the engine's
// scale back to 1 when the answer is no.
void ConfirmLargeScreen();
