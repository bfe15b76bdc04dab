// The state of one stick figure (STKM, STKM2 or a fighter).
#pragma once

struct StickmanState
{
    unsigned char command;
    unsigned char previousCommand;
    int element;
    float legs[16];  // four leg points: current x, y, then previous x, y
    float accelerations[8];
    char spawned;
    int frames;
    char jetsEnabled;
    int spawnIndex;  // SPAWN or SPAWN2 particle where the figure respawns, -1 none
};
