// The X11 side of the clipboard, used by start-up and the event translation.
#pragma once

#include <SDL_syswm.h>

extern Atom clipboardAtom;
extern Atom targetsAtom;
extern Atom utf8StringAtom;

// Interns "CLIPBOARD", "TARGETS" and "UTF8_STRING" on the window's display (creating
// them when no client has yet) and joins the clipboard to X from then on.
void InternClipboardAtoms();
// Answers a selection request or clear that reached the window; ignores other events.
void HandleClipboardEvent(const XEvent &event);
// How long a paste waits for the owner's answer.
constexpr unsigned PasteWaitMs = 2000;
