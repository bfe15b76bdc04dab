// Plain text to and from the X11 CLIPBOARD selection of the program's window.
//
// Until the window's X11 connection is set up (and in tests without a display) the
// clipboard stays inside the program: a copy only keeps the text and a paste returns
// the kept text, as if this program owned the selection.
#pragma once

#include <string>

// Keeps the text and claims the selection.
void PushClipboard(const std::string &text);
// The selection owner's text; empty when there is no owner, the owner refuses or does
// not answer within two seconds, or a paste is already waiting; "?" (after a line on
// the standard output stream) when the answer cannot be read.
std::string PullClipboard();
