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

// Codes of a rule-table column: what n live neighbours do.
constexpr int GOL_STAYS = 1;  // a live cell stays
constexpr int GOL_BORN = 2;   // an empty pixel is born
constexpr int GOL_STATES = 9; // column holding the rule's number of states

// Each returns a newly allocated table (24, 25 and 24 rows) and its row count;
// the caller frees it. Rule row id + 1 belongs to life type id; row 0 to none.
GolType *BuildGolTypeTable(int *count);
int (*BuildGolRuleTable(int *count))[10];
int *BuildGolIdTable(int *count);
