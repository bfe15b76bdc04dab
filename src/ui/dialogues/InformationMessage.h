// Informs: a light-blue title, a message in a scroll panel (the small form fits short
// messages, the large one is always 400 by 250) and "Dismiss". Shows itself when made
// and deletes itself after the dismissing event; callers keep no pointer.
#pragma once

#include <string>

#include "ui/Window.h"

class InformationMessage : public ui::Window
{
public:
    InformationMessage(std::string title, std::string message, bool large);
    ~InformationMessage() override;

    void OnDraw() override;
};
