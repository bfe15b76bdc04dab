// The program's SDL window opened in the test process itself, once per process, with the
// window-manager information and clipboard atoms the X11 clipboard needs.
#pragma once

#include <gtest/gtest.h>

#include "ClipboardX11.h"
#include "SdlFrontEnd.h"

// Call from SetUp after SKIP_WITHOUT_DISPLAY; a failure fails the test.
inline void OpenSdlWindowOnce()
{
    if (screenSurface)
        return;
    ASSERT_EQ(OpenSdl(), 0);
    screenSurface = SetVideoMode(1, false);
    ASSERT_NE(screenSurface, nullptr);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    SDL_VERSION(&windowManagerInfo.version);
    ASSERT_GT(SDL_GetWMInfo(&windowManagerInfo), 0);
    InternClipboardAtoms();
}
