// Game model tests: each runs in a fresh temporary working directory, with the process's
// Client reading the preferences file written there (or none), the engine's Canvas set,
// and an observing view that records every notification it hears.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <json/json.h>

#include "TempFolder.h"
#include "client/Client.h"
#include "graphics/SharedCanvasTest.h"
#include "screens/game/GameModel.h"
#include "screens/game/GameView.h"
#include "ui/Engine.h"

// Logs "name.Operation" for each notification ("name.NotifyLogChanged(line)" for the log).
class RecordingView : public GameView
{
public:
    // The base view gets no controller. The log is held by reference, so several views can write
    // to one list, which keeps the order of notifications across them, and that list has to
    // outlive the views.
    RecordingView(std::vector<std::string> &log, std::string name)
        : GameView(nullptr), log(log), name(std::move(name))
    {
    }

    // The overrides record and do not call the base class, so a view made without a controller has
    // nothing to update.
    void NotifySimulationChanged(GameModel *m) override { Record("NotifySimulationChanged", m); }
    void NotifyRendererChanged(GameModel *m) override { Record("NotifyRendererChanged", m); }
    void NotifyPausedChanged(GameModel *m) override { Record("NotifyPausedChanged", m); }
    void NotifySaveChanged(GameModel *m) override { Record("NotifySaveChanged", m); }
    void NotifyBrushChanged(GameModel *m) override { Record("NotifyBrushChanged", m); }
    void NotifyMenuListChanged(GameModel *m) override { Record("NotifyMenuListChanged", m); }
    void NotifyToolListChanged(GameModel *m) override { Record("NotifyToolListChanged", m); }
    void NotifyActiveToolsChanged(GameModel *m) override { Record("NotifyActiveToolsChanged", m); }
    void NotifyUserChanged(GameModel *m) override { Record("NotifyUserChanged", m); }
    void NotifyZoomChanged(GameModel *m) override { Record("NotifyZoomChanged", m); }
    void NotifyColourSelectorVisibilityChanged(GameModel *m) override
    {
        Record("NotifyColourSelectorVisibilityChanged", m);
    }
    void NotifyColourSelectorColourChanged(GameModel *m) override { Record("NotifyColourSelectorColourChanged", m); }
    void NotifyColourPresetsChanged(GameModel *m) override { Record("NotifyColourPresetsChanged", m); }
    void NotifyColourActivePresetChanged(GameModel *m) override { Record("NotifyColourActivePresetChanged", m); }
    void NotifyQuickOptionsChanged(GameModel *m) override { Record("NotifyQuickOptionsChanged", m); }
    void NotifyLastToolChanged(GameModel *m) override { Record("NotifyLastToolChanged", m); }
    void NotifyPlaceSaveChanged(GameModel *m) override { Record("NotifyPlaceSaveChanged", m); }
    void NotifyNotificationsChanged(GameModel *m) override { Record("NotifyNotificationsChanged", m); }
    void NotifyLogChanged(GameModel *m, std::string entry) override
    {
        // The entry becomes part of the record, so a test can check the text of a log line along
        // with its place in the sequence.
        Record("NotifyLogChanged(" + entry + ")", m);
    }
    void NotifyInfoTipChanged(GameModel *m) override { Record("NotifyInfoTipChanged", m); }
    void NotifyToolTipChanged(GameModel *m) override { Record("NotifyToolTipChanged", m); }

    // The model that sent the latest notification, or null before the first one.
    GameModel *lastSender = nullptr;

private:
    void Record(const std::string &operation, GameModel *m)
    {
        lastSender = m;
        log.push_back(name + "." + operation);
    }

    std::vector<std::string> &log;
    std::string name;
};

class GameModelTest : public SharedCanvasTest
{
protected:
    void SetUp() override
    {
        SharedCanvasTest::SetUp();
        // Kept for TearDown, as the working directory belongs to the process and not to the test.
        previousDirectory = std::filesystem::current_path();
        std::filesystem::current_path(folder.path);
        ui::Engine::Instance().Canvas = canvas;
        // Comes after the change of directory, because the preferences file is named by a relative
        // path.
        ReadPreferencesFile();
    }
    void TearDown() override
    {
        // The model goes first, while the canvas is still set and the working directory is still
        // the temporary one.
        model.reset();
        ui::Engine::Instance().Canvas = nullptr;
        // Leaves the temporary folder before the folder member is destroyed.
        std::filesystem::current_path(previousDirectory);
    }

    // Writes "silt.pref" and has the Client read it.
    static void WritePreferences(const std::string &text)
    {
        // The relative name puts the file into the test's folder, so this may be called only
        // between SetUp and TearDown.
        TempFolder::Write("silt.pref", text);
        ReadPreferencesFile();
    }
    static void ReadPreferencesFile() { Client::Instance().ReloadPreferences(); }

    // A model made from the preferences read, with a recording view as its observer.
    GameModel &MakeModel()
    {
        // On a second call the new model is built before the old one is destroyed, so the two
        // exist together for a moment.
        model = std::make_unique<GameModel>();
        return *model;
    }
    RecordingView &Observe(const std::string &name = "view")
    {
        // Views are held through pointers, so the address given to the model stays valid as the
        // vector grows. A model must have been made first.
        views.push_back(std::make_unique<RecordingView>(log, name));
        model->AddObserver(views.back().get());
        return *views.back();
    }
    std::vector<std::string> Take()
    {
        std::vector<std::string> taken;
        // The swap hands over the records and leaves the log empty, so successive calls return
        // separate stretches.
        taken.swap(log);
        return taken;
    }

    // The model destroyed, then the preferences file written and read back.
    Json::Value WrittenAtExit()
    {
        // The model stores its settings as it is destroyed, so it has to go before the file is
        // written. Afterwards the fixture has no model until MakeModel is called again.
        model.reset();
        Client::Instance().WritePreferences();
        Json::Value document;
        std::istringstream in(TempFolder::Read("silt.pref"));
        in >> document;
        return document;
    }

    TempFolder folder;
    std::filesystem::path previousDirectory;
    std::unique_ptr<GameModel> model;
    // Declared before the views, so it is destroyed after them and their references to it stay
    // valid.
    std::vector<std::string> log;
    std::vector<std::unique_ptr<RecordingView>> views;
};
