// What a text box reports to its owner; the owner subclasses it and the box owns it.
#pragma once

namespace ui
{
class Textbox;

class TextboxAction
{
public:
    // The text was edited (also when a typed character was refused by the limit or
    // the width, and after every cut and paste).
    virtual void TextChangedCallback(Textbox *sender) {}
    virtual ~TextboxAction() = default;
};
} // namespace ui
