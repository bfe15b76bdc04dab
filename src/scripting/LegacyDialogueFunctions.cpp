// The functions of sbx that open dialogues, print, report the user, save screenshots
// and download scripts. The dialogues block the running script in a nested main loop
// until the user answers.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "client/Client.h"
#include "client/OnlineAddresses.h"
#include "client/User.h"
#include "client/http/HttpClient.h"
#include "graphics/Canvas.h"
#include "graphics/ImageBuffer.h"
#include "graphics/ImageEncoders.h"
#include "graphics/Renderer.h"
#include "screens/game/GameModel.h"
#include "scripting/LegacyScriptTable.h"
#include "scripting/LuaArguments.h"
#include "scripting/LuaScriptHelpers.h"
#include "scripting/LuaScriptInterface.h"
#include "ui/dialogues/ConfirmPrompt.h"
#include "ui/dialogues/ErrorMessage.h"
#include "ui/dialogues/InformationMessage.h"
#include "ui/dialogues/TextPrompt.h"

namespace
{
// The number of the next screenshot; names already taken are skipped, so that a new
// run does not write over the screenshots of an earlier one.
int screenshotCounter = 0;

struct ScreenshotFormat
{
    const char *extension;
    std::vector<unsigned char> (*encode)(const ImageBuffer *);
};

ScreenshotFormat FormatOf(int format)
{
    switch (format)
    {
    case 1:
        return {".bmp", EncodeBmp};
    case 2:
        return {".ppm", EncodePpm};
    default:
        return {".png", EncodePng};
    }
}

std::string ScreenshotName(int number, const char *extension)
{
    char name[64];
    std::snprintf(name, sizeof name, "screenshot_%06d%s", number, extension);
    return name;
}

// The body of a script download, nothing when the user declined, or an exception with
// the error the calling script is given.
std::optional<std::string> DownloadScript(const std::string &url, bool ask)
{
    if (ask && !ConfirmPrompt::Blocking("Do you want to install script?", url, "Install"))
        return std::nullopt;
    int status = 0, length = 0;
    std::unique_ptr<char, decltype(&std::free)> body(HttpSimpleGet(url.c_str(), &status, &length), std::free);
    if (!body || length < 1)
        throw std::runtime_error("Server did not return data");
    if (status != 200)
        throw std::runtime_error(HttpStatusText(status));
    // The script's text ends at its first zero byte.
    std::string text(body.get(), strnlen(body.get(), std::size_t(length)));
    if (text == "Invalid script ID\r\n")
        throw std::runtime_error("Invalid Script ID");
    return text;
}

// Runs the written script in the interpreter's state; its failures go to the log, since
// the script that asked for it has nothing to do with them.
void RunDownloadedScript(lua_State *L, const std::string &path)
{
    const int top = lua_gettop(L);
    int status = luaL_loadfile(L, path.c_str());
    if (status == 0)
    {
        ResetScriptWatchdogClock();
        status = lua_pcall(L, 0, 0, 0);
    }
    if (status != 0)
        luaInterface->Log(LogError, FetchLuaError());
    lua_settop(L, top);
}
} // namespace

void ResetLegacyScreenshotCounter()
{
    screenshotCounter = 0;
}

int LegacyTest(lua_State *L)
{
    const int number = LuaOptInteger(L, 1, 0);
    std::printf("Test successful, got %d\n", number);
    std::fflush(stdout);
    return 0;
}

int LegacyThrowError(lua_State *L)
{
    const char *text = LuaOptString(L, 1, "Error text");
    return LuaApiCall(L, [&] {
        ErrorMessage::Blocking("Error", text);
        return 0;
    });
}

int LegacyInput(lua_State *L)
{
    const char *title = LuaOptString(L, 1, "Title");
    const char *message = LuaOptString(L, 2, "Enter some text:");
    const char *text = LuaOptString(L, 3, "");
    const char *placeholder = LuaOptString(L, 4, "");
    return LuaApiCall(L, [&] {
        const std::string answer = TextPrompt::Blocking(title, message, text, placeholder, false);
        lua_pushlstring(L, answer.data(), answer.size());
        return 1;
    });
}

int LegacyMessageBox(lua_State *L)
{
    const char *title = LuaOptString(L, 1, "Title");
    const char *message = LuaOptString(L, 2, "Message");
    const bool large = lua_toboolean(L, 3);
    return LuaApiCall(L, [&] {
        new InformationMessage(title, message, large); // shows itself and is the engine's
        return 0;
    });
}

int LegacyConfirm(lua_State *L)
{
    const char *title = LuaOptString(L, 1, "Title");
    const char *message = LuaOptString(L, 2, "Message");
    const char *button = LuaOptString(L, 3, "Confirm");
    return LuaApiCall(L, [&] {
        lua_pushboolean(L, ConfirmPrompt::Blocking(title, message, button));
        return 1;
    });
}

int LegacyGetName(lua_State *L)
{
    return LuaApiCall(L, [&] {
        const User user = luaModel->GetUser();
        if (user.UserID)
            lua_pushlstring(L, user.Username.data(), user.Username.size());
        else
            lua_pushliteral(L, "");
        return 1;
    });
}

int LegacyScreenshot(lua_State *L)
{
    const int whole = LuaOptInteger(L, 1, 0);
    const ScreenshotFormat format = FormatOf(LuaOptInteger(L, 2, 0));
    return LuaApiCall(L, [&] {
        std::unique_ptr<ImageBuffer> image(whole ? luaCanvas->DumpFrame() : luaRenderer->DumpFrame());
        const std::vector<unsigned char> bytes = format.encode(image.get());
        Client &client = Client::Instance();
        std::string name = ScreenshotName(screenshotCounter++, format.extension);
        while (client.FileExists(name))
            name = ScreenshotName(screenshotCounter++, format.extension);
        // A failed write is reported by WriteFile itself.
        client.WriteFile(bytes, name);
        lua_pushlstring(L, name.data(), name.size());
        return 1;
    });
}

int LegacyGetScript(lua_State *L)
{
    const int id = LuaCheckInteger(L, 1);
    const char *pathArgument = LuaCheckString(L, 2);
    const int run = LuaOptInteger(L, 3, 0);
    const int ask = LuaOptInteger(L, 4, 1);
    return LuaApiCall(L, [&] {
        const std::string url = "http://" + ScriptServerHost + "/scripts/main.lua?get=" + std::to_string(id);
        const std::string path = pathArgument;
        const std::optional<std::string> script = DownloadScript(url, ask != 0);
        if (!script)
            return 0;
        if (ask && Client::Instance().FileExists(path) &&
            !ConfirmPrompt::Blocking("File already exists, overwrite?", path, "Overwrite"))
            return 0;
        std::FILE *file = std::fopen(path.c_str(), "wb");
        if (!file)
            throw std::runtime_error("Unable to write to file");
        std::fwrite(script->data(), 1, script->size(), file);
        std::fclose(file);
        if (run)
            RunDownloadedScript(L, path);
        return 0;
    });
}
