// Tests of the Lua table `simulation` on a real game controller: console lines whose
// results or error texts are checked.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "scripting/LuaControllerFixture.h"
#include "simulation/Simulation.h"

class LuaSimulationTest : public LuaControllerTest
{
protected:
    Simulation &Sim() { return *Model().GetSimulation(); }
    // The status and the result text of one console line.
    std::pair<int, std::string> Run(const std::string &line)
    {
        const int status = lua->ExecuteCommand(line);
        return {status, lua->GetLastError()};
    }
    // The result text of a line that must succeed.
    std::string Eval(const std::string &line)
    {
        auto [status, text] = Run(line);
        EXPECT_EQ(status, 0) << line << ": " << text;
        return text;
    }
    // The error text of a line that must fail, without its position prefix.
    std::string Error(const std::string &line)
    {
        const std::string text = Eval("local ok, e = pcall(function() " + line + " end) return ok, e");
        const std::string failed = "false, ";
        if (text.compare(0, failed.size(), failed) != 0)
            return "no error: " + text;
        const std::string message = text.substr(failed.size());
        const std::size_t position = message.find(": ");
        return position == std::string::npos ? message : message.substr(position + 2);
    }

    // Tables of console lines with the result text each must give, or the error text
    // each must raise.
    struct LineAndText
    {
        const char *line;
        const char *text;
    };
    void ExpectResults(std::initializer_list<LineAndText> cases)
    {
        for (const LineAndText &c : cases)
            EXPECT_EQ(Eval(c.line), c.text) << c.line;
    }
    void ExpectErrors(std::initializer_list<LineAndText> cases)
    {
        for (const LineAndText &c : cases)
            EXPECT_EQ(Error(c.line), c.text) << c.line;
    }
};
