// The display and network choices of start-up, made from the arguments and the
// preferences (steps 3 to 6, 8 and 10 of start-up), apart from the rest of main so
// that they can be checked without a window.
#pragma once

#include <string>

#include "Arguments.h"

struct StartUpChoices
{
    int scale = 1;
    bool fullscreen = false;
    std::string proxy;
};

// Reads "Scale", "Fullscreen" and "Proxy" and stores what the arguments change: "kiosk"
// stores full screen, "scale:" stores its number as parsed (even when it is no valid
// scale), a proxy is stored, "proxy:false" stores the empty proxy and uses none. The
// scale returned may still be outside 1 and 2 (see ValidScale). Preferences is the
// Client or anything with its preference operations.
template <typename Preferences> StartUpChoices ChooseStartUp(const Arguments &arguments, Preferences &preferences)
{
    StartUpChoices choices;
    choices.scale = preferences.GetPrefInteger("Scale", 1);
    choices.fullscreen = preferences.GetPrefBool("Fullscreen", false);
    if (ArgumentGiven(arguments, "kiosk"))
    {
        preferences.SetPref("Fullscreen", true);
        choices.fullscreen = true;
    }
    if (ArgumentGiven(arguments, "scale"))
    {
        choices.scale = StringToInt(arguments.at("scale"));
        preferences.SetPref("Scale", choices.scale);
    }
    if (ArgumentGiven(arguments, "proxy"))
    {
        const std::string &proxy = arguments.at("proxy");
        if (proxy == "false")
            preferences.SetPref("Proxy", std::string());
        else
        {
            choices.proxy = proxy;
            preferences.SetPref("Proxy", proxy);
        }
    }
    else
        choices.proxy = preferences.GetPrefString("Proxy", "");
    return choices;
}

// A scale other than 1 or 2 opens the window at 1.
inline int ValidScale(int scale)
{
    return scale == 1 || scale == 2 ? scale : 1;
}

// A first run on a desktop with room for the doubled window and 50 pixels more each
// way opens at scale 2.
inline bool IsLargeDesktop(int width, int height)
{
    return width > 3284 && height > 1930;
}
