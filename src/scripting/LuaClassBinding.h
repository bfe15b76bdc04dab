// Binds a C++ wrapper class T to a Lua class: a global method table with `new` (also
// called by calling the table itself), instances that are full userdata holding a T*,
// and a registry metatable named after the class giving them the methods, `__tostring`
// and `__gc`. Every method is a closure over its record; its thunk checks the instance,
// takes it off the stack and calls the member operation.
//
// T provides:
//   static const char className[];                          the Lua class name
//   static const LuaClassBinding<T>::Method methods[];      ended by {nullptr, nullptr}
//   static constexpr const char *constructorArguments;      'n' number, 's' string per position
//   explicit T(lua_State *L);                               reads its arguments from 1 on
//   int self;                                               the instance's registry reference
#pragma once

#include <cstdio>

#include "scripting/LuaHeaders.h"
#include "scripting/LuaScriptHelpers.h"

template <typename T> class LuaClassBinding
{
public:
    struct Method
    {
        const char *name;
        int (T::*member)(lua_State *L);
    };

    // Makes the class's tables; the method table becomes the global of the class's name.
    static void Register(lua_State *L)
    {
        lua_newtable(L);
        const int methods = lua_gettop(L);
        luaL_newmetatable(L, T::className);
        const int metatable = lua_gettop(L);
        lua_pushvalue(L, methods);
        lua_setglobal(L, T::className);

        lua_pushvalue(L, methods);
        lua_setfield(L, metatable, "__metatable");
        lua_pushvalue(L, methods);
        lua_setfield(L, metatable, "__index");
        lua_pushcfunction(L, ToString);
        lua_setfield(L, metatable, "__tostring");
        lua_pushcfunction(L, Collect);
        lua_setfield(L, metatable, "__gc");

        lua_newtable(L);
        lua_pushcfunction(L, New);
        lua_setfield(L, methods, "new");
        lua_pushcfunction(L, New);
        lua_setfield(L, -2, "__call");
        lua_setmetatable(L, methods);

        for (const Method *method = T::methods; method->name; method++)
        {
            lua_pushlightuserdata(L, const_cast<Method *>(method));
            lua_pushcclosure(L, Thunk, 1);
            lua_setfield(L, methods, method->name);
        }
        lua_pop(L, 2);
    }

    // The wrapper of the value at the index when it is an instance of the class, else null.
    static T *Test(lua_State *L, int index)
    {
        if (!lua_getmetatable(L, index))
            return nullptr;
        luaL_getmetatable(L, T::className);
        const bool same = lua_rawequal(L, -1, -2);
        lua_pop(L, 2);
        return same ? *static_cast<T **>(lua_touserdata(L, index)) : nullptr;
    }

    // The same, raising Lua's type error naming the class for anything else.
    static T *Check(lua_State *L, int index)
    {
        return *static_cast<T **>(luaL_checkudata(L, index, T::className));
    }

private:
    // new, or the class table called: the first argument (the class table in both usual
    // forms) is dropped and the wrapper reads the rest.
    static int New(lua_State *L)
    {
        if (lua_gettop(L) == 0)
            return 0;
        lua_remove(L, 1);
        // Every argument is checked before anything is built, so that a bad one raises
        // before the wrapper exists and nothing is left half made.
        for (int i = 0; T::constructorArguments[i]; i++)
        {
            if (lua_isnoneornil(L, i + 1))
                continue;
            if (T::constructorArguments[i] == 'n')
                luaL_checknumber(L, i + 1);
            else
                luaL_checkstring(L, i + 1);
        }
        T *wrapper = nullptr;
        LuaApiCall(L, [&] {
            wrapper = new T(L);
            return 0;
        });
        *static_cast<T **>(lua_newuserdata(L, sizeof(T *))) = wrapper;
        lua_pushvalue(L, -1);
        wrapper->self = luaL_ref(L, LUA_REGISTRYINDEX);
        luaL_getmetatable(L, T::className);
        lua_setmetatable(L, -2);
        return 1;
    }

    static int ToString(lua_State *L)
    {
        T *wrapper = Check(L, 1);
        char address[32];
        std::snprintf(address, sizeof address, "%p", static_cast<void *>(wrapper));
        lua_pushfstring(L, "%s (%s)", T::className, address);
        return 1;
    }

    static int Collect(lua_State *L)
    {
        T **slot = static_cast<T **>(luaL_checkudata(L, 1, T::className));
        delete *slot;
        *slot = nullptr;
        return 0;
    }

    static int Thunk(lua_State *L)
    {
        const Method *method = static_cast<const Method *>(lua_touserdata(L, lua_upvalueindex(1)));
        T *wrapper = Check(L, 1);
        lua_remove(L, 1);
        // Only an instance already collected while the state closes holds none.
        if (!wrapper)
            return 0;
        return (wrapper->*(method->member))(L);
    }
};
