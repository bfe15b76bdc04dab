// The base of the game's interpreters: the game screen reports tool changes, input and
// ticks through it, the console hands it lines, and it carries the services every
// interpreter shares (the on-screen log, the last line's result, the particle field lookup).
#pragma once

#include <string>

class GameController;
class GameModel;
class Tool;

enum LogType
{
    LogError = 0,
    LogNotice = 1,
    LogPrint = 2,
};

class CommandInterface
{
public:
    CommandInterface(GameController *controller, GameModel *model);
    CommandInterface(const CommandInterface &) = delete;
    CommandInterface &operator=(const CommandInterface &) = delete;

    // Event answers: true lets the game screen go on as usual, false consumes the event.
    virtual bool OnActiveToolChanged(int selection, Tool *tool);
    virtual bool OnMouseMove(int x, int y, int dx, int dy);
    virtual bool OnMouseDown(int x, int y, unsigned button);
    virtual bool OnMouseUp(int x, int y, unsigned button, char kind);
    virtual bool OnMouseWheel(int x, int y, int d);
    virtual bool OnKeyPress(int key, unsigned short character, bool shift, bool ctrl, bool alt);
    virtual bool OnKeyRelease(int key, unsigned short character, bool shift, bool ctrl, bool alt);
    virtual bool OnMouseHeldTick();
    virtual void OnTick();
    // Runs a console line: 0 with its result in lastError, or -1.
    virtual int ExecuteCommand(std::string command);
    // The line as the console shows it while typed.
    virtual std::string FormatCommand(std::string command);
    virtual ~CommandInterface();

    // To the game's on-screen log; errors and prints are echoed to standard output.
    void Log(LogType type, std::string message);
    // The byte position of a named Particle field and its kind (0 integer, 3 float,
    // 4 element type); -1 for an unknown name, leaving kind as it was.
    int GetParticlePropertyOffset(std::string name, int &kind);
    std::string GetLastError();

protected:
    std::string lastError;
    GameModel *model;
    GameController *controller;
};
