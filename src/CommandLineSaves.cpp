/*
 * Loads a save into the game controller, either from a local path or from an online link. Both
 * routes fetch the bytes, reject an empty result, wrap them in a GameSave and attach that to a
 * record which lives only until the load call is over. Exceptions derived from std::exception end
 * up as an error dialog, so a bad save or link does not stop the program.
 */
#include "CommandLineSaves.h"

#include <exception>
#include <memory>
#include <stdexcept>

#include "Arguments.h"
#include "FrontEnd.h"
#include "client/Client.h"
#include "client/GameSave.h"
#include "client/SaveFile.h"
#include "client/SaveInfo.h"
#include "graphics/Canvas.h"
#include "screens/game/GameController.h"
#include "ui/Engine.h"
#include "ui/ToolkitColours.h"
#include "ui/dialogues/ErrorMessage.h"

namespace
{
const std::string LinkScheme = "sbxsave:";

void ShowError(const std::string &message)
{
    new ErrorMessage("Error", message);
}

// Puts the canvas on the screen immediately. Only a scale of exactly 2 takes the doubling path.
void BlitNow()
{
    ui::Engine &engine = ui::Engine::Instance();
    if (engine.Scale == 2)
        BlitScreenDouble(engine.Canvas->GetFrame(), 2);
    else
        BlitScreen(engine.Canvas->GetFrame());
}
} // namespace

void OpenLocalSave(GameController *controller, const std::string &path)
{
    Client &client = Client::Instance();
    if (!client.FileExists(path))
    {
        ShowError("Could not open file");
        return;
    }
    try
    {
        std::vector<unsigned char> data = client.ReadFile(path);
        if (data.empty())
        {
            ShowError("Could not read file");
            return;
        }
        // The record deletes the save; the controller keeps a copy of its own.
        std::unique_ptr<SaveFile> file = std::make_unique<SaveFile>(path);
        file->SetGameSave(new GameSave(std::vector<unsigned char>(data)));
        controller->LoadSaveFile(file.get());
    }
    catch (const std::exception &error)
    {
        ShowError(std::string("Could not open save file:\n") + error.what());
    }
}

int SaveIdFromLink(const std::string &link)
{
    // A link shorter than the scheme compares unequal and is rejected here, which keeps the substr
    // below within range.
    if (link.compare(0, LinkScheme.size(), LinkScheme) != 0)
        throw std::runtime_error("Invalid save link");
    std::string idText = link.substr(LinkScheme.size());
    // Anything from the first '#' on is dropped: "sbxsave:123#top" becomes "123#top" and then
    // "123".
    const size_t hash = idText.find('#');
    if (hash != std::string::npos)
        idText.resize(hash);
    if (idText.empty())
        throw std::runtime_error("No Save ID");
    const int id = StringToInt(idText);
    // StringToInt gives 0 for unreadable text, so 0 cannot serve as an ID.
    if (id == 0)
        throw std::runtime_error("Invalid Save ID");
    return id;
}

void DrawLoadingNotice(Canvas *canvas, int width, int height)
{
    const int midX = width / 2, midY = height / 2;
    // The fill reaches one pixel beyond the outline: with midX 300 it starts at 199 and is 202
    // wide, against 200 and 200.
    canvas->FillRect(midX - 101, midY - 26, 202, 52, 0, 0, 0, 210);
    canvas->DrawRect(midX - 100, midY - 25, 200, 50, 255, 255, 255, 180);
    const char *text = "Loading save...";
    const ui::Colour colour = ui::ColourLightBlue;
    canvas->DrawText(midX - Canvas::TextWidth(text) / 2, midY - 5, text, colour.Red, colour.Green, colour.Blue, 255);
}

void OpenOnlineSave(GameController *controller, const std::string &link)
{
    ui::Engine &engine = ui::Engine::Instance();
    DrawLoadingNotice(engine.Canvas, engine.Width, engine.Height);
    // The requests below finish before this function returns, so the notice must be shown before
    // they start.
    BlitNow();

    try
    {
        // Parsing inside the try block sends a malformed link to the same dialog as a failed
        // download.
        const int id = SaveIdFromLink(link);
        Client &client = Client::Instance();
        std::unique_ptr<SaveInfo> info(client.GetSave(id, 0));
        if (!info)
            throw std::runtime_error("Could not load save info");
        std::vector<unsigned char> data = client.GetSaveData(id, 0);
        if (data.empty())
            throw std::runtime_error("Could not load save\n" + client.GetLastError());
        info->SetGameSave(new GameSave(std::move(data)));
        controller->LoadSave(info.get());
    }
    catch (const std::exception &error)
    {
        ShowError(error.what());
    }
}
