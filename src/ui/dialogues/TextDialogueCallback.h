// What a text prompt reports: TextPrompt::ResultOkay (1) or ResultCancel (0), with the
// text box's text at that moment in both cases.
#pragma once

#include <string>

class TextDialogueCallback
{
public:
    virtual void TextCallback(int result, std::string text) {}
    virtual ~TextDialogueCallback() = default;
};
