// The legacy script table `sbx`: its registration, its data fields, the metatable that
// serves the selected tools and the brush as fields, and every function of the table.
//
// Index of the implementation:
//   LegacyScriptTable.cpp      the registration array, the data fields and the metatable
//   LegacyParticleFunctions.cpp particles, the air and gravity grids, the wall maps
//   LegacySettingFunctions.cpp the game's settings
//   LegacyDrawingFunctions.cpp drawing on the frame and measuring text
//   LegacyDialogueFunctions.cpp dialogues, output, screenshots and script downloads
//   LegacyEventFunctions.cpp   log, the handler lists and the shortcuts flag
//   LegacyProxies.cpp          sbx.parts, sbx.el and sbx.eltransition
#pragma once

#include "scripting/LuaHeaders.h"

class LuaScriptInterface;

// Registers the table's functions under the global "sbx", with the clipboard functions
// of the global platform table (registered before) as get_clipboard and set_clipboard;
// makes sbx.log the global print; stores mousex, mousey and version, and keeps a
// registry reference to the table (legacyTableReference).
void RegisterLegacyTable(lua_State *L);
// Stores sbx.parts, sbx.el and sbx.eltransition in the table kept at set-up; the keys
// of the element proxies are the element names as they stand now.
void RegisterLegacyProxies(lua_State *L);
// Gives the table kept at set-up the metatable of ReadLegacyField and WriteLegacyField,
// both closures over the interface.
void SetLegacyFieldMetatable(lua_State *L, LuaScriptInterface *ci);

// __index and __newindex of sbx: "selectedl", "selectedr", "selecteda",
// "selectedreplace", "brushx", "brushy" and "brushID" are served, never stored; any
// other key is read or stored raw.
int ReadLegacyField(lua_State *L);
int WriteLegacyField(lua_State *L);

// sbx.log, also the global print: the display texts of the arguments joined by ", ",
// to the console line's result while one runs, else to the log.
int LegacyLog(lua_State *L);
// sbx.set_shortcuts: sets the legacy shortcuts flag from a checked integer, or
// without an argument returns it as 1 or 0.
int LegacySetShortcuts(lua_State *L);
// The register and unregister functions of the three handler lists; an argument that
// is not a function is ignored.
int LegacyRegisterStep(lua_State *L);
int LegacyUnregisterStep(lua_State *L);
int LegacyRegisterMouseClick(lua_State *L);
int LegacyUnregisterMouseClick(lua_State *L);
int LegacyRegisterKeyPress(lua_State *L);
int LegacyUnregisterKeyPress(lua_State *L);

// Particles, grids and maps.
int LegacyCreate(lua_State *L);
int LegacyDelete(lua_State *L);
int LegacySetProperty(lua_State *L);
int LegacyGetProperty(lua_State *L);
int LegacyGetNumOfParts(lua_State *L);
int LegacyStartGetPartIndex(lua_State *L);
int LegacyNextGetPartIndex(lua_State *L);
int LegacyGetPartIndex(lua_State *L);
int LegacyResetSpark(lua_State *L);
int LegacySetPressure(lua_State *L);
int LegacySetGravity(lua_State *L);
int LegacyResetGravityField(lua_State *L);
int LegacyResetVelocity(lua_State *L);
int LegacySetWallMap(lua_State *L);
int LegacyGetWallMap(lua_State *L);
int LegacySetElecMap(lua_State *L);
int LegacyGetElecMap(lua_State *L);

// Settings: with an argument they store it, without one they return the value.
int LegacySetPause(lua_State *L);
int LegacyTogglePause(lua_State *L);
int LegacySetConsole(lua_State *L);
int LegacyHud(lua_State *L);
int LegacyNewtonianGravity(lua_State *L);
int LegacyAmbientHeat(lua_State *L);
int LegacyActiveMenu(lua_State *L);
int LegacyMenuEnabled(lua_State *L);
int LegacyNumMenus(lua_State *L);
int LegacyDecorationsEnable(lua_State *L);
int LegacyDisplayMode(lua_State *L);
int LegacyHeat(lua_State *L);
int LegacySetFire(lua_State *L);
int LegacySetDebug(lua_State *L);
int LegacySetFpsCap(lua_State *L);
int LegacySetWindowSize(lua_State *L);
int LegacyWaterTest(lua_State *L);

// Drawing on the window's frame, in window coordinates.
int LegacyDrawText(lua_State *L);
int LegacyDrawPixel(lua_State *L);
int LegacyDrawRect(lua_State *L);
int LegacyFillRect(lua_State *L);
int LegacyDrawLine(lua_State *L);
int LegacyTextWidth(lua_State *L);

// Dialogues, output, screenshots and script downloads.
int LegacyTest(lua_State *L);
int LegacyThrowError(lua_State *L);
int LegacyInput(lua_State *L);
int LegacyMessageBox(lua_State *L);
int LegacyConfirm(lua_State *L);
int LegacyGetName(lua_State *L);
int LegacyScreenshot(lua_State *L);
int LegacyGetScript(lua_State *L);
// The next screenshot is numbered 0 again, as at the start of a run.
void ResetLegacyScreenshotCounter();
