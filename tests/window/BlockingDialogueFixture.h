// The blocking dialogues' nested main loop in this process's SDL window: the user's
// answer is queued as SDL events (keys, pointer moves and clicks, the desktop's close
// request) before the blocking call, and the loop takes them as it would from X.
// Google Test comes before Xlib, whose None macro would clash with it.
#pragma once

#include "DisplayTools.h"

#include <string>

#include "ClipboardX11.h"
#include "SdlFrontEnd.h"
#include "SdlTestWindow.h"
#include "graphics/Canvas.h"
#include "simulation/SimulationConfig.h"
#include "ui/Engine.h"
#include "ui/Window.h"

class BlockingDialogues : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_DISPLAY();
        OpenSdlWindowOnce();
        if (HasFatalFailure())
            return;
        if (!engine.Canvas)
            engine.Canvas = new Canvas();
        engine.Start(WINDOWW, WINDOWH);
        engine.FastQuit = true;
        engine.ClearBreak();
        // Whatever the window system queued so far is not part of the answer.
        SDL_Event stale;
        while (SDL_PollEvent(&stale))
        {
        }
        engine.ShowWindow(&base);
    }
    void TearDown() override
    {
        while (engine.CurrentWindow)
            engine.CloseWindow();
        engine.FastQuit = true;
    }

    static void PushKey(SDLKey key, Uint16 character)
    {
        for (Uint8 type : {Uint8(SDL_KEYDOWN), Uint8(SDL_KEYUP)})
        {
            SDL_Event event = {};
            event.type = type;
            event.key.type = type;
            event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.key.keysym.sym = key;
            event.key.keysym.unicode = character;
            ASSERT_EQ(SDL_PushEvent(&event), 0);
        }
    }
    static void PushText(const std::string &text)
    {
        for (char c : text)
            PushKey(SDLKey(c), Uint16(c));
    }
    // A move to the frame point, then a left press and release there.
    static void PushClick(int x, int y)
    {
        SDL_Event move = {};
        move.type = SDL_MOUSEMOTION;
        move.motion.type = SDL_MOUSEMOTION;
        move.motion.x = Uint16(x);
        move.motion.y = Uint16(y);
        ASSERT_EQ(SDL_PushEvent(&move), 0);
        for (Uint8 type : {Uint8(SDL_MOUSEBUTTONDOWN), Uint8(SDL_MOUSEBUTTONUP)})
        {
            SDL_Event event = {};
            event.type = type;
            event.button.type = type;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.x = Uint16(x);
            event.button.y = Uint16(y);
            ASSERT_EQ(SDL_PushEvent(&event), 0);
        }
    }
    static void PushDesktopClose()
    {
        SDL_Event event = {};
        event.type = SDL_QUIT;
        ASSERT_EQ(SDL_PushEvent(&event), 0);
    }

    // Where the buttons of a one-line prompt lie: a ConfirmPrompt through Blocking is
    // 250 by 81, centred, with "Cancel" 175 and the confirm button 76 wide on its last row.
    static constexpr int PromptX = (1617 - 250) / 2;
    static constexpr int PromptRow = (940 - 81) / 2 + 81 - 8;

    ui::Engine &engine = ui::Engine::Instance();
    ui::Window base{ui::Point(0, 0), ui::Point(WINDOWW, WINDOWH)};
};
