/*
 * Turns the typed text into four bytes for the property tool. The constructor restores the last
 * choice from the preferences; OK runs OkayAction, which calls SetProperty, which hands the text
 * to ParseValue and writes the tool after a successful parse. The dropdown's option numbers are
 * indexes into the property list, and that index links the choice, the saved preference and the
 * parsing. ParseValue is static and reads no window state, so it depends on its arguments alone.
 */
#include "screens/game/PropertyWindow.h"

#include <sstream>

#include "client/Client.h"
#include "screens/game/PropertyTool.h"
#include "simulation/Simulation.h"
#include "ui/Button.h"
#include "ui/ButtonAction.h"
#include "ui/DropDown.h"
#include "ui/DropDownAction.h"
#include "ui/KeyCodes.h"
#include "ui/Label.h"
#include "ui/Textbox.h"
#include "ui/ToolkitColours.h"
#include "ui/dialogues/DialogueLayout.h"
#include "ui/dialogues/ErrorMessage.h"

namespace
{
const char *const InvalidProperty = "Invalid property";
const char *const InvalidValue = "Invalid value provided";
const char *const InvalidType = "Invalid particle type";

// Stream extraction: leading blanks skipped, the number ends at the first character
// that cannot continue it; false when no number (or one out of range) was read.
template <typename Number> bool ReadNumber(const std::string &text, bool hexadecimal, Number &number)
{
    std::istringstream stream(text);
    if (hexadecimal)
        stream >> std::hex;
    // A failed read is reported through the stream state, so the callers test the result before
    // they use the number. Text after the number is not looked at: "12abc" reads as 12.
    stream >> number;
    return !stream.fail();
}

// The "0x" and "#" forms read as hexadecimal, else the whole text as decimal; an
// element name is tried before the decimal form when names are allowed.
template <typename Number>
bool ReadInteger(const std::string &text, const Simulation *names, Number &number)
{
    // At least one character must follow "0x", so a bare "0x" falls through to the later forms.
    // "0x1F" passes "1F" on and yields 31.
    if (text.size() > 2 && text.compare(0, 2, "0x") == 0)
        return ReadNumber(text.substr(2), true, number);
    if (text.size() >= 2 && text[0] == '#')
        return ReadNumber(text.substr(1), true, number);
    if (names)
    {
        // Names go before decimals because an element name may begin with a digit, and the decimal
        // form would then accept its leading digits as a number.
        const int type = names->ElementIdByName(text);
        if (type != -1)
        {
            number = Number(type);
            return true;
        }
    }
    return ReadNumber(text, false, number);
}

// Puts the keyboard focus back on the text box after a property is picked, so a value can be typed
// without another click.
class PropertyChangedAction : public ui::DropDownAction
{
public:
    explicit PropertyChangedAction(PropertyWindow *window) : window(window) {}
    void OptionChangedCallback(ui::DropDown *, std::pair<std::string, int>) override
    {
        window->FocusComponent(window->textField);
    }

private:
    PropertyWindow *window;
};

class OkayButtonAction : public ui::ButtonAction
{
public:
    explicit OkayButtonAction(PropertyWindow *window) : window(window) {}
    void ActionCallback(ui::Button *) override { window->OkayAction(); }

private:
    PropertyWindow *window;
};
} // namespace

PropertyWindow::PropertyWindow(PropertyTool *tool, Simulation *sim)
    : ui::Window(ui::Point(-1, -1), ui::Point(200, 87)), tool(tool), sim(sim),
      properties(Particle::GetPropertyList())
{
    auto *title = new ui::Label(ui::Point(4, 5), ui::Point(Size.X - 8, 14), "Edit property");
    title->TextColour = ui::ColourLightBlue;
    title->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
    title->Appearance.VerticalAlign = ui::Appearance::AlignTop;
    AddComponent(title);

    property = new ui::DropDown(ui::Point(8, 25), ui::Point(Size.X - 16, 17));
    property->SetAction(new PropertyChangedAction(this));
    AddComponent(property);
    // Each option carries its index in the list; SetProperty uses that number to find the property
    // again.
    for (int i = 0; i < int(properties.size()); i++)
        property->AddOption(std::pair<std::string, int>(properties[i].Name, i));
    // The saved choice is a position, not a name, so reordering the property list makes an old
    // preference select a different property.
    property->SelectByValue(Client::Instance().GetPrefInteger("Prop.Type", 0));

    textField = new ui::Textbox(ui::Point(8, 46), ui::Point(Size.X - 16, 16), "", "[value]");
    textField->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
    textField->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
    textField->SetText(Client::Instance().GetPrefString("Prop.Value", ""));
    AddComponent(textField);
    FocusComponent(textField);

    OkayButton = dialogue::PlainButton(ui::Point(0, Size.Y - 17), ui::Point(Size.X, 17), "OK",
                                       new OkayButtonAction(this));
    AddComponent(OkayButton);

    ShowIfInactive();
}

std::string PropertyWindow::ParseValue(const ParticleProperty &property, const std::string &text,
                                       const Simulation &sim, Value &value)
{
    switch (property.Type)
    {
    case PropertyKindParticleType:
    case PropertyKindInteger:
    {
        std::int32_t number = 0;
        // Element names are accepted for the particle type kind; a plain integer gets a null
        // simulation and must be numeric.
        if (!ReadInteger(text, property.Type == PropertyKindParticleType ? &sim : nullptr, number))
            return InvalidValue;
        // This check goes by the property's name, not its kind, so another property of the
        // particle type kind takes numbers outside the element range. The range tests must come
        // before the elements lookup, which uses the number as an index.
        if (property.Name == "type" && (number < 0 || number >= PT_NUM || !sim.elements[number].Enabled))
            return InvalidType;
        value.Integer = number;
        return "";
    }
    case PropertyKindUInteger:
    {
        std::uint32_t number = 0;
        if (!ReadInteger(text, nullptr, number))
            return InvalidValue;
        value.UInteger = number;
        return "";
    }
    case PropertyKindFloat:
    {
        float number = 0;
        if (!ReadNumber(text, false, number))
            return InvalidValue;
        // A temperature may end in a unit letter, and without one the number is stored as it
        // stands. "100C" becomes 373.15, and "212F" becomes (212 - 32) * 0.5555556 + 273.15, also
        // about 373.15. The letters are case-sensitive.
        if (property.Name == "temp" && !text.empty())
        {
            if (text.back() == 'C')
                number += 273.15f;
            else if (text.back() == 'F')
                number = (number - 32.0f) * 0.5555556f + 273.15f;
        }
        value.Float = number;
        return "";
    }
    default:
        return InvalidProperty;
    }
}

void PropertyWindow::SetProperty()
{
    const std::pair<std::string, int> option = property->GetOption();
    const std::string text = textField->GetText();
    // With no valid option or no text the tool keeps whatever was applied before.
    if (option.second < 0 || option.second >= int(properties.size()) || text.empty())
        return;
    const ParticleProperty &chosen = properties[option.second];
    Value value{0};
    // The parse goes into a local value, so a rejected text leaves both the tool and the
    // preferences untouched.
    const std::string error = ParseValue(chosen, text, *sim, value);
    if (!error.empty())
    {
        new ErrorMessage("Could not set property", error);
        return;
    }
    // Copying the integer member carries the same four bytes for each kind, so a float arrives
    // with its bits unchanged. The offset and kind must be set along with it, since they decide
    // where and how those bytes are used.
    tool->propValue.Integer = value.Integer;
    tool->propOffset = int(chosen.Offset);
    tool->propKind = chosen.Type;
    tool->hasProperty = true;
    Client::Instance().SetPref("Prop.Type", option.second);
    Client::Instance().SetPref("Prop.Value", text);
}

void PropertyWindow::OkayAction()
{
    // Closing comes first, so an error message from SetProperty appears after this window has
    // closed. Destruction waits for the end of the event because the OK button whose callback is
    // running belongs to this window.
    CloseIfActive();
    if (!textField->GetText().empty())
        SetProperty();
    DestroyAfterEvent();
}

void PropertyWindow::OnTryExit(ExitCause)
{
    CloseIfActive();
    DestroyAfterEvent();
}

void PropertyWindow::OnDraw()
{
    dialogue::DrawFrame(this);
}

void PropertyWindow::OnKeyPress(int key, std::uint16_t, bool, bool, bool)
{
    if (key != KeyUp && key != KeyDown)
        return;
    // Up and Down step to the neighbouring index. At the ends this asks for -1 or the list's size,
    // numbers that no option carries.
    const int wanted = property->GetOption().second + (key == KeyUp ? -1 : 1);
    property->SelectByValue(wanted);
}
