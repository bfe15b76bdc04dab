// One of the game screen's sixteen tool menus: its button glyph, its caption and its
// tools in display order. A menu deletes its tools with itself, so a menu that only
// lends them (the favourites) is emptied first.
#pragma once

#include <string>
#include <vector>

class Tool;

class Menu
{
public:
    Menu(char icon, std::string description, bool visible)
        : icon(icon), description(std::move(description)), visible(visible)
    {
    }
    virtual ~Menu();
    Menu(const Menu &) = delete;
    Menu &operator=(const Menu &) = delete;

    char GetIcon() const { return icon; }
    std::string GetDescription() const { return description; }
    std::vector<Tool *> GetToolList() const { return tools; }
    void AddTool(Tool *tool) { tools.push_back(tool); }
    // Empties the list without deleting the tools.
    void ClearTools() { tools.clear(); }
    bool GetVisible() const { return visible; }

private:
    char icon;
    std::string description;
    std::vector<Tool *> tools;
    bool visible;
};
