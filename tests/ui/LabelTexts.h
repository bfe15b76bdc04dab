// The texts a window shows in labels, for tests that check what a screen says.
#pragma once

#include <string>
#include <vector>

#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Window.h"

// The texts of every label among the components, panels' children included, in list order.
inline std::vector<std::string> LabelTexts(const std::vector<ui::Component *> &components)
{
    std::vector<std::string> texts;
    for (ui::Component *component : components)
    {
        if (auto *label = dynamic_cast<ui::Label *>(component))
            texts.push_back(label->GetText());
        if (auto *panel = dynamic_cast<ui::Panel *>(component))
            for (const std::string &text : LabelTexts(panel->Children))
                texts.push_back(text);
    }
    return texts;
}

// The label texts of a window; none without one.
inline std::vector<std::string> WindowLabelTexts(const ui::Window *window)
{
    return window ? LabelTexts(window->Components) : std::vector<std::string>{};
}
