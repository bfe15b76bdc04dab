/*
 * Turns one constant list of life rules into separate heap tables for types, rules and old element
 * numbers. Each builder allocates a fresh array, fills it and stores its row count through the
 * pointer. The type and id tables are indexed by life id, while the rule table is shifted down by
 * one row. Position alone links the tables, so reordering lifeRules without legacyIds would pair
 * types with the wrong saved numbers.
 */
#include "simulation/GameOfLife.h"

#include <cstring>

namespace
{
// One life type in the birth/stay notation of its description: the neighbour
// counts at which an empty pixel is born and a live cell stays, and the number
// of states (2 for plain alive/dead rules; more adds dying states).
struct LifeRule
{
    const char *name;
    int colour;
    const char *description;
    const char *born;
    const char *stays;
    int states;
};

constexpr LifeRule lifeRules[NGOL] = {
    {"GOL", 0x0CAC00, "Game Of Life: Begin 3/Stay 23", "3", "23", 2},
    {"HLIF", 0xFF0000, "High Life: B36/S23", "36", "23", 2},
    {"ASIM", 0x0000FF, "Assimilation: B345/S4567", "345", "4567", 2},
    {"2x2", 0xFFFF00, "2x2: B36/S125", "36", "125", 2},
    {"DANI", 0x00FFFF, "Day and Night: B3678/S34678", "3678", "34678", 2},
    {"AMOE", 0xFF00FF, "Amoeba: B357/S1358", "357", "1358", 2},
    {"MOVE", 0xFFFFFF, "'Move' particles. Does not move things.. it is a life type: B368/S245", "368", "245",
     2},
    {"PGOL", 0xE05010, "Pseudo Life: B357/S238", "357", "238", 2},
    {"DMOE", 0x500000, "Diamoeba: B35678/S5678", "35678", "5678", 2},
    {"34", 0x500050, "34: B34/S34", "34", "34", 2},
    {"LLIF", 0x505050, "Long Life: B345/S5", "345", "5", 2},
    {"STAN", 0x5000FF, "Stains: B3678/S235678", "3678", "235678", 2},
    {"SEED", 0xFBEC7D, "Seeds: B2/S", "2", "", 2},
    {"MAZE", 0xA8E4A0, "Maze: B3/S12345", "3", "12345", 2},
    {"COAG", 0x9ACD32, "Coagulations: B378/S235678", "378", "235678", 2},
    {"WALL", 0x0047AB, "Walled cities: B45678/S2345", "45678", "2345", 2},
    {"GNAR", 0xE5B73B, "Gnarl: B1/S1", "1", "1", 2},
    {"REPL", 0x259588, "Replicator: B1357/S1357", "1357", "1357", 2},
    {"MYST", 0x0C3C00, "Mystery: B3458/S05678", "3458", "05678", 2},
    {"LOTE", 0xFF0000, "Living on the Edge: B37/S3458/4", "37", "3458", 4},
    {"FRG2", 0x00FF00, "Like Frogs rule: B3/S124/3", "3", "124", 3},
    {"STAR", 0x0000FF, "Like Star Wars rule: B278/S3456/6", "278", "3456", 6},
    {"FROG", 0x00AA00, "Frogs: B34/S12/3", "34", "12", 3},
    {"BRAN", 0xCCCC00, "Brian 6: B246/S6/3", "246", "6", 3},
};

// Element numbers under which old saves stored each life type.
constexpr int legacyIds[NGOL] = {78,  79,  80,  81,  82,  83,  84,  85,  86,  87,  88,  89,
                                 134, 135, 136, 137, 138, 139, 140, 142, 143, 144, 145, 146};

// Searches for n as a single character, so n must stay within 0 to 9.
bool Lists(const char *counts, int n)
{
    return std::strchr(counts, '0' + n) != nullptr;
}
} // namespace

GolType *BuildGolTypeTable(int *count)
{
    *count = NGOL;
    // GolType holds std::string members, so this array has to be released with delete[] for their
    // destructors to run.
    GolType *types = new GolType[NGOL];
    for (int id = 0; id < NGOL; id++)
        types[id] = {lifeRules[id].name, lifeRules[id].colour, id, lifeRules[id].description};
    return types;
}

int (*BuildGolRuleTable(int *count))[10]
{
    *count = NGOL + 1;
    // The trailing parentheses zero the whole array, which leaves row 0 with neither births nor
    // stays for any count.
    int(*rules)[10] = new int[NGOL + 1][10]();
    rules[0][9] = 2; // row 0 belongs to no life type
    for (int id = 0; id < NGOL; id++)
    {
        const LifeRule &rule = lifeRules[id];
        // For GOL, born at 3 and staying at 2 or 3, row 1 gets 1 in column 2, 2 | 1 = 3 in column
        // 3 and 0 in the other count columns.
        for (int n = 0; n <= 8; n++)
            rules[id + 1][n] = (Lists(rule.born, n) ? GOL_BORN : 0) | (Lists(rule.stays, n) ? GOL_STAYS : 0);
        rules[id + 1][9] = rule.states;
    }
    return rules;
}

int *BuildGolIdTable(int *count)
{
    *count = NGOL;
    int *ids = new int[NGOL];
    // The size comes from the source array; both arrays hold NGOL ints, so the copy fits exactly.
    std::memcpy(ids, legacyIds, sizeof(legacyIds));
    return ids;
}
