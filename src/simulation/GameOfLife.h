// The Game-of-Life types and their rules.
#pragma once

#include <string>

struct GolType
{
    std::string name;
    int colour;
    int id;
    std::string description;
};

constexpr int NGOL = 24;

GolType *BuildGolTypeTable(int *count);
int (*BuildGolRuleTable(int *count))[10];
int *BuildGolIdTable(int *count);
