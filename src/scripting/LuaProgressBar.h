// The Lua class ProgressBar: a ui::ProgressBar the script sets the progress and status of.
#pragma once

#include "scripting/LuaClassBinding.h"
#include "scripting/LuaComponent.h"

namespace ui
{
class ProgressBar;
}

class LuaProgressBar : public LuaComponent
{
public:
    ui::ProgressBar *progressBar;

    static const char className[];
    static const LuaClassBinding<LuaProgressBar>::Method methods[];
    // x, y, width, height, progress, status
    static constexpr const char *constructorArguments = "nnnnns";

    // ProgressBar(x 0, y 0, width 10, height 10, progress 0, status "").
    explicit LuaProgressBar(lua_State *L);

    int progress(lua_State *L);
    int status(lua_State *L);
};
