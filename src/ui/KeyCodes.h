// The key codes and modifier bits the toolkit's key handlers receive: SDL 1.2's key
// symbols and modifier bits, as numbers, so that no handler needs SDL's headers. The
// printable keys are their characters ('a', '1', ' ') and are not listed.
#pragma once

constexpr int KeyBackspace = 8;
constexpr int KeyTab = 9;
constexpr int KeyReturn = 13;
constexpr int KeyEscape = 27;
constexpr int KeyBackquote = 96;
constexpr int KeyDelete = 127;

constexpr int KeyKeypad0 = 256;
constexpr int KeyKeypad1 = 257;
constexpr int KeyKeypad2 = 258;
constexpr int KeyKeypad4 = 260;
constexpr int KeyKeypad5 = 261;
constexpr int KeyKeypad6 = 262;
constexpr int KeyKeypad7 = 263;
constexpr int KeyKeypad8 = 264;
constexpr int KeyKeypadPeriod = 266;
constexpr int KeyKeypadEnter = 271;

constexpr int KeyUp = 273;
constexpr int KeyDown = 274;
constexpr int KeyRight = 275;
constexpr int KeyLeft = 276;
constexpr int KeyInsert = 277;
constexpr int KeyHome = 278;
constexpr int KeyEnd = 279;

constexpr int KeyF1 = 282;
constexpr int KeyF2 = 283;
constexpr int KeyF3 = 284;
constexpr int KeyF5 = 286;

constexpr int KeyRightShift = 303;
constexpr int KeyLeftShift = 304;
constexpr int KeyRightCtrl = 305;
constexpr int KeyLeftCtrl = 306;
constexpr int KeyRightAlt = 307;
constexpr int KeyLeftAlt = 308;

// Modifier bits, as the front end's modifier state holds them.
constexpr int ModLeftShift = 0x1;
constexpr int ModRightShift = 0x2;
constexpr int ModShift = ModLeftShift | ModRightShift;
constexpr int ModLeftCtrl = 0x40;
constexpr int ModRightCtrl = 0x80;
constexpr int ModCtrl = ModLeftCtrl | ModRightCtrl;
constexpr int ModLeftAlt = 0x100;
constexpr int ModRightAlt = 0x200;
constexpr int ModAlt = ModLeftAlt | ModRightAlt;
