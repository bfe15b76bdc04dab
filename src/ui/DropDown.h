// A choice of one option from a list, each a text with an integer value. Closed, it
// shows the selected option's text in a framed box; a click opens a DropDownWindow
// with one button per option laid over the box.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ui/Component.h"
#include "ui/DropDownAction.h"

namespace ui
{
class DropDown : public Component
{
public:
    using Option = std::pair<std::string, int>;

    bool hovered = false;
    int selectedIndex = -1; // −1: none
    DropDownAction *action = nullptr; // owned
    std::vector<Option> options;      // in display order

    DropDown(Point position, Point size);
    ~DropDown() override;

    void Draw(const Point &screenPos) override;
    void OnMouseEnter(int x, int y) override;
    void OnMouseLeave(int x, int y) override;
    // Any button opens the pop-up.
    void OnMouseClick(int x, int y, int button) override;

    // Appends the option unless one with the same text and value is there.
    void AddOption(const Option &option);
    // Replaces the list; the selection stays unless it no longer lies in the list.
    void SetOptions(const std::vector<Option> &list);
    // Removes every option with the text; the selected option stays selected unless it
    // is among them.
    void RemoveOption(const std::string &text);
    // The first option with the text (or value) becomes the selection; nothing when
    // none matches.
    void SelectByText(const std::string &text);
    void SelectByValue(int value);
    // The selected option, or ("", −1).
    Option GetOption() const;
    // Deletes the previous action and keeps this one.
    void SetAction(DropDownAction *newAction);

private:
    void Select(int index);
};
} // namespace ui
