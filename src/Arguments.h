// The command line as the program reads it, and the number reading it uses.
#pragma once

#include <map>
#include <string>

using Arguments = std::map<std::string, std::string>;

// The argument table: "scale", "proxy", "open", "ddir" and "sbxsave" start empty and
// "kiosk" starts "false". Forms are tried in a fixed order; a later value wins;
// "sbxsave" and its link end the reading; anything else is skipped.
Arguments ParseArguments(int argc, char **argv);

// A value counts as given when it is not empty; "kiosk" only when it is "true".
bool ArgumentGiven(const Arguments &arguments, const std::string &key);

// The decimal integer at the start of the text, as a formatted stream read takes it
// (leading white space skipped, the rest ignored); 0 when none can be read.
int StringToInt(const std::string &text);
