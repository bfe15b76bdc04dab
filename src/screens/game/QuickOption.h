// An on/off switch of the game window's quick-option column, and the listener interface
// of the buttons that show it. An option toggles its setting (Perform) and reports the
// setting's state (GetToggle); whoever changes a setting behind its back asks the game
// model to refresh the options, which tells every listener to read the state again.
#pragma once

#include <string>
#include <vector>

class GameModel;
class QuickOption;

class QuickOptionListener
{
public:
    virtual ~QuickOptionListener() = default;
    virtual void OnValueChanged(QuickOption *option) {}
};

class QuickOption
{
public:
    enum Type
    {
        Toggle = 0
    };

    QuickOption(std::string icon, std::string description, GameModel *m, Type type)
        : m(m), type(type), icon(std::move(icon)), description(std::move(description))
    {
    }
    QuickOption(const QuickOption &) = delete;
    QuickOption &operator=(const QuickOption &) = delete;

    // Toggles the setting; nothing in the base.
    virtual void Perform() {}
    // Deletes every listener.
    virtual ~QuickOption()
    {
        for (QuickOptionListener *listener : listeners)
            delete listener;
    }
    virtual bool GetToggle() { return true; }
    virtual int GetOptionIndex() { return 0; }
    virtual int GetOptionCount() { return 0; }

    // The option owns the listener from now on.
    void AddListener(QuickOptionListener *listener) { listeners.push_back(listener); }
    // Every listener, in order, hears that the value may have changed.
    void Update()
    {
        for (QuickOptionListener *listener : listeners)
            listener->OnValueChanged(this);
    }
    std::string GetIcon() const { return icon; }
    std::string GetDescription() const { return description; }
    Type GetType() const { return type; }

protected:
    std::vector<QuickOptionListener *> listeners;
    GameModel *m;
    Type type;
    std::string icon;
    std::string description;
};
