// One whole-simulation state of the undo history, held in memory only.
#pragma once

#include <json/json.h>

#include <vector>

#include "simulation/Particle.h"
#include "simulation/Sign.h"
#include "simulation/StickmanState.h"

class Snapshot
{
public:
    std::vector<float> airPressure;
    std::vector<float> airVelocityX;
    std::vector<float> airVelocityY;
    std::vector<float> ambientHeat;
    std::vector<Particle> particles; // slots 0 to the highest live index
    std::vector<float> gravityX;
    std::vector<float> gravityY;
    std::vector<float> gravityMagnitude;
    std::vector<float> gravityMass;
    std::vector<unsigned char> wallMap;
    std::vector<unsigned char> electricityMap;
    std::vector<float> fanVelocityX;
    std::vector<float> fanVelocityY;
    std::vector<Particle> portalParticles;
    std::vector<int> wirelessData;
    std::vector<StickmanState> stickmen; // the 100 fighters, then player2, then player
    std::vector<Sign> signs;
    // The author history; the game screen stores and reads it, the simulation leaves it null.
    Json::Value authors;

    Snapshot() = default;
    virtual ~Snapshot() = default;
};
