// The tag editor's window: the tags of the save as labels, each with a delete button for
// its author and moderators, a box and "Add" for a new tag, and "Close".
#pragma once

#include <vector>

#include "ui/Window.h"

class TagsController;
class TagsModel;
namespace ui
{
class Button;
class Component;
class Label;
class Textbox;
} // namespace ui

class TagsView : public ui::Window
{
public:
    static constexpr int Width = 195;
    static constexpr int Height = 250;
    static constexpr int MinimumTagLength = 4;

    class CloseAction;
    class AddTagAction;
    class DeleteTagAction;

    TagsView();
    ~TagsView() override;

    void OnDraw() override;
    // Return or keypad Enter in the new-tag box adds the tag.
    void OnKeyPress(int key, std::uint16_t character, bool shift, bool ctrl, bool alt) override;

    void AttachController(TagsController *controller) { c = controller; }
    // Rebuilds the tag list from the sender's save.
    void NotifyTagsChanged(TagsModel *sender);

    // Sends the box's tag when it is long enough; the box is emptied after a request.
    void AddTag();

    ui::Button *GetAddButton() const { return addButton; }
    ui::Button *GetCloseButton() const { return closeButton; }
    ui::Textbox *GetTagInput() const { return tagInput; }
    const std::vector<ui::Component *> &GetTagComponents() const { return tags; }

private:
    TagsController *c = nullptr;
    ui::Button *addButton;
    ui::Button *closeButton;
    ui::Label *title;
    ui::Textbox *tagInput;
    std::vector<ui::Component *> tags; // owned while listed
};
