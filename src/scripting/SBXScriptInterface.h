// The console's prefix command language: a line of blank-separated words, each evaluating
// to a ScriptValue; a command word takes the values of the words after it as arguments,
// so commands nest ("set type create dust 10,10 watr").
#pragma once

#include <deque>
#include <string>

#include "scripting/CommandInterface.h"
#include "scripting/ScriptValue.h"

class SBXScriptInterface : public CommandInterface
{
public:
    SBXScriptInterface(GameController *controller, GameModel *model);

    // 0 when the line gave a value (lastError holds the first one's text), else -1.
    int ExecuteCommand(std::string command) override;
    // Each word behind a colour escape for its class, each followed by a blank.
    std::string FormatCommand(std::string command) override;
    ~SBXScriptInterface() override;

    static ScriptValueKind ClassifyCommandWord(std::string word);
    // Hexadecimal after "#" or "0x", else decimal; the low 32 bits are kept.
    static int ParseIntegerWord(std::string word);

private:
    using WordQueue = std::deque<std::string>;

    ScriptValue EvaluateNextWord(WordQueue *words);
    ScriptValue CommandSet(WordQueue *words);
    ScriptValue CommandCreate(WordQueue *words);
    ScriptValue CommandDelete(WordQueue *words);
    ScriptValue CommandLoad(WordQueue *words);
    ScriptValue CommandReset(WordQueue *words);
    ScriptValue CommandBubble(WordQueue *words);
    ScriptValue CommandQuit(WordQueue *words);
};
