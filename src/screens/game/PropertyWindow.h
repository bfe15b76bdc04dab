// The property tool's dialogue: a property from the particle's property list and the
// value to write, parsed by the property's kind. A successful apply sets the tool and
// remembers the choice in "Prop.Type" and "Prop.Value". Owns itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "simulation/Particle.h"
#include "ui/Window.h"

class PropertyTool;
class Simulation;

namespace ui
{
class DropDown;
class Textbox;
} // namespace ui

class PropertyWindow : public ui::Window
{
public:
    // The parsed value's four bytes, read by the property's kind.
    union Value
    {
        std::int32_t Integer;
        std::uint32_t UInteger;
        float Float;
    };

    PropertyWindow(PropertyTool *tool, Simulation *sim);

    void OnDraw() override;
    void OnTryExit(ExitCause cause) override;
    void OnKeyPress(int key, std::uint16_t character, bool shift, bool ctrl, bool alt) override;

    // Closes the window, applies a non-empty value and destroys the window after the event.
    void OkayAction();
    // Applies the text box's value to the tool, or shows why it cannot.
    void SetProperty();

    // The text read as a value of the property: an empty string, or the error text
    // ("Invalid property", "Invalid value provided", "Invalid particle type").
    static std::string ParseValue(const ParticleProperty &property, const std::string &text, const Simulation &sim,
                                  Value &value);

    ui::DropDown *property;
    ui::Textbox *textField;

private:
    PropertyTool *tool;     // not owned
    Simulation *sim;        // not owned
    std::vector<ParticleProperty> properties;
};
