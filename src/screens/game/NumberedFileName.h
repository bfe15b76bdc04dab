// Names of the pictures the game window writes into the working directory: a prefix,
// the number with at least six digits, an extension ("screenshot_000000.png").
#pragma once

#include <string>

// The name for the number, after moving the number on past every name whose file
// exists already, so that a later run never overwrites an earlier run's pictures.
std::string NextFreeNumberedName(const std::string &prefix, int &number, const std::string &extension);
