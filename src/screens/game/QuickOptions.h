// The six switches of the game window's quick-option column, in the order the game
// model creates them: sand effect, gravity field display, decorations, Newtonian
// gravity, ambient heat and the console.
#pragma once

#include "screens/game/QuickOption.h"

class GameController;

class SandEffectOption : public QuickOption
{
public:
    explicit SandEffectOption(GameModel *m);
    bool GetToggle() override;
    void Perform() override;
};

class DrawGravOption : public QuickOption
{
public:
    explicit DrawGravOption(GameModel *m);
    bool GetToggle() override;
    void Perform() override;
};

class DecorationsOption : public QuickOption
{
public:
    explicit DecorationsOption(GameModel *m);
    bool GetToggle() override;
    void Perform() override;
};

class NGravityOption : public QuickOption
{
public:
    explicit NGravityOption(GameModel *m);
    bool GetToggle() override;
    void Perform() override;
};

class AHeatOption : public QuickOption
{
public:
    explicit AHeatOption(GameModel *m);
    bool GetToggle() override;
    void Perform() override;
};

// Opens the console; never shown as pressed.
class ConsoleShowOption : public QuickOption
{
public:
    ConsoleShowOption(GameModel *m, GameController *c);
    bool GetToggle() override { return false; }
    void Perform() override;

private:
    GameController *c;
};
