/*
 * Gives interpreters a neutral starting point: events pass through, typed text is shown unchanged
 * and console lines are refused. Derived classes override the virtual handlers, while logging and
 * field lookup are shared as they stand. ExecuteCommand leaves its outcome in lastError, where
 * GetLastError picks it up.
 */
#include "scripting/CommandInterface.h"

#include <cstddef>

#include "screens/game/GameModel.h"
#include "simulation/Particle.h"

CommandInterface::CommandInterface(GameController *controller, GameModel *model)
    : model(model), controller(controller)
{
}

CommandInterface::~CommandInterface() = default;

bool CommandInterface::OnActiveToolChanged(int, Tool *) { return true; }
bool CommandInterface::OnMouseMove(int, int, int, int) { return true; }
bool CommandInterface::OnMouseDown(int, int, unsigned) { return true; }
bool CommandInterface::OnMouseUp(int, int, unsigned, char) { return true; }
bool CommandInterface::OnMouseWheel(int, int, int) { return true; }
bool CommandInterface::OnKeyPress(int, unsigned short, bool, bool, bool) { return true; }
bool CommandInterface::OnKeyRelease(int, unsigned short, bool, bool, bool) { return true; }
bool CommandInterface::OnMouseHeldTick() { return true; }
void CommandInterface::OnTick() {}

int CommandInterface::ExecuteCommand(std::string)
{
    lastError = "No interpreter";
    return -1;
}

std::string CommandInterface::FormatCommand(std::string command) { return command; }

void CommandInterface::Log(LogType type, std::string message)
{
    // The flag is true for errors and prints and false for notices.
    model->Log(message, type == LogError || type == LogPrint);
}

namespace
{
struct FieldName
{
    const char *name;
    std::size_t offset;
    int kind;
};

// Offsets follow the layout of Particle by themselves, but each kind is written by hand and has to
// match the field's type, or callers would misread its bytes. Both spellings of dcolour lead to
// the same field.
const FieldName fieldNames[] = {
    {"type", offsetof(Particle, type), 4},     {"life", offsetof(Particle, life), 0},
    {"ctype", offsetof(Particle, ctype), 0},   {"x", offsetof(Particle, x), 3},
    {"y", offsetof(Particle, y), 3},           {"vx", offsetof(Particle, vx), 3},
    {"vy", offsetof(Particle, vy), 3},         {"temp", offsetof(Particle, temp), 3},
    {"pavg0", offsetof(Particle, pavg0), 3},   {"pavg1", offsetof(Particle, pavg1), 3},
    {"tmp", offsetof(Particle, tmp), 0},       {"tmp2", offsetof(Particle, tmp2), 0},
    {"dcolor", offsetof(Particle, dcolour), 0}, {"dcolour", offsetof(Particle, dcolour), 0},
};
} // namespace

// Compares whole names with case, so "temp" is found with kind 3 while "Temp" gives -1.
int CommandInterface::GetParticlePropertyOffset(std::string name, int &kind)
{
    for (const FieldName &field : fieldNames)
        if (name == field.name)
        {
            kind = field.kind;
            return static_cast<int>(field.offset);
        }
    return -1;
}

std::string CommandInterface::GetLastError() { return lastError; }
